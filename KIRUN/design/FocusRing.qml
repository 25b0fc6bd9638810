import QtQuick
import QtQuick.Templates as T
import Kirun.Design

// The keyboard focus ring around a control's shape: shown only when focus
// came from the keyboard, so mouse users never see it. A plain item that
// takes the focus (`target`) shows it while the person works the keys.
Rectangle {
    property T.Control control
    property Item target
    property real cornerRadius: height / 2
    // Read from the first ring on: the keyboard's watch then runs, which
    // also lets Return press buttons.
    readonly property bool keysUsed: KeyboardUse.active

    objectName: "focusRing"
    anchors.fill: parent
    anchors.margins: -3
    radius: cornerRadius + 3
    color: "transparent"
    border.width: 2
    border.color: Qt.rgba(245 / 255, 128 / 255, 15 / 255, 0.55)
    visible: control !== null ? control.visualFocus : target !== null && target.activeFocus && keysUsed
}
