import QtQuick
import Kirun
import Kirun.Design
import Kirun.Pages

// The page section as the shell shows it: the section over the whole area
// and the window's modal layer above it, mirrored for right-to-left.
Item {
    id: harness

    required property HomeSession session
    property bool rightToLeft: false
    readonly property MacModals modals: MacModals {}
    readonly property Item section: loader.item

    width: 1180
    height: 860
    LayoutMirroring.enabled: rightToLeft
    LayoutMirroring.childrenInherit: true

    Rectangle {
        anchors.fill: parent
        color: MacTheme.white
    }
    Loader {
        id: loader
        anchors.fill: parent
        sourceComponent: MacPage {
            session: harness.session
            modals: harness.modals
        }
    }
    MacModalLayer {
        objectName: "modalLayer"
        anchors.fill: parent
        z: 1
        modals: harness.modals
    }

    // Leaving the tab and coming back: the shell makes the section anew.
    function revisit() {
        loader.active = false
        loader.active = true
    }
}
