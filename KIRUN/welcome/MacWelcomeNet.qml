pragma ComponentBehavior: Bound

import QtQuick
import Kirun.Design
import Kirun.Welcome

// The looping illustration: five people around a hub, their talks lighting
// up as paths through it, bubbles of what was said and what was heard. Every
// frame is a function of the absolute clock; with reduced motion it stands
// still. Decorative only: no clicks, hidden from accessibility.
Item {
    id: net

    property bool still: Motion.reduced
    property real clock: WelcomeNet.clockNow()

    width: 480
    height: 440
    Accessible.ignored: true

    // The bubbles show from the window's second frame on: the words of the
    // ones the clock shows at start (one of them needs a CJK font) would
    // otherwise hold the window's first appearance for a decoration. They
    // are switched on from the event loop, not inside the frame's signal,
    // where the work held back for the first frame starts.
    property bool bubblesShown: false
    Connections {
        target: net.Window.window
        enabled: !net.bubblesShown
        function onFrameSwapped() {
            showBubbles.start();
        }
    }
    Timer {
        id: showBubbles
        interval: 0
        onTriggered: net.bubblesShown = true
    }

    // 24 frames a second keep the fastest part (the equaliser's 0.8 s
    // beat) smooth; the clock stops while the window is not seen.
    FrameClock {
        running: !net.still
        framesPerSecond: 24
        onTicked: net.clock = WelcomeNet.clockNow()
    }

    WelcomeNetLines {
        anchors.fill: parent
        clock: net.clock
        still: net.still
    }

    MacHub {
        x: 240 - width / 2
        y: 220 - height / 2
        size: 128
        clock: net.clock
        still: net.still
    }

    Repeater {
        model: WelcomeNet.people
        Item {
            id: person
            required property var modelData
            width: 76
            height: 76
            x: modelData.x - width / 2
            y: modelData.y - height / 2

            SoftShadow {
                anchors.fill: parent
                cornerRadius: width / 2
                color: Qt.rgba(0, 0, 0, 0.25)
                blur: 12
                offsetY: 10
            }
            Rectangle {
                anchors.fill: parent
                radius: width / 2
                color: MacTheme.white
            }
            SvgPicture {
                anchors.fill: parent
                anchors.margins: 4
                source: "qrc:/qt/qml/Kirun/Design/portraits/" + person.modelData.portrait + ".svg"
                layer.enabled: true
                layer.smooth: true
            }
            Rectangle {
                anchors.fill: parent
                anchors.margins: 4
                radius: width / 2
                color: "transparent"
                border.width: 1
                border.color: Qt.rgba(23 / 255, 23 / 255, 23 / 255, 0.06)
            }
            Rectangle {
                visible: person.modelData.badge
                width: 18
                height: 18
                radius: 9
                color: MacTheme.white
                x: parent.width - width + 1
                y: parent.height - height - 1
                Rectangle {
                    anchors.centerIn: parent
                    width: 12
                    height: 12
                    radius: 6
                    color: MacTheme.accent
                }
            }
        }
    }

    Repeater {
        model: WelcomeNet.bubbles
        Item {
            id: bubble
            required property var modelData
            required property int index
            readonly property real grow: WelcomeNet.bubbleGrow(index, net.clock, net.still)
            x: modelData.x
            y: modelData.y + 6 * (1 - grow)
            width: label.implicitWidth + 26
            height: label.implicitHeight + 16
            opacity: net.bubblesShown ? WelcomeNet.bubbleOpacity(index, net.clock, net.still) : 0
            scale: 0.96 + 0.04 * grow
            // The text is laid out from the bubble's first showing on: a
            // hidden bubble's words cost nothing, and "你好！" alone would
            // load a CJK font for them.
            property bool shown: false
            onOpacityChanged: if (opacity > 0)
                shown = true
            Component.onCompleted: shown = opacity > 0

            SoftShadow {
                visible: bubble.modelData.said
                anchors.fill: parent
                cornerRadius: 16
                color: Qt.rgba(0, 0, 0, 0.12)
                blur: 9
                offsetY: 8
            }
            // A rounded rectangle with one small corner: the big one drawn
            // whole, the small corner filled square under a 4-point round.
            Rectangle {
                anchors.fill: parent
                radius: 16
                color: bubble.modelData.said ? MacTheme.white : MacTheme.ink
                border.width: bubble.modelData.said ? 1 : 0
                border.color: MacTheme.line
            }
            Rectangle {
                readonly property int corner: bubble.modelData.corner
                width: 16
                height: 16
                x: corner === 1 ? parent.width - width : 0
                y: corner === 3 ? parent.height - height : 0
                radius: 4
                color: bubble.modelData.said ? MacTheme.white : MacTheme.ink
                border.width: bubble.modelData.said ? 1 : 0
                border.color: MacTheme.line
                // Cover the inner edges so only the outer corner shows its border.
                Rectangle {
                    color: parent.color
                    width: parent.width - 1
                    height: parent.height - 1
                    x: parent.corner === 1 ? 0 : 1
                    y: parent.corner === 3 ? 0 : 1
                }
            }
            ManropeText {
                id: label
                anchors.centerIn: parent
                text: bubble.shown ? bubble.modelData.text : ""
                size: 14
                weight: Font.Medium
                color: bubble.modelData.said ? MacTheme.ink : Qt.rgba(250 / 255, 250 / 255, 250 / 255, 1)
            }
        }
    }
}
