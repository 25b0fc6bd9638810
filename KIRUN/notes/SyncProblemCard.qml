import QtQuick
import QtQuick.Layouts
import Kirun.Design
import Kirun.Notes

// Where conversations are read: while the notes key is on another device,
// why messages from the other devices do not arrive, and the two ways out.
// Draws nothing (and takes no space) in every other state.
Rectangle {
    id: card

    property NotesLinkModel notes: NotesLinkModel {}
    readonly property bool shown: notes.state === NotesSync.NeedsLink || notes.state === NotesSync.Linking

    visible: shown
    implicitHeight: shown ? column.implicitHeight + 28 : 0
    radius: 16
    color: Qt.rgba(Theme.accent.r, Theme.accent.g, Theme.accent.b, 0.08)

    ColumnLayout {
        id: column
        x: 14
        y: 14
        width: card.width - 28
        spacing: 10
        RowLayout {
            spacing: 10
            Layout.fillWidth: true
            SymbolIcon {
                // Beside the title's first line, however the title wraps.
                Layout.alignment: Qt.AlignTop
                Layout.topMargin: 2
                name: "exclamationmark.arrow.triangle.2.circlepath"
                size: 17
                color: Theme.accentDeep
            }
            ManropeText {
                Layout.fillWidth: true
                text: qsTranslate("People", "Messages from your other devices don't arrive here")
                size: 15
                weight: Font.DemiBold
                color: Theme.ink
                wrapMode: Text.Wrap
            }
        }
        ManropeText {
            Layout.fillWidth: true
            text: qsTranslate("People", "They are locked with a key that is on another device. Connect this one with a code: on %1 open Profile → Messages. Or start over with a new key.").arg(card.notes.webHost)
            size: 13
            color: Theme.muted
            wrapMode: Text.Wrap
        }
        TextEdit {
            objectName: "cardCode"
            Layout.alignment: Qt.AlignHCenter
            Layout.topMargin: 6
            Layout.bottomMargin: 6
            visible: card.notes.state === NotesSync.Linking
            readOnly: true
            selectByMouse: true
            text: card.notes.code
            font.family: "monospace"
            font.pixelSize: 26
            font.bold: true
            color: Theme.ink
        }
        RowLayout {
            spacing: 10
            MacPill {
                objectName: "connectWithCode"
                visible: card.notes.state !== NotesSync.Linking
                small: true
                text: qsTranslate("People", "Connect with a code")
                onClicked: card.notes.showCode()
            }
            MacPill {
                objectName: "cardStartOver"
                ghost: true
                small: true
                foreground: Theme.accentDeep
                text: qsTranslate("Default", "Start over")
                onClicked: confirm.open()
            }
            Item { Layout.fillWidth: true }
        }
    }

    NotesPopup {
        id: confirm
        StartOverCard {
            onConfirmed: {
                confirm.close()
                card.notes.startOver()
            }
            onCancelled: confirm.close()
        }
    }
}
