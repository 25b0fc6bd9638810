import QtQuick
import Kirun.Design
import QtQuick.Templates as T

// The vertical scroll container of the desktop screens. Children are laid out
// in a column as wide as the view minus `contentMargin` on each side; the
// scroll bar keeps the full width.
Flickable {
    id: scroll

    property real contentMargin: 0
    property real spacing: 0
    default property alias content: column.data

    clip: true
    contentWidth: width
    contentHeight: column.implicitHeight
    flickableDirection: Flickable.VerticalFlick
    boundsBehavior: Flickable.StopAtBounds

    T.ScrollBar.vertical: MacScrollBar {}

    // What the keys focus inside comes into view.
    FocusReveal { view: scroll }

    Column {
        id: column
        x: scroll.contentMargin
        width: Math.max(0, scroll.width - 2 * scroll.contentMargin)
        spacing: scroll.spacing
    }
}
