import QtQuick
import Kirun.Design

// The keyboard focus ring around a plain item that takes the focus
// (`target`): shown while it has the focus and the person works the keys, so
// mouse users never see it. Controls use `FocusRing`; this one needs no Qt
// Quick Templates, which the welcome screen's first frame then does without.
Rectangle {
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
    visible: target !== null && target.activeFocus && keysUsed
}
