import QtQuick
import Kirun.Design
import Kirun.Call

// A call link that can no longer be used: why, in a title and a sentence,
// and one "Close" button, which Return presses too.
Rectangle {
    id: gone

    property string status

    signal close

    readonly property var texts: CallText.linkGone(status)

    color: Theme.white
    focus: true
    Keys.onReturnPressed: gone.close()
    Keys.onEnterPressed: gone.close()

    Column {
        anchors.centerIn: parent
        width: Math.min(gone.width - 48, 360)

        Rectangle {
            anchors.horizontalCenter: parent.horizontalCenter
            width: 52
            height: 52
            radius: 26
            color: Qt.rgba(245 / 255, 245 / 255, 245 / 255, 1)
            SymbolIcon {
                anchors.centerIn: parent
                name: "link"
                size: 20
                color: Theme.muted
            }
        }
        Item {
            width: 1
            height: 20
        }
        ManropeText {
            objectName: "goneTitle"
            width: parent.width
            text: gone.texts.title
            size: 22
            weight: Font.Bold
            tracking: -0.4
            color: Theme.ink
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
        }
        Item {
            width: 1
            height: 8
        }
        ManropeText {
            objectName: "goneDetail"
            width: parent.width
            text: gone.texts.detail
            size: 14
            color: Theme.muted
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
        }
        Item {
            width: 1
            height: 24
        }
        Rectangle {
            objectName: "goneClose"
            anchors.horizontalCenter: parent.horizontalCenter
            width: closeLabel.implicitWidth + 44
            height: 36
            radius: 18
            color: Theme.ink
            ManropeText {
                id: closeLabel
                anchors.centerIn: parent
                text: qsTranslate("Default", "Close")
                size: 14
                weight: Font.Medium
                color: Theme.paper
            }
            MouseArea {
                anchors.fill: parent
                onClicked: gone.close()
            }
            Accessible.role: Accessible.Button
            Accessible.name: closeLabel.text
            Accessible.onPressAction: gone.close()
        }
    }
}
