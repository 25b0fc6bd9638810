import QtQuick

// The shell's colours and type sizes, as the design system names them. A
// local stand-in kept to the shell's own files until the design system lands.
QtObject {
    readonly property color white: "#ffffff"
    readonly property color divider: Qt.rgba(240 / 255, 240 / 255, 240 / 255, 1)
    readonly property color selection: Qt.rgba(242 / 255, 242 / 255, 242 / 255, 1)
    readonly property color ink: Qt.rgba(51 / 255, 51 / 255, 51 / 255, 1)
    readonly property color muted: Qt.rgba(115 / 255, 115 / 255, 115 / 255, 1)
    readonly property color accent: "#3d5afe"
    readonly property string family: "Manrope"
}
