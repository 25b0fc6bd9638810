import QtQuick
import QtQuick.Layouts
import Kirun.Design

// One capsule of the sign-in card's button row: an icon and the provider's
// name, dark for Apple, white with a thin border otherwise.
Item {
    id: button

    property string title
    property bool dark: false
    property string accessibleName
    default property alias icon: iconSlot.data

    signal pressed

    // The buttons share the row equally, whatever their labels.
    Layout.fillWidth: true
    Layout.preferredWidth: 1
    implicitWidth: content.implicitWidth + 24
    implicitHeight: 44

    Rectangle {
        anchors.fill: parent
        radius: height / 2
        color: button.dark ? MacTheme.ink : MacTheme.white
        border.width: button.dark ? 0 : 1
        border.color: MacTheme.line
        opacity: mouse.pressed ? 0.82 : 1
    }
    Row {
        id: content
        anchors.centerIn: parent
        spacing: 8
        Item {
            id: iconSlot
            anchors.verticalCenter: parent.verticalCenter
            width: childrenRect.width
            height: childrenRect.height
        }
        ManropeText {
            anchors.verticalCenter: parent.verticalCenter
            text: button.title
            size: 14
            weight: Font.Medium
            color: button.dark ? Qt.rgba(250 / 255, 250 / 255, 250 / 255, 1) : MacTheme.ink
        }
    }
    activeFocusOnTab: true
    Keys.onSpacePressed: button.pressed()
    Keys.onReturnPressed: button.pressed()
    Keys.onEnterPressed: button.pressed()
    ItemFocusRing { target: button }
    MouseArea {
        id: mouse
        anchors.fill: parent
        cursorShape: Qt.PointingHandCursor
        onClicked: button.pressed()
    }
    Accessible.role: Accessible.Button
    Accessible.name: button.accessibleName
    Accessible.onPressAction: button.pressed()
}
