import QtQuick
import QtQuick.Controls

// The small activity indicator of buttons, strips and sections, drawn at any
// size in `color`. The Basic style's BusyIndicator keeps its dots 6 pt in
// from every side, which leaves nothing to draw in an indicator under 24 pt,
// and draws them in the palette's dark colour, which vanishes on ink.
BusyIndicator {
    property color color: Theme.muted

    implicitWidth: 20
    implicitHeight: 20
    padding: 0
    palette.dark: color
}
