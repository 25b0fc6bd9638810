import QtQuick
import Kirun
import Kirun.Design

// The account popover's content: who is signed in, Settings, the interface
// language and Sign out.
Column {
    id: menu

    required property ShellAccount account
    required property ShellLanguage language

    signal settingsChosen
    signal signOutChosen

    // Wherever the focus went inside the menu while it was last open (a
    // screen reader presses what it likes), it opens on its first entry.
    onVisibleChanged: if (visible)
        firstEntry.forceActiveFocus(Qt.TabFocusReason)

    width: 300 - 32
    spacing: 4

    Row {
        spacing: 12
        bottomPadding: 10
        Avatar {
            objectName: "accountAvatar"
            anchors.verticalCenter: parent.verticalCenter
            size: 40
            name: menu.account.name
            photoUrl: menu.account.photoUrl
        }
        Column {
            anchors.verticalCenter: parent.verticalCenter
            spacing: 1
            width: menu.width - 52
            ManropeText {
                objectName: "accountName"
                width: parent.width
                text: menu.account.name
                size: 17
                weight: Font.DemiBold
                color: MacTheme.ink
                // Leading-aligned in either direction, whatever the script.
                horizontalAlignment: Text.AlignLeft
                elide: Text.ElideRight
                maximumLineCount: 1
            }
            ManropeText {
                width: parent.width
                text: menu.account.email
                size: 12
                color: MacTheme.muted
                // Leading-aligned in either direction, whatever the script.
                horizontalAlignment: Text.AlignLeft
                elide: Text.ElideRight
                maximumLineCount: 1
            }
        }
    }
    MacMenuItem {
        id: firstEntry
        objectName: "settingsItem"
        // The menu opens with the focus on its first entry.
        focus: true
        title: qsTranslate("Mac", "Settings")
        onTapped: menu.settingsChosen()
    }
    MacInterfaceLanguage {
        current: menu.account.uiLang
        language: menu.language
    }
    MacMenuItem {
        objectName: "signOutItem"
        title: qsTranslate("Mac", "Sign out")
        quiet: true
        onTapped: menu.signOutChosen()
    }
}
