import QtQuick
import Kirun.Design

// A text in the app's type: the requested size snaps onto the type scale
// (Design.manropeSize), and tracking applies in left-to-right layouts only.
Text {
    property real size: 14
    property int weight: Font.Normal
    property real tracking: 0

    font.family: "Manrope"
    font.pixelSize: Design.manropeSize(size, weight)
    font.weight: weight
    font.letterSpacing: LayoutMirroring.enabled ? 0 : tracking
    color: Theme.ink
    textFormat: Text.PlainText
}
