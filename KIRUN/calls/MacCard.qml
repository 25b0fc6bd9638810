import QtQuick
import Kirun.Design

// A rounded card of the calls screens: its content inset by `padding` on a
// light grey fill with smooth corners of 24; no border, no shadow, nothing
// clipped.
Rectangle {
    id: card

    property real padding: 0
    default property alias content: inset.data

    implicitWidth: inset.childrenRect.width + 2 * padding
    implicitHeight: inset.childrenRect.height + 2 * padding
    radius: 24
    color: MacTheme.fill

    Item {
        id: inset
        x: card.padding
        y: card.padding
        width: card.width - 2 * card.padding
        height: card.height - 2 * card.padding
    }
}
