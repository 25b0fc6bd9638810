import QtQuick
import Kirun.Design

// The highlight under the selected item of a switch, in its drawn look: a
// softly lit white capsule with a hairline that darkens towards the bottom,
// a sheen across its top half and two shadows.
Item {
    id: capsule

    readonly property real r: height / 2

    SoftShadow {
        anchors.fill: parent
        cornerRadius: capsule.r
        color: Qt.rgba(0, 0, 0, 0.06)
        blur: 1
        offsetY: 1
    }
    SoftShadow {
        anchors.fill: parent
        cornerRadius: capsule.r
        color: Qt.rgba(0, 0, 0, 0.16)
        blur: 5
        offsetY: 3
    }

    // The 1-point stroke centred on the outline, white at the top and a faint
    // black at the bottom.
    Rectangle {
        anchors.fill: parent
        anchors.margins: -0.5
        radius: capsule.r + 0.5
        gradient: Gradient {
            GradientStop { position: 0; color: "white" }
            GradientStop { position: 1; color: Qt.rgba(0, 0, 0, 0.06) }
        }
    }
    // The body: white at the top to a white of level 0.96 at the bottom.
    Rectangle {
        anchors.fill: parent
        anchors.margins: 0.5
        radius: capsule.r - 0.5
        gradient: Gradient {
            GradientStop { position: 0; color: "white" }
            GradientStop { position: 1; color: Qt.rgba(0.96, 0.96, 0.96, 1) }
        }
    }
    // The sheen, fading out at the vertical centre.
    Rectangle {
        x: 6
        y: 1
        width: Math.max(0, parent.width - 12)
        height: Math.max(0, parent.height - 1)
        radius: Math.min(width, height) / 2
        gradient: Gradient {
            GradientStop { position: 0; color: Qt.rgba(1, 1, 1, 0.9) }
            GradientStop { position: 0.5; color: Qt.rgba(1, 1, 1, 0) }
        }
    }
}
