import QtQuick
import Kirun.Design

// A symbol by its name (see Symbols for the table), drawn from the icon font
// at `size` points. Icons are single-weight: `weight` is accepted for
// symmetry with the texts beside them.
Text {
    property string name
    property real size: 13
    property int weight: Font.Normal

    text: Symbols.glyph(name)
    font.family: Symbols.fontFamily
    font.pixelSize: Math.round(size * 1.25) // the icon font draws its glyphs smaller than text of the same size
    color: Theme.ink
    horizontalAlignment: Text.AlignHCenter
    verticalAlignment: Text.AlignVCenter
    textFormat: Text.PlainText
    Accessible.ignored: true
}
