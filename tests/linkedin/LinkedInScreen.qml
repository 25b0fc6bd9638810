import QtQuick
import Kirun.Design
import Kirun.LinkedIn

// The LinkedIn contacts screen in a pane-sized frame with the window's modal
// layer, for the tests that drive it and the review pictures. `written`
// holds the name of the last person "Write" handed on.
Rectangle {
    id: root

    property QtObject app: null
    property bool rightToLeft: false
    property string written: ""
    readonly property alias view: view
    readonly property MacModals modals: MacModals {}

    LayoutMirroring.enabled: rightToLeft
    LayoutMirroring.childrenInherit: true
    width: 660
    height: 760
    color: MacTheme.white

    LinkedInContactsView {
        id: view
        anchors.fill: parent
        app: root.app
        modals: root.modals
        onWrite: person => root.written = person.name
    }
    MacModalLayer {
        objectName: "modalLayer"
        anchors.fill: parent
        z: 1
        modals: root.modals
    }
}
