import QtQuick
import Kirun.Design

// A small ring of navy dots that turns while the call is being made.
Item {
    id: spinner

    property bool running: true

    width: 28
    height: 28

    // One turn a second, drawn at the frame clock's pace.
    FrameClock {
        running: spinner.running
        onTicked: spinner.rotation = 360 * (Date.now() % 1000) / 1000
    }
    Repeater {
        model: 8
        Rectangle {
            required property int index
            x: 12 + 11 * Math.cos(index * Math.PI / 4)
            y: 12 + 11 * Math.sin(index * Math.PI / 4)
            width: 4
            height: 4
            radius: 2
            color: Theme.navy
            opacity: 0.25 + 0.75 * index / 7
        }
    }
}
