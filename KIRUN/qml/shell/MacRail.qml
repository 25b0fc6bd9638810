pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls
import Kirun
import Kirun.Design

// The navigation rail on the leading side: the logo, the sections of the
// app's section list and the account avatar that opens the account popover.
Rectangle {
    id: rail

    // The selected section (a HomeTab).
    property int tab: HomeTab.Calls
    required property ShellAccount account
    required property ShellLanguage language
    readonly property bool menuOpen: popover.opened
    // The title of the selected section, as the rail shows it.
    property string selectedTitle

    signal tabChosen(int tab)
    signal signOutChosen

    implicitWidth: 80
    width: 80
    color: MacTheme.white

    function openMenu() {
        popover.open();
    }


    // The logo: a click goes back to Calls at once.
    Item {
        id: logo
        objectName: "railLogo"
        Accessible.role: Accessible.Button
        Accessible.name: "KIRUN"
        Accessible.description: qsTranslate("Mac", "Calls")
        Accessible.onPressAction: rail.tabChosen(HomeTab.Calls)
        anchors.top: parent.top
        anchors.topMargin: 42
        anchors.horizontalCenter: parent.horizontalCenter
        width: 34
        height: 34
        Rectangle {
            anchors.fill: parent
            radius: 10
            color: MacTheme.ink
            ManropeText {
                anchors.centerIn: parent
                text: "K"
                size: 20
                weight: Font.ExtraBold
                color: MacTheme.white
            }
        }
        MouseArea {
            anchors.fill: parent
            onClicked: rail.tabChosen(HomeTab.Calls)
        }
        activeFocusOnTab: true
        Keys.onSpacePressed: rail.tabChosen(HomeTab.Calls)
        Keys.onReturnPressed: rail.tabChosen(HomeTab.Calls)
        Keys.onEnterPressed: rail.tabChosen(HomeTab.Calls)
        ItemFocusRing { target: logo; cornerRadius: 10 }
    }

    // The selection tile: one highlight that slides to the chosen entry.
    Rectangle {
        id: highlight
        readonly property Item target: itemColumn.itemFor(rail.tab)
        visible: target !== null
        x: itemColumn.x + (target ? target.x : 0)
        y: itemColumn.y + (target ? target.y : 0)
        width: 64
        height: target ? target.height : 52
        radius: 14
        color: MacTheme.selection
        Behavior on y {
            SpringAnimation {
                spring: 4
                damping: 0.4
                epsilon: 0.25
            }
        }
    }

    Column {
        id: itemColumn
        anchors.top: logo.bottom
        anchors.topMargin: 14
        anchors.horizontalCenter: parent.horizontalCenter
        spacing: 4

        // The arrow keys move between the sections, as in a tab row.
        function focusNext(from: Item, step: int) {
            let at = 0;
            while (at < repeater.count && repeater.itemAt(at) !== from)
                ++at;
            const next = repeater.itemAt(at + step);
            if (next)
                next.forceActiveFocus(Qt.TabFocusReason);
        }

        function itemFor(tab: int): Item {
            for (let i = 0; i < repeater.count; ++i) {
                const entry = repeater.itemAt(i);
                if (entry && entry.tab === tab)
                    return entry;
            }
            return null;
        }

        Repeater {
            id: repeater
            model: HomeSectionList
            delegate: Item {
                id: entry
                required property int tab
                required property string name
                required property string title
                required property string symbol
                readonly property bool selected: rail.tab === tab
                objectName: "railItem_" + name
                Accessible.role: Accessible.PageTab
                Accessible.name: entry.title
                Accessible.selectable: true
                Accessible.selected: entry.selected
                Accessible.onPressAction: if (!entry.selected)
                    rail.tabChosen(entry.tab)

                Binding {
                    target: rail
                    property: "selectedTitle"
                    value: entry.title
                    when: entry.selected
                }
                width: 64
                height: Math.max(52, label.implicitHeight + 14)

                Column {
                    id: label
                    anchors.centerIn: parent
                    width: 60
                    spacing: 3
                    SymbolIcon {
                        anchors.horizontalCenter: parent.horizontalCenter
                        name: entry.symbol
                        size: 18
                        color: entry.selected ? MacTheme.ink : MacTheme.muted
                    }
                    ManropeText {
                        width: parent.width
                        horizontalAlignment: Text.AlignHCenter
                        text: entry.title
                        size: 11
                        weight: entry.selected ? Font.DemiBold : Font.Medium
                        color: entry.selected ? MacTheme.ink : MacTheme.muted
                        // Long titles shrink a little rather than break
                        // inside a word.
                        wrapMode: Text.WordWrap
                        maximumLineCount: 2
                        fontSizeMode: Text.HorizontalFit
                        minimumPixelSize: 9
                    }
                }
                MouseArea {
                    anchors.fill: parent
                    cursorShape: Qt.PointingHandCursor
                    onClicked: if (!entry.selected)
                        rail.tabChosen(entry.tab)
                }
                activeFocusOnTab: true
                Keys.onUpPressed: itemColumn.focusNext(entry, -1)
                Keys.onDownPressed: itemColumn.focusNext(entry, 1)
                Keys.onSpacePressed: rail.tabChosen(entry.tab)
                Keys.onReturnPressed: rail.tabChosen(entry.tab)
                Keys.onEnterPressed: rail.tabChosen(entry.tab)
                ItemFocusRing { target: entry; anchors.margins: 0; cornerRadius: 14 }
            }
        }
    }

    // The account avatar with its ring: shown while the popover is open or
    // Settings is the section.
    Item {
        id: avatarButton
        objectName: "railAvatar"
        Accessible.role: Accessible.ButtonMenu
        Accessible.name: qsTranslate("Mac", "Account")
        Accessible.description: rail.account.name
        Accessible.onPressAction: popover.opened ? popover.close() : popover.open()
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 16
        anchors.horizontalCenter: parent.horizontalCenter
        width: 38
        height: 38
        Avatar {
            anchors.centerIn: parent
            size: 34
            name: rail.account.name
            photoUrl: rail.account.photoUrl
        }
        Rectangle {
            objectName: "avatarRing"
            anchors.fill: parent
            radius: width / 2
            color: "transparent"
            border.width: 2
            border.color: popover.opened || rail.tab === HomeTab.Profile ? MacTheme.ink : "transparent"
        }
        MouseArea {
            anchors.fill: parent
            cursorShape: Qt.PointingHandCursor
            onClicked: popover.opened ? popover.close() : popover.open()
        }
        activeFocusOnTab: true
        Keys.onSpacePressed: popover.open()
        Keys.onReturnPressed: popover.open()
        Keys.onEnterPressed: popover.open()
        ItemFocusRing { target: avatarButton }

        Popup {
            id: popover
            objectName: "accountPopover"
            // On the trailing side of the avatar, its foot level with it.
            x: rail.LayoutMirroring.enabled ? -width - 10 : avatarButton.width + 10
            y: avatarButton.height - height + 6
            padding: 16
            // Margins keep the popover inside the window wherever the rail puts it.
            margins: 8
            modal: false
            focus: true
            closePolicy: Popup.CloseOnEscape | Popup.CloseOnPressOutsideParent
            // Opened from the keys, the menu gives the focus back to the avatar.
            property bool keyed: false
            onAboutToShow: keyed = avatarButton.activeFocus
            onClosed: if (keyed)
                avatarButton.forceActiveFocus(Qt.TabFocusReason)
            background: Rectangle {
                color: MacTheme.white
                radius: 14
                border.color: MacTheme.divider
                border.width: 1
                Rectangle {
                    z: -1
                    anchors.fill: parent
                    anchors.margins: -1
                    anchors.topMargin: 2
                    radius: 15
                    color: Qt.rgba(0, 0, 0, 0.06)
                }
            }
            contentItem: MacAccountMenu {
                // A popup lives in the window's overlay, outside the rail's
                // mirroring: it takes the rail's direction itself.
                LayoutMirroring.enabled: rail.LayoutMirroring.enabled
                LayoutMirroring.childrenInherit: true
                account: rail.account
                language: rail.language
                onSettingsChosen: {
                    rail.tabChosen(HomeTab.Profile);
                    popover.close();
                }
                onSignOutChosen: {
                    popover.close();
                    rail.signOutChosen();
                }
            }
        }
    }
}
