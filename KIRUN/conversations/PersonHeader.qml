pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Kirun.Design
import Kirun.Conversations

// The top of a conversation: the person's title, "Schedule a call" for an
// account holder when planned calls are at hand, and the round menu with
// the chat's own items and, for an account holder, "Report" and "Block".
Rectangle {
    id: header

    required property PersonViewState chat

    signal scheduleAsked

    implicitHeight: Math.max(64, row.implicitHeight + 24)
    color: MacTheme.white

    RowLayout {
        id: row
        anchors.fill: parent
        anchors.leftMargin: 20
        anchors.rightMargin: 20
        spacing: 12
        PersonTitle {
            objectName: "personTitle"
            Layout.fillWidth: true
            person: header.chat.person
        }
        MacPill {
            objectName: "headerScheduleCall"
            visible: header.chat.hasCalls && header.chat.hasAccount
            ghost: true
            small: true
            text: qsTranslate("Default", "Schedule a call")
            onClicked: header.scheduleAsked()
        }
        Rectangle {
            objectName: "headerMenuButton"
            implicitWidth: 40
            implicitHeight: 40
            radius: 20
            color: MacTheme.selection
            SymbolIcon {
                anchors.centerIn: parent
                name: "ellipsis"
                size: 14
                weight: Font.Bold
                color: MacTheme.ink
            }
            TapHandler {
                onTapped: menu.popup()
            }
            Accessible.role: Accessible.ButtonMenu
            Accessible.name: qsTranslate("People", "More")
            Accessible.onPressAction: menu.popup()
        }
    }

    // The chat's own items and, for an account holder, "Report" and "Block";
    // made from a list, as a hidden menu item would still take its place.
    Menu {
        id: menu
        objectName: "headerMenu"
        font: Design.manrope(14, Font.Medium)

        Instantiator {
            model: header.chat.hasAccount ? ["archive", "delete", "divider", "report", "block"] : ["remove"]
            delegate: MenuItem {
                required property string modelData
                objectName: "header-" + modelData
                Accessible.onPressAction: if (enabled) clicked()
                text: {
                    switch (modelData) {
                    case "archive":
                        return header.chat.archived ? qsTranslate("People", "Unarchive")
                                                    : qsTranslate("People", "Archive")
                    case "delete":
                        return qsTranslate("People", "Delete chat")
                    case "remove":
                        return qsTranslate("People", "Remove from the list")
                    case "report":
                        return qsTranslate("Default", "Report")
                    case "block":
                        return qsTranslate("Default", "Block")
                    }
                    return ""
                }
                enabled: modelData !== "divider"
                height: modelData === "divider" ? 9 : implicitHeight
                onTriggered: {
                    switch (modelData) {
                    case "archive":
                        header.chat.setArchived(!header.chat.archived)
                        break
                    case "delete":
                    case "remove":
                        header.chat.askDeleteChat()
                        break
                    case "report":
                        header.chat.report()
                        break
                    case "block":
                        header.chat.askBlock()
                        break
                    }
                }
            }
            onObjectAdded: (index, object) => menu.insertItem(index, object)
            onObjectRemoved: (index, object) => menu.removeItem(object)
        }
    }
}
