pragma Singleton
import QtQuick
import Kirun.Design

// The call screens' own palette, and the palette names the stage's rule uses.
QtObject {
    readonly property color slate: Qt.rgba(91 / 255, 100 / 255, 120 / 255, 1)     // secondary texts
    readonly property color mist: Qt.rgba(241 / 255, 243 / 255, 246 / 255, 1)     // inactive round button
    readonly property color cloud: Qt.rgba(227 / 255, 230 / 255, 236 / 255, 1)     // idle avatar ring
    readonly property color green: Qt.rgba(30 / 255, 158 / 255, 106 / 255, 1)      // ok dot, "your turn" ring
    readonly property color greenDeep: Qt.rgba(19 / 255, 122 / 255, 81 / 255, 1)  // "your turn" text
    readonly property color red: Qt.rgba(229 / 255, 72 / 255, 77 / 255, 1)         // failed dot, end button
    readonly property color neutral: Qt.rgba(163 / 255, 172 / 255, 191 / 255, 1)   // dot of a note neither ok nor failed
    readonly property color divider: Qt.rgba(238 / 255, 240 / 255, 244 / 255, 1)   // hairline between transcript rows

    function named(name: string): color {
        switch (name) {
        case "navy": return Theme.navy
        case "accent": return Theme.accent
        case "accentDeep": return Theme.accentDeep
        case "cloud": return cloud
        case "green": return green
        case "greenDeep": return greenDeep
        default: return slate
        }
    }
}
