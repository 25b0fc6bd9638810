import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Kirun.Design
import Kirun.Notes

// Where the user types or pastes what the browser shows to be linked: its
// link text, or its code alone. The text is handed on as typed (letter case
// kept: the key in a link text is case-sensitive), without surrounding
// spaces and tabs, once it reads as a link text or a code (most codes hold
// digits), or holds ten letters.
Item {
    id: sheet

    required property NotesLinkModel notes
    readonly property string accepted: notes.accepted(field.text)

    signal found(string text)
    signal cancelled

    implicitWidth: 420
    implicitHeight: column.implicitHeight + 48

    function reset() {
        field.clear()
    }
    function takeFocus() {
        field.forceActiveFocus()
    }

    function connect() {
        if (sheet.accepted !== "")
            sheet.found(sheet.accepted)
    }

    ColumnLayout {
        id: column
        x: 24
        y: 24
        width: sheet.width - 48
        spacing: 14
        ManropeText {
            Layout.fillWidth: true
            text: qsTranslate("Mac", "Enter the code shown in the browser")
            size: 17
            weight: Font.Bold
            color: MacTheme.ink
            wrapMode: Text.Wrap
        }
        ManropeText {
            Layout.fillWidth: true
            text: qsTranslate("Default", "Scan the code on %1: open Conversations in the browser.").arg(sheet.notes.webHost)
            size: 14
            color: Theme.muted
            wrapMode: Text.Wrap
        }
        TextField {
            id: field
            objectName: "linkCodeField"
            Accessible.name: qsTranslate("Mac", "Enter the code shown in the browser")
            Layout.fillWidth: true
            placeholderText: "ABCDE-FGHJK" // the shape of a code, the same in every language
            font.family: "monospace"
            font.pixelSize: 18
            font.weight: Font.DemiBold
            focus: true
            onAccepted: sheet.connect()
        }
        RowLayout {
            Layout.fillWidth: true
            spacing: 8
            Item { Layout.fillWidth: true }
            MacPill {
                objectName: "cancelLinkCode"
                ghost: true
                small: true
                text: qsTranslate("Mac", "Cancel")
                onClicked: sheet.cancelled()
            }
            MacPill {
                objectName: "connectLinkCode"
                small: true
                enabled: sheet.accepted !== ""
                text: qsTranslate("Mac", "Connect")
                onClicked: sheet.connect()
            }
        }
    }
}
