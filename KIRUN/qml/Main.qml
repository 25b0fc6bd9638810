import QtQuick
import QtQuick.Window

// The app's one window. Its content is the root view once that lands; until
// then a quiet placeholder in the app's type.
Window {
    id: window

    width: 1180
    height: 800
    minimumWidth: 900
    minimumHeight: 640
    visible: true
    color: "#f7f7f9"
    title: "KIRUN"

    Text {
        anchors.centerIn: parent
        text: "KIRUN"
        font.family: "Manrope"
        font.pixelSize: 34
        font.weight: Font.Bold
        color: "#16161a"
    }
}
