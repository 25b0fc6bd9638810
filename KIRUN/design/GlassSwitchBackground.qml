import QtQuick
import Kirun.Design

// The bar behind the items of a switch: a light grey translucent capsule with
// a white hairline and a soft shadow. Put it behind the items (z below them).
Item {
    id: bar

    property real cornerRadius: height / 2

    SoftShadow {
        anchors.fill: parent
        cornerRadius: bar.cornerRadius
        color: Qt.rgba(0, 0, 0, 0.08)
        blur: 8
        offsetY: 4
    }
    Rectangle {
        anchors.fill: parent
        radius: bar.cornerRadius
        color: Qt.rgba(0.93, 0.93, 0.93, 0.8)
    }
    Rectangle {
        anchors.fill: parent
        anchors.margins: -0.5
        radius: bar.cornerRadius + 0.5
        color: "transparent"
        border.width: 1
        border.color: Qt.rgba(1, 1, 1, 0.8)
    }
}
