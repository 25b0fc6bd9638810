pragma Singleton
import QtQuick

// Palette of the shared views: cards, sheets, fields, the call, guest and
// summary screens and the primary and outline buttons.
QtObject {
    readonly property color ink: "#333333"        // primary text, primary button fill
    readonly property color fill: "#f5f5f5"       // unselected cells, fields and chips
    readonly property color paper: "#fafafa"      // primary button label, light panels
    readonly property color line: "#e5e5e5"       // 1-point borders
    readonly property color faint: "#8f8f8f"      // tertiary text and hints
    readonly property color danger: "#b42318"     // errors and destructive actions
    readonly property color navy: "#0b2242"       // call and guest screens
    readonly property color accent: "#f5800f"     // brand orange
    readonly property color accentDeep: "#b85a08" // accent texts and icons on light grounds
    readonly property color glow: "#1fd5f9"       // cyan highlight
    readonly property color white: "#ffffff"      // white surfaces
    readonly property color border: "#e5e5e5"     // field border while not focused
    readonly property color muted: "#737373"      // secondary text
    readonly property color success: "#0f7b6c"    // success and positive states
    readonly property color night: "#0b2242"      // dark backdrop behind the link room's spinner
}
