import QtQuick
import Kirun.Design

// A round button of the composer and the held recording: a white symbol on
// an ink circle.
Rectangle {
    id: button

    property string symbol
    property real symbolSize: 14
    property string label

    signal clicked

    implicitWidth: 34
    implicitHeight: 34
    radius: width / 2
    color: tap.pressed ? Qt.darker(Theme.ink, 1.2) : Theme.ink
    opacity: enabled ? 1 : 0.4

    SymbolIcon {
        anchors.centerIn: parent
        name: button.symbol
        size: button.symbolSize
        weight: Font.Bold
        color: "white"
    }
    TapHandler {
        id: tap
        onTapped: button.clicked()
    }
    HoverHandler {
        cursorShape: Qt.PointingHandCursor
    }
    Accessible.role: Accessible.Button
    Accessible.name: label
    Accessible.onPressAction: button.clicked()
}
