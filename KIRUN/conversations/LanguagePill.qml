import QtQuick
import Kirun.Design

// One language's name in a light capsule, as given.
Rectangle {
    id: pill

    property string name

    implicitWidth: label.implicitWidth + 20
    implicitHeight: label.implicitHeight + 8
    radius: height / 2
    color: Qt.rgba(Theme.ink.r, Theme.ink.g, Theme.ink.b, 0.07)

    ManropeText {
        id: label
        anchors.centerIn: parent
        text: pill.name
        size: 12
        weight: Font.DemiBold
        color: Theme.ink
        maximumLineCount: 1
    }
}
