pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls
import Kirun.Design
import Kirun.Conversations

// The context menu of one note: Copy, Edit, a divider, "Delete for me" and
// "Delete for everyone", as far as the note allows.
Menu {
    id: menu

    property string noteId
    property var items: []

    signal chosen(int item)

    font: Design.manrope(14, Font.Medium)

    Instantiator {
        model: menu.items
        delegate: MenuItem {
            required property int modelData
            objectName: "noteMenu-" + modelData
            Accessible.onPressAction: if (enabled) clicked()
            // The divider is a line, not a choice.
            Accessible.ignored: modelData === NoteMenuItem.Divider
            text: {
                switch (modelData) {
                case NoteMenuItem.Copy:
                    return qsTranslate("People", "Copy")
                case NoteMenuItem.Edit:
                    return qsTranslate("People", "Edit")
                case NoteMenuItem.DeleteForMe:
                    return qsTranslate("People", "Delete for me")
                case NoteMenuItem.DeleteForEveryone:
                    return qsTranslate("People", "Delete for everyone")
                }
                return ""
            }
            enabled: modelData !== NoteMenuItem.Divider
            height: modelData === NoteMenuItem.Divider ? 9 : implicitHeight
            onTriggered: menu.chosen(modelData)
        }
        onObjectAdded: (index, object) => menu.insertItem(index, object)
        onObjectRemoved: (index, object) => menu.removeItem(object)
    }
}
