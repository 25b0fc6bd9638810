import QtQuick
import Kirun.Design
import QtQuick.Templates as T
import QtQuick.Layouts

// A button on the dark guest screens: translucent white on the dark ground,
// slightly shrinking while pressed.
T.Button {
    id: control
    // A screen reader's Press does what a click does.
    Accessible.onPressAction: if (control.enabled) control.clicked()

    implicitWidth: Math.max(implicitBackgroundWidth, implicitContentWidth + leftPadding + rightPadding)
    implicitHeight: Math.max(50, implicitContentHeight + topPadding + bottomPadding)
    Layout.fillWidth: true
    leftPadding: 20
    rightPadding: 20
    topPadding: 12
    bottomPadding: 12
    opacity: enabled ? 1 : 0.4
    scale: down ? 0.97 : 1

    Behavior on scale {
        NumberAnimation { duration: 150; easing.type: Easing.OutQuad }
    }

    contentItem: ManropeText {
        text: control.text
        size: 16
        weight: Font.Bold
        color: "white"
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        wrapMode: Text.Wrap
    }

    background: Rectangle {
        implicitHeight: 50
        radius: 16
        color: Qt.rgba(1, 1, 1, 0.14)
        border.width: 1
        border.color: Qt.rgba(1, 1, 1, 0.42)
        FocusRing { control: control; cornerRadius: 16 }
    }
}
