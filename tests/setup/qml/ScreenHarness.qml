import QtQuick
import Kirun.Design
import Kirun.Setup

// Holds one setup or settings screen for the screen tests: the root model,
// the writing direction and the window's modal presenter with its layer.
Item {
    id: harness

    required property QtObject app
    property bool rightToLeft: false
    // "setup" or "settings".
    property string screen: "setup"
    readonly property Item view: loader.item
    readonly property MacModals modals: MacModals {}

    width: 1180
    height: 800
    LayoutMirroring.enabled: rightToLeft
    LayoutMirroring.childrenInherit: true

    Loader {
        id: loader
        anchors.fill: parent
        sourceComponent: harness.screen === "setup" ? setupScreen : settingsScreen
    }
    Component {
        id: setupScreen
        SetupView { app: harness.app }
    }
    Component {
        id: settingsScreen
        MacProfile {
            app: harness.app
            macModals: harness.modals
        }
    }
    MacModalLayer {
        anchors.fill: parent
        z: 1
        modals: harness.modals
    }
}
