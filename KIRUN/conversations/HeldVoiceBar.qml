import QtQuick
import QtQuick.Layouts
import Kirun.Design
import Kirun.Voice

// A finished recording waiting to be sent: listen to it, record it again,
// throw it away or send it.
Rectangle {
    id: bar

    signal listen
    signal recordAgain
    signal deleted
    signal send

    readonly property bool playing: VoicePlayer.playingID === "held-voice"

    implicitHeight: 46
    radius: height / 2
    color: Theme.white
    border.width: 1
    border.color: Theme.line

    RowLayout {
        anchors.fill: parent
        anchors.leftMargin: 6
        anchors.rightMargin: 6
        spacing: 10
        InkCircleButton {
            objectName: "heldListen"
            symbol: bar.playing ? "pause.fill" : "play.fill"
            label: qsTranslate("People", "Listen")
            onClicked: bar.listen()
        }
        ManropeText {
            text: qsTranslate("People", "Voice message")
            size: 13
            weight: Font.DemiBold
            color: Theme.ink
        }
        Item {
            Layout.fillWidth: true
            Layout.minimumWidth: 4
        }
        Row {
            objectName: "heldRecordAgain"
            spacing: 6
            SymbolIcon {
                anchors.verticalCenter: parent.verticalCenter
                name: "arrow.counterclockwise"
                size: 13
                weight: Font.DemiBold
                color: Theme.ink
            }
            ManropeText {
                anchors.verticalCenter: parent.verticalCenter
                text: qsTranslate("People", "Record again")
                size: 13
                weight: Font.DemiBold
                color: Theme.ink
            }
            TapHandler {
                onTapped: bar.recordAgain()
            }
            Accessible.role: Accessible.Button
            Accessible.name: qsTranslate("People", "Record again")
            Accessible.onPressAction: bar.recordAgain()
        }
        SymbolIcon {
            objectName: "heldDelete"
            name: "trash"
            size: 14
            weight: Font.DemiBold
            color: Theme.muted
            TapHandler {
                onTapped: bar.deleted()
            }
            Accessible.role: Accessible.Button
            Accessible.name: qsTranslate("Default", "Delete recording")
            // A symbol is left out of the tree unless it is the control.
            Accessible.ignored: false
            Accessible.onPressAction: bar.deleted()
        }
        InkCircleButton {
            objectName: "heldSend"
            symbol: "arrow.up"
            symbolSize: 15
            label: qsTranslate("Default", "Send voice message")
            onClicked: bar.send()
        }
    }
}
