pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls.Basic
import Kirun.Design
import Kirun.Welcome

// The welcome header's menu of the twelve interface languages by their own
// names, opened under its button. A choice only sets the root model's
// choosingLanguage.
Item {
    id: holder

    required property MacWelcomeLanguage button

    Connections {
        target: holder.button
        function onMenuRequested() {
            menu.popup(0, holder.button.height + 4);
        }
    }

    // A rounded card of rows, as the app's other cards, not the style's
    // square box with its hairline frame.
    Menu {
        id: menu
        objectName: "welcomeLanguageMenu"
        padding: 6
        // Kept inside the window, under a button at its edge.
        margins: 12
        background: Rectangle {
            implicitWidth: 220
            radius: 14
            color: MacTheme.white
            border.color: MacTheme.line
        }
        Instantiator {
            model: WelcomeLanguageMenu.languages
            delegate: MenuItem {
                id: row
                Accessible.onPressAction: if (row.enabled) row.clicked()
                required property language modelData
                text: modelData.native
                font: Design.manrope(14, Font.Medium)
                leftPadding: 12
                rightPadding: 12
                background: Rectangle {
                    implicitHeight: 36
                    radius: 9
                    color: row.down ? MacTheme.pressed : row.highlighted ? MacTheme.selection : "transparent"
                }
                onTriggered: holder.button.app.choosingLanguage = modelData.code
            }
            onObjectAdded: (index, object) => menu.insertItem(index, object)
            onObjectRemoved: (index, object) => menu.removeItem(object)
        }
    }
}
