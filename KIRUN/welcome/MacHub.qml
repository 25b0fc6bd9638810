pragma ComponentBehavior: Bound

import QtQuick
import Kirun.Design
import Kirun.Welcome

// The hub at the illustration's centre: two pulse rings (none when still), a
// glass disc, the navy core with the light mark, and a small equaliser.
Item {
    id: hub

    property real size: 128
    property real clock: 0
    property bool still: false
    property color navy: Qt.rgba(11 / 255, 34 / 255, 66 / 255, 1)

    width: size
    height: size

    Repeater {
        model: hub.still ? 0 : 2
        Rectangle {
            required property int index
            anchors.fill: parent
            radius: width / 2
            color: "transparent"
            border.width: 2
            border.color: Qt.rgba(hub.navy.r, hub.navy.g, hub.navy.b, 0.5)
            scale: WelcomeNet.pulseScale(index, hub.clock)
            opacity: WelcomeNet.pulseOpacity(index, hub.clock)
        }
    }

    SoftShadow {
        anchors.fill: disc
        cornerRadius: width / 2
        color: Qt.rgba(hub.navy.r, hub.navy.g, hub.navy.b, 0.35)
        blur: 18
        offsetY: 18
    }
    Rectangle {
        id: disc
        anchors.fill: parent
        radius: width / 2
        color: Qt.rgba(1, 1, 1, 0.55)
        border.width: 1
        border.color: Qt.rgba(hub.navy.r, hub.navy.g, hub.navy.b, 0.1)
    }
    Rectangle {
        anchors.centerIn: parent
        width: 0.856 * hub.size
        height: width
        radius: width / 2
        color: Qt.rgba(hub.navy.r, hub.navy.g, hub.navy.b, 0.92)
        border.width: 1
        border.color: Qt.rgba(1, 1, 1, 0.4)
    }
    SvgPicture {
        width: 0.658 * hub.size
        height: width * 228 / 320
        x: (hub.size - width) / 2
        y: 0.264 * hub.size
        source: "images/MarkLight.svg"
    }
    Row {
        anchors.centerIn: parent
        anchors.verticalCenterOffset: -0.007 * hub.size
        spacing: 0.02 * hub.size
        Repeater {
            model: WelcomeNet.bars
            Rectangle {
                id: bar
                required property int index
                required property real modelData
                anchors.verticalCenter: parent.verticalCenter
                width: 0.027 * hub.size
                height: modelData * hub.size
                radius: 2
                color: MacTheme.accent
                transform: Scale {
                    origin.y: bar.height / 2
                    yScale: WelcomeNet.barScale(bar.index, hub.clock, hub.still)
                }
            }
        }
    }
}
