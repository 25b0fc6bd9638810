pragma ComponentBehavior: Bound

import QtQuick
import Kirun.Design
import Kirun.Welcome

// The header's language menu: the twelve interface languages by their own
// names. A choice only sets the root model's choosingLanguage; the root view
// makes it the interface language, and the label then names the one in effect.
Item {
    id: language

    required property var app

    implicitWidth: label.implicitWidth + 28
    implicitHeight: 36

    Rectangle {
        anchors.fill: parent
        radius: height / 2
        color: Qt.rgba(1, 1, 1, 0.8)
        border.width: 1
        border.color: MacTheme.line
    }
    Row {
        id: label
        anchors.centerIn: parent
        spacing: 8
        SymbolIcon {
            anchors.verticalCenter: parent.verticalCenter
            name: "globe"
            size: 14
            color: MacTheme.ink
        }
        ManropeText {
            objectName: "welcomeLanguageLabel"
            anchors.verticalCenter: parent.verticalCenter
            text: WelcomeLanguageMenu.label(Interface.localeID)
            size: 14
            weight: Font.Medium
            color: MacTheme.ink
        }
        SymbolIcon {
            anchors.verticalCenter: parent.verticalCenter
            name: "chevron.down"
            size: 10
            color: MacTheme.ink
        }
    }
    MouseArea {
        anchors.fill: parent
        cursorShape: Qt.PointingHandCursor
        onClicked: language.openMenu()
    }
    Accessible.role: Accessible.ButtonMenu
    Accessible.name: WelcomeLanguageMenu.label(Interface.localeID)
    Accessible.onPressAction: language.openMenu()

    function openMenu() {
        if (menu.status === Loader.Null)
            menu.setSource(Qt.resolvedUrl("MacWelcomeLanguageMenu.qml"), {
                "button": language
            });
        language.menuRequested();
    }

    // Opens the menu under the button.
    signal menuRequested

    // The menu and its twelve items are made on its first opening: the
    // welcome screen's first frame does not draw them, nor needs the Qt Quick
    // Controls they are made of.
    Loader {
        id: menu
        anchors.fill: parent
    }
}
