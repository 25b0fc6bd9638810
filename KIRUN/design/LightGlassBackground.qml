import QtQuick
import Kirun.Design
import QtQuick.Shapes

// The backdrop of the light full-window screens: white, with one soft glow
// that drifts across the window and changes colour (at most 15 redraws a
// second, none while the window is not seen). When the desktop asks for reduced motion the glow stands still and
// no timer runs.
Item {
    id: background

    // Overridable for pictures and tests; follows the desktop by default.
    property bool reduceMotion: Motion.reduced
    // Seconds since 2001-01-01 UTC of the frame drawn.
    property real time: Design.secondsSinceReference()

    readonly property point centre: reduceMotion ? Design.stillGlowCentre() : Design.glowCentre(time)
    readonly property color glowColour: reduceMotion ? Design.stillGlowColour() : Design.glowColour(time)

    Accessible.ignored: true

    Rectangle {
        anchors.fill: parent
        color: Theme.white
    }

    Shape {
        anchors.fill: parent

        ShapePath {
            strokeColor: "transparent"
            fillGradient: RadialGradient {
                centerX: background.centre.x * background.width
                centerY: background.centre.y * background.height
                centerRadius: 240
                focalX: centerX
                focalY: centerY
                focalRadius: 0
                GradientStop { position: 0; color: Qt.rgba(background.glowColour.r, background.glowColour.g, background.glowColour.b, 0.3) }
                GradientStop { position: 1; color: Qt.rgba(background.glowColour.r, background.glowColour.g, background.glowColour.b, 0) }
            }
            startX: 0; startY: 0
            PathLine { x: background.width; y: 0 }
            PathLine { x: background.width; y: background.height }
            PathLine { x: 0; y: background.height }
            PathLine { x: 0; y: 0 }
        }
    }

    FrameClock {
        framesPerSecond: 15
        running: !background.reduceMotion
        onTicked: background.time = Design.secondsSinceReference()
    }
}
