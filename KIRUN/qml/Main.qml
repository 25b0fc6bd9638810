import QtQuick
import QtQuick.Window
import Kirun

// The app's one window: the root view with the full-window stage over it.
Window {
    id: window

    width: 1180
    height: 800
    minimumWidth: 900
    minimumHeight: 640
    visible: true
    color: "#ffffff"
    title: "KIRUN"

    Text {
        anchors.centerIn: parent
        text: "KIRUN"
        font.family: "Manrope"
        font.pixelSize: 34
        font.weight: Font.Bold
        color: "#16161a"
    }

    MacStageView {
        anchors.fill: parent
    }
}
