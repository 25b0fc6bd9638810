import QtQuick
import QtQuick.Controls
import Kirun.Design

// A modal card over the window, centred, closed by Escape or a click beside
// it. It takes the focus when it opens, so its field gets the typing, and its
// margins keep it inside the window.
Popup {
    id: popup

    parent: Overlay.overlay
    anchors.centerIn: parent
    modal: true
    focus: true
    margins: 12
    padding: 0
    closePolicy: Popup.CloseOnEscape | Popup.CloseOnPressOutside
    background: Rectangle {
        radius: 16
        color: Theme.white
        border.color: Theme.line
    }
}
