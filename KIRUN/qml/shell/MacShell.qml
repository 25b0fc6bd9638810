pragma ComponentBehavior: Bound

import QtQuick
import Kirun
import Kirun.Design

// The signed-in window's content: the rail, a 1-pt divider and the selected
// section, which fills the rest. The shell owns the window's modal presenter:
// a card opened from any section covers the whole window, rail included.
Rectangle {
    id: shell

    required property HomeSession session
    required property ShellAccount account
    required property ShellLanguage language
    readonly property alias rail: rail
    // The window's one in-window modal presenter, new and empty with each shell.
    readonly property MacModals modals: MacModals {}

    signal signOutChosen

    color: MacTheme.white

    MacRail {
        id: rail
        anchors.top: parent.top
        anchors.bottom: parent.bottom
        anchors.left: parent.left
        tab: shell.session.tab
        account: shell.account
        language: shell.language
        onTabChosen: tab => shell.session.tab = tab
        onSignOutChosen: shell.signOutChosen()
    }
    Rectangle {
        id: divider
        anchors.top: parent.top
        anchors.bottom: parent.bottom
        anchors.left: rail.right
        width: 1
        color: MacTheme.divider
    }
    // The selected section's screen, made with its two dependencies.
    Loader {
        id: section
        objectName: "shellSection"
        readonly property url screen: HomeSectionList.screen(shell.session.tab)
        anchors.top: parent.top
        anchors.bottom: parent.bottom
        anchors.left: divider.right
        anchors.right: parent.right
        onScreenChanged: show()
        Component.onCompleted: show()

        function show() {
            if (String(screen) === "")
                setSource("");
            else
                setSource(screen, {
                    "session": shell.session,
                    "modals": shell.modals
                });
        }
    }
    // A section without a screen yet shows its title.
    SectionPlaceholder {
        anchors.fill: section
        visible: String(section.screen) === ""
        title: rail.selectedTitle
    }

    MacModalLayer {
        objectName: "shellModalLayer"
        anchors.fill: parent
        z: 1
        modals: shell.modals
    }
    FocusFollower {
        anchors.fill: parent
        z: 2
    }
}
