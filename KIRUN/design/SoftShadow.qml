import QtQuick
import Kirun.Design

// The blurred shadow of a rounded shape, drawn under the item it is anchored
// to (anchors.fill: target). A Canvas shadow blurs in every scene graph
// backend, including the software one, so surfaces look the same on every
// machine.
Item {
    id: shadow

    property real cornerRadius: 0
    property color color: Qt.rgba(0, 0, 0, 0.16)
    property real blur: 5
    property real offsetX: 0
    property real offsetY: 3

    readonly property real spread: blur * 2 + Math.max(Math.abs(offsetX), Math.abs(offsetY)) + 2

    Canvas {
        id: canvas
        x: -shadow.spread
        y: -shadow.spread
        width: shadow.width + 2 * shadow.spread
        height: shadow.height + 2 * shadow.spread
        // The shape is drawn far outside the canvas; only its shadow lands.
        readonly property real away: width + 1000

        onPaint: {
            const ctx = getContext("2d")
            ctx.reset()
            if (shadow.width <= 0 || shadow.height <= 0 || shadow.color.a === 0)
                return
            ctx.shadowColor = shadow.color
            ctx.shadowBlur = shadow.blur * 2
            ctx.shadowOffsetX = away + shadow.offsetX
            ctx.shadowOffsetY = shadow.offsetY
            ctx.fillStyle = "black"
            const r = Math.min(shadow.cornerRadius, shadow.width / 2, shadow.height / 2)
            ctx.beginPath()
            ctx.roundedRect(shadow.spread - away, shadow.spread, shadow.width, shadow.height, r, r)
            ctx.fill()
        }
    }

    onWidthChanged: canvas.requestPaint()
    onHeightChanged: canvas.requestPaint()
    onColorChanged: canvas.requestPaint()
    onCornerRadiusChanged: canvas.requestPaint()
    onBlurChanged: canvas.requestPaint()
}
