import QtQuick
import Kirun
import Kirun.Design

// A section of the signed-in window as the shell shows it: made from its file
// by a Loader with the session and the window's modal presenter (the section
// takes its models from the session once it is made), the window's modal
// layer above it, mirrored for right-to-left.
Item {
    id: harness

    required property HomeSession session
    required property url screen
    property bool rightToLeft: false
    readonly property MacModals modals: MacModals {}
    readonly property Item section: loader.item

    width: 1099
    height: 800
    LayoutMirroring.enabled: rightToLeft
    LayoutMirroring.childrenInherit: true

    Rectangle {
        anchors.fill: parent
        color: MacTheme.white
    }
    Loader {
        id: loader
        objectName: "shellSection"
        anchors.fill: parent
        Component.onCompleted: setSource(harness.screen, {
            "session": harness.session,
            "modals": harness.modals
        })
    }
    MacModalLayer {
        objectName: "modalLayer"
        anchors.fill: parent
        z: 1
        modals: harness.modals
    }
}
