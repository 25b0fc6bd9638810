import QtQuick
import Kirun
import Kirun.Calls
import Kirun.Design

// The calls section as the shell shows it: the section over the whole area
// and the window's modal layer above it, mirrored for right-to-left.
Item {
    id: harness

    required property HomeSession session
    property bool rightToLeft: false
    property var opened: []
    readonly property MacModals modals: MacModals {}
    readonly property Item section: loader.item

    width: 1180
    height: 800
    LayoutMirroring.enabled: rightToLeft
    LayoutMirroring.childrenInherit: true

    Rectangle {
        anchors.fill: parent
        color: MacTheme.white
    }
    Loader {
        id: loader
        anchors.fill: parent
        sourceComponent: MacCalls {
            session: harness.session
            modals: harness.modals
            planningForm: testForm
            openLink: url => harness.opened = harness.opened.concat([url])
        }
    }
    Component {
        id: testForm
        TestPlanForm {}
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
