import QtQuick
import QtQuick.Layouts
import Kirun.Design

// A card of the desktop panes: its content stacked at the leading edge, 12 pt
// apart, 16 pt in from every side, on a light grey rounded rectangle that
// fills the width it is given.
Rectangle {
    id: card

    default property alias content: column.data
    property real spacing: 12

    implicitWidth: column.implicitWidth + 32
    implicitHeight: column.implicitHeight + 32
    radius: 20
    color: MacTheme.fill

    ColumnLayout {
        id: column
        x: 16
        y: 16
        width: card.width - 32
        spacing: card.spacing
    }
}
