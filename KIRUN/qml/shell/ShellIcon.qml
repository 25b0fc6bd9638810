import QtQuick

// An icon of the shell, drawn from the Material Icons font by its ligature
// name. A local stand-in until the design system's icon table covers the
// shell's symbols.
Text {
    id: icon

    property string name
    property real size: 18

    FontLoader {
        id: iconFont
        source: "file:///usr/share/fonts/truetype/material-design-icons-iconfont/MaterialIcons-Regular.ttf"
    }

    text: name
    font.family: iconFont.status === FontLoader.Ready ? iconFont.font.family : "Material Icons"
    font.pixelSize: size
    renderType: Text.QtRendering
    horizontalAlignment: Text.AlignHCenter
    verticalAlignment: Text.AlignVCenter
}
