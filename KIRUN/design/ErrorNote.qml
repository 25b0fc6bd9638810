import QtQuick
import Kirun.Design
import QtQuick.Layouts
import QtQuick.Templates as T

// A small notice of a failure that can be retried: a broken-connection icon,
// the message (shown as given) and "Try again" at the trailing edge.
Item {
    id: note

    property string text
    signal retry

    implicitWidth: 420
    implicitHeight: row.implicitHeight + 20

    GlassSurface {
        anchors.fill: parent
        radius: 14
        border.width: 1
        border.color: Theme.line
    }

    RowLayout {
        id: row
        anchors.fill: parent
        anchors.leftMargin: 14
        anchors.rightMargin: 14
        anchors.topMargin: 10
        anchors.bottomMargin: 10
        spacing: 10

        SymbolIcon {
            name: "wifi.exclamationmark"
            size: 14
            color: Theme.accentDeep
            Layout.alignment: Qt.AlignVCenter
        }
        ManropeText {
            text: note.text
            Accessible.role: Accessible.StaticText
            Accessible.name: text
            size: 13
            wrapMode: Text.Wrap
            Layout.fillWidth: true
            Layout.alignment: Qt.AlignVCenter
        }
        Item {
            Layout.minimumWidth: 8 - row.spacing
            Layout.preferredWidth: 8 - row.spacing
        }
        T.AbstractButton {
            id: retryButton
            objectName: "retryButton"
            Accessible.name: label.text
            Accessible.onPressAction: retryButton.clicked()
            Layout.alignment: Qt.AlignVCenter
            implicitWidth: label.implicitWidth + 16
            implicitHeight: Math.max(28, label.implicitHeight + 8)
            onClicked: note.retry()
            contentItem: Item {}
            background: Rectangle {
                radius: height / 2
                color: retryButton.down ? Qt.rgba(184 / 255, 90 / 255, 8 / 255, 0.14)
                     : retryButton.hovered ? Qt.rgba(184 / 255, 90 / 255, 8 / 255, 0.08) : "transparent"
                FocusRing { control: retryButton }
            }
            ManropeText {
                id: label
                anchors.centerIn: parent
                text: qsTranslate("Default", "Try again")
                size: 13
                weight: Font.DemiBold
                color: Theme.accentDeep
            }
        }
    }
}
