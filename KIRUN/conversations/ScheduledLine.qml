import QtQuick
import Kirun.Design

// The centred line of a call the user planned.
Item {
    id: line

    property string text

    implicitWidth: parent ? parent.width : 300
    implicitHeight: shape.height

    Rectangle {
        id: shape
        anchors.horizontalCenter: parent.horizontalCenter
        width: Math.min(line.width, label.implicitWidth + 24)
        height: label.implicitHeight + 12
        radius: 12
        color: Qt.rgba(Theme.ink.r, Theme.ink.g, Theme.ink.b, 0.06)
        ManropeText {
            id: label
            x: 12
            y: 6
            width: shape.width - 24
            text: line.text
            size: 12
            weight: Font.DemiBold
            color: Theme.muted
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
        }
    }
}
