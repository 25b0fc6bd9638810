import QtQuick
import Kirun
import Kirun.Design
import Kirun.Setup

// Holds one setup or settings screen for the screen tests: the root model,
// the writing direction and the window's modal presenter with its layer. The
// settings come from the window's list of sections, made as the shell makes
// them (with the session and the modal presenter).
Item {
    id: harness

    required property QtObject app
    required property HomeSession session
    property bool rightToLeft: false
    // "setup" or "settings".
    property string screen: "setup"
    readonly property Item view: screen === "setup" ? setupLoader.item : settingsLoader.item
    readonly property MacModals modals: MacModals {}

    width: 1180
    height: 800
    LayoutMirroring.enabled: rightToLeft
    LayoutMirroring.childrenInherit: true

    Loader {
        id: setupLoader
        anchors.fill: parent
        active: harness.screen === "setup"
        sourceComponent: SetupView {
            app: harness.app
        }
    }
    Loader {
        id: settingsLoader
        anchors.fill: parent
        Component.onCompleted: {
            if (harness.screen !== "setup")
                setSource(HomeSectionList.screen(HomeTab.Profile), {
                    "session": harness.session,
                    "modals": harness.modals,
                    "app": harness.app
                });
        }
    }
    MacModalLayer {
        anchors.fill: parent
        z: 1
        modals: harness.modals
    }
}
