import QtQuick
import Kirun.Design

// The signed-in window's content: the rail, a 1-pt divider and the selected
// section, which fills the rest. The shell owns the window's modal presenter:
// a card opened from any section covers the whole window, rail included.
Rectangle {
    id: shell

    property string tab: "calls"
    property var user
    property var languages: []
    property var saves
    // Section views by tab; a section missing here shows a plain placeholder.
    property var sections: ({})
    readonly property alias rail: rail
    // The window's one in-window modal presenter, new and empty with each shell.
    readonly property MacModals modals: MacModals {}

    signal tabChosen(string tab)
    signal signOutChosen

    color: MacTheme.white

    MacRail {
        id: rail
        anchors.top: parent.top
        anchors.bottom: parent.bottom
        anchors.left: parent.left
        tab: shell.tab
        user: shell.user
        languages: shell.languages
        saves: shell.saves
        onTabChosen: tab => shell.tabChosen(tab)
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
    Loader {
        id: section
        objectName: "shellSection"
        anchors.top: parent.top
        anchors.bottom: parent.bottom
        anchors.left: divider.right
        anchors.right: parent.right
        sourceComponent: shell.sections[shell.tab] || placeholder
        // A section that declares `property MacModals macModals` gets the
        // shell's presenter.
        onLoaded: {
            if ("macModals" in item)
                item.macModals = shell.modals;
        }
    }
    Component {
        id: placeholder
        SectionPlaceholder {
            title: {
                for (const entry of rail.items) {
                    if (entry.tab === shell.tab)
                        return entry.title;
                }
                return "";
            }
        }
    }

    MacModalLayer {
        objectName: "shellModalLayer"
        anchors.fill: parent
        z: 1
        modals: shell.modals
    }
}
