import QtQuick
import Kirun.Design

// Scrolls `view` so that the item a key moves the focus to inside it shows
// whole: Tab and the arrows may go to what lies out of view, and a scroll
// view does not follow the focus by itself.
Item {
    id: reveal

    property Flickable view

    visible: false

    Connections {
        target: reveal.Window.window
        enabled: reveal.view !== null && KeyboardUse.inKeyPress
        function onActiveFocusItemChanged() {
            const view = reveal.view
            const item = reveal.Window.activeFocusItem
            let up = item
            while (up && up !== view.contentItem)
                up = up.parent
            if (!up || view.height <= 0)
                return
            const top = item.mapToItem(view.contentItem, 0, 0).y
            const lowest = view.originY + Math.max(0, view.contentHeight - view.height)
            if (top < view.contentY)
                view.contentY = Math.max(view.originY, top - 8)
            else if (top + item.height > view.contentY + view.height)
                view.contentY = Math.min(lowest, top + item.height + 8 - view.height)
        }
    }
}
