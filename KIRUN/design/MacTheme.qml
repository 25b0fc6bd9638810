pragma Singleton
import QtQuick

// Palette of the desktop screens (the shell, rail and menus, calls, people,
// pages, profile, sign-in cards) and of the Mac controls.
QtObject {
    readonly property color white: "#ffffff"     // window and card surfaces
    readonly property color fill: "#f5f5f5"      // search capsule, light cards and chips
    readonly property color paper: "#fafafa"     // light panels and rows
    readonly property color selection: "#f2f2f2" // selected rail entry or row, round buttons
    readonly property color ink: "#333333"       // primary text, filled pill
    readonly property color muted: "#737373"     // secondary text, search icon
    readonly property color faint: "#8f8f8f"     // tertiary text and hints
    readonly property color line: "#e5e5e5"      // 1-point strokes
    readonly property color divider: "#f0f0f0"   // dividers
    readonly property color accent: "#f5800f"    // brand orange
    // Ink laid thinly over a surface: icon wells and in-card hairlines, a
    // pressed row, a hovered row.
    readonly property color inkWash: "#12333333"
    readonly property color pressed: "#0f333333"
    readonly property color hovered: "#08333333"
    readonly property color frosted: "#d1ffffff" // a card over a tinted backdrop
}
