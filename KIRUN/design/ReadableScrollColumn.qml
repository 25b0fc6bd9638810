import QtQuick
import Kirun.Design

// A MacScroll whose content narrows to a centred readable column once the view
// is wider than that column.
MacScroll {
    contentMargin: Design.readableMargin(width)
}
