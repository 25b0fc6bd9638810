import QtQuick
import Kirun.Design

// A voice's portrait: the picture in a 50-point circle, a thin ring around it
// while chosen, and a small play (or speaker, while its sample sounds) badge
// at the bottom trailing corner.
Item {
    id: portrait

    property string voiceId
    property bool selected: false
    property bool playing: false

    width: 50
    height: 50

    // The picture, clipped to a circle by drawing it inside a rounded mask.
    Rectangle {
        id: disc
        anchors.fill: parent
        radius: width / 2
        color: Theme.fill
        clip: true

        Image {
            anchors.fill: parent
            source: Design.voicePortrait(portrait.voiceId)
            sourceSize.width: 100
            sourceSize.height: 100
            fillMode: Image.PreserveAspectCrop
            smooth: true
            // The pictures are drawn round already; the clip only trims
            // anything outside the square.
        }
    }

    // The ring, 3 points outside the picture.
    Rectangle {
        anchors.centerIn: parent
        width: parent.width + 6
        height: width
        radius: width / 2
        color: "transparent"
        border.width: 2
        border.color: portrait.selected ? Theme.ink : "transparent"
    }

    // The badge, moved 4 right and 3 down from the bottom trailing corner.
    Rectangle {
        width: 20
        height: 20
        radius: 10
        color: Theme.ink
        border.width: 2
        border.color: "white"
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.rightMargin: -4
        anchors.bottomMargin: -3

        SymbolIcon {
            anchors.centerIn: parent
            name: portrait.playing ? "speaker.wave.2.fill" : "play.fill"
            size: 8
            color: "white"
        }
    }
}
