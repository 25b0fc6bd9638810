import QtQuick
import Kirun.Design

// The capsule that opens a day of the timeline: "Today", "Yesterday", a
// weekday or a date.
Item {
    id: header

    property string title

    implicitWidth: capsule.width
    implicitHeight: capsule.height + 8

    Rectangle {
        id: capsule
        anchors.centerIn: parent
        width: label.implicitWidth + 24
        height: label.implicitHeight + 10
        radius: height / 2
        color: Qt.rgba(Theme.ink.r, Theme.ink.g, Theme.ink.b, 0.06)
        ManropeText {
            id: label
            anchors.centerIn: parent
            text: header.title
            size: 12
            weight: Font.DemiBold
            color: Theme.muted
        }
    }
    Accessible.role: Accessible.Heading
    Accessible.name: title
}
