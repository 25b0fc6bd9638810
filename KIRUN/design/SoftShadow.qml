import QtQuick
import Kirun.Design

// The blurred shadow of a rounded shape, drawn under the item it is anchored
// to (anchors.fill: target). Painted once per size into an image, so it
// blurs in every scene graph backend, including the software one, and
// surfaces look the same on every machine.
Item {
    id: shadow

    property real cornerRadius: 0
    property color color: Qt.rgba(0, 0, 0, 0.16)
    property real blur: 5
    property real offsetX: 0
    property real offsetY: 3

    readonly property real spread: blur * 2 + Math.max(Math.abs(offsetX), Math.abs(offsetY)) + 2

    SoftShadowPainter {
        x: -shadow.spread
        y: -shadow.spread
        width: shadow.width + 2 * shadow.spread
        height: shadow.height + 2 * shadow.spread
        shape: Qt.rect(shadow.spread + shadow.offsetX, shadow.spread + shadow.offsetY, shadow.width, shadow.height)
        cornerRadius: shadow.cornerRadius
        sigma: shadow.blur
        color: shadow.color
        visible: shadow.width > 0 && shadow.height > 0 && shadow.color.a > 0
    }
}
