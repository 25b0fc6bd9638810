pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls
import Kirun.Design
import Kirun.Conversations

// A conversation's context menu: the archive toggle, a divider and "Delete
// chat" for a person with an account; "Remove from the list" for a guest.
// Archiving needs no confirmation; deleting always goes through the dialog.
Menu {
    id: menu

    // The row the menu is for, and its items (ConversationsSection.menuItems).
    property int row: -1
    property var items: []

    signal archive(bool archived)
    signal deleteAsked

    font: Design.manrope(14, Font.Medium)

    Instantiator {
        model: menu.items
        delegate: MenuItem {
            id: item
            required property int modelData
            objectName: "menuItem-" + modelData
            Accessible.onPressAction: if (item.enabled) item.clicked()
            text: {
                switch (modelData) {
                case ConversationsSection.Archive:
                    return qsTranslate("People", "Archive")
                case ConversationsSection.Unarchive:
                    return qsTranslate("People", "Unarchive")
                case ConversationsSection.DeleteChat:
                    return qsTranslate("People", "Delete chat")
                case ConversationsSection.RemoveFromList:
                    return qsTranslate("People", "Remove from the list")
                }
                return ""
            }
            readonly property bool divider: modelData === ConversationsSection.Divider
            readonly property bool destructive: modelData === ConversationsSection.DeleteChat
                                                || modelData === ConversationsSection.RemoveFromList
            enabled: !divider
            height: divider ? 9 : implicitHeight
            icon.name: ""
            contentItem: ChatRowMenuLabel {
                divider: item.divider
                destructive: item.destructive
                text: item.text
                symbol: {
                    switch (item.modelData) {
                    case ConversationsSection.Archive:
                        return "archivebox"
                    case ConversationsSection.Unarchive:
                        return "tray.and.arrow.up"
                    }
                    return "trash"
                }
            }
            onTriggered: {
                switch (modelData) {
                case ConversationsSection.Archive:
                    menu.archive(true)
                    break
                case ConversationsSection.Unarchive:
                    menu.archive(false)
                    break
                case ConversationsSection.DeleteChat:
                case ConversationsSection.RemoveFromList:
                    menu.deleteAsked()
                    break
                }
            }
        }
        onObjectAdded: (index, object) => menu.insertItem(index, object)
        onObjectRemoved: (index, object) => menu.removeItem(object)
    }
}
