import QtQuick
import QtQuick.Layouts
import Kirun.Design
import Kirun.Conversations

// The confirmation before a chat goes: "Delete for me" and "Delete for me and
// <name>" for a person with an account, "Remove from the list" for a guest,
// and a way to cancel. Whoever opened it closes it after any choice.
Item {
    id: card

    property personFace person

    signal deleteForMe
    signal deleteForBoth
    signal remove
    signal cancelled

    implicitWidth: 380
    implicitHeight: column.implicitHeight + 48

    ColumnLayout {
        id: column
        x: 24
        y: 24
        width: card.width - 48
        spacing: 14
        ManropeText {
            objectName: "deleteTitle"
            Layout.fillWidth: true
            text: qsTranslate("People", "Delete the chat with %1?").arg(card.person.title)
            size: 17
            weight: Font.Bold
            color: MacTheme.ink
            wrapMode: Text.Wrap
        }
        ManropeText {
            Layout.fillWidth: true
            text: qsTranslate("People", "The messages go from your devices. Calls stay in the history.")
            size: 14
            color: MacTheme.muted
            wrapMode: Text.Wrap
        }
        MacPill {
            objectName: "deleteForMe"
            Layout.fillWidth: true
            visible: !card.person.guest
            ghost: true
            small: true
            foreground: Theme.danger
            text: qsTranslate("People", "Delete for me")
            onClicked: card.deleteForMe()
        }
        MacPill {
            objectName: "deleteForBoth"
            Layout.fillWidth: true
            visible: !card.person.guest
            ghost: true
            small: true
            foreground: Theme.danger
            text: qsTranslate("People", "Delete for me and %1").arg(card.person.name)
            onClicked: card.deleteForBoth()
        }
        MacPill {
            objectName: "removeGuest"
            Layout.fillWidth: true
            visible: card.person.guest
            ghost: true
            small: true
            foreground: Theme.danger
            text: qsTranslate("People", "Remove from the list")
            onClicked: card.remove()
        }
        MacPill {
            objectName: "cancelDelete"
            Layout.fillWidth: true
            small: true
            text: qsTranslate("Mac", "Cancel")
            onClicked: card.cancelled()
        }
    }
}
