import QtQuick
import Kirun.Design

// The account popover's content: who is signed in, Settings, the interface
// language and Sign out.
Column {
    id: menu

    // The signed-in account ({ name, email, photoUrl, uiLang }) or null.
    property var user
    property var languages: []
    property var saves

    signal settingsChosen
    signal signOutChosen

    width: 300 - 32
    spacing: 4

    Row {
        spacing: 12
        bottomPadding: 10
        Avatar {
            anchors.verticalCenter: parent.verticalCenter
            size: 40
            name: menu.user ? menu.user.name || "" : ""
            photoUrl: menu.user ? menu.user.photoUrl || "" : ""
        }
        Column {
            anchors.verticalCenter: parent.verticalCenter
            spacing: 1
            width: menu.width - 52
            ManropeText {
                objectName: "accountName"
                width: parent.width
                text: menu.user ? menu.user.name || "" : ""
                size: 17
                weight: Font.DemiBold
                color: MacTheme.ink
                elide: Text.ElideRight
                maximumLineCount: 1
            }
            ManropeText {
                width: parent.width
                text: menu.user ? menu.user.email || "" : ""
                size: 12
                color: MacTheme.muted
                elide: Text.ElideRight
                maximumLineCount: 1
            }
        }
    }
    MacMenuItem {
        objectName: "settingsItem"
        title: qsTranslate("Mac", "Settings")
        onTapped: menu.settingsChosen()
    }
    MacInterfaceLanguage {
        current: menu.user ? menu.user.uiLang || "" : ""
        languages: menu.languages
        saves: menu.saves
    }
    MacMenuItem {
        objectName: "signOutItem"
        title: qsTranslate("Mac", "Sign out")
        quiet: true
        onTapped: menu.signOutChosen()
    }
}
