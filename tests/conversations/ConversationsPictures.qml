import QtQuick
import Kirun.Design
import Kirun.Conversations

// The conversations screen in a window-sized frame with the window's modal
// layer, for the tests that drive it and the review pictures.
Rectangle {
    id: root

    property QtObject people
    property QtObject requests
    property QtObject calls
    property bool rightToLeft: false
    readonly property alias screen: screen
    readonly property MacModals modals: MacModals {}

    LayoutMirroring.enabled: rightToLeft
    LayoutMirroring.childrenInherit: true
    width: 1000
    height: 720
    color: MacTheme.white

    ConversationsScreen {
        id: screen
        anchors.fill: parent
        people: root.people
        requests: root.requests
        calls: root.calls
        modals: root.modals
    }
    MacModalLayer {
        objectName: "modalLayer"
        anchors.fill: parent
        z: 1
        modals: root.modals
    }
}
