import QtQuick
import Kirun.Design

// The capsule behind a page tab: ink when chosen, else the light translucent
// fill with a hairline that stands in for the newest systems' glass.
Rectangle {
    property bool selected: false

    radius: height / 2
    color: selected ? MacTheme.ink : Qt.rgba(1, 1, 1, 0.78)
    border.width: selected ? 0 : 0.5
    border.color: Qt.rgba(0, 0, 0, 0.06)
}
