import QtQuick
import Kirun.Design

// One ring that grows out from behind the avatar and fades, again and again.
// Its phase is a pure function of the clock, redrawn at the frame clock's
// pace while it is seen; the stage does not create it when nothing moves.
Rectangle {
    id: wave

    property real period: 2
    property real delay: 0
    // Seconds on the clock of the frame drawn.
    property real time: Date.now() / 1000

    readonly property real phase: ((delay + time) % period) / period

    radius: width / 2
    scale: 1 + 0.32 * phase
    opacity: 0.45 * (1 - phase)

    FrameClock {
        onTicked: wave.time = Date.now() / 1000
    }
}
