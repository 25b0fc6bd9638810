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

    Menu {
        id: menu
        objectName: "welcomeLanguageMenu"
        Instantiator {
            model: WelcomeLanguageMenu.languages
            delegate: MenuItem {
                required property language modelData
                text: modelData.native
                font: Design.manrope(14, Font.Medium)
                onTriggered: holder.button.app.choosingLanguage = modelData.code
            }
            onObjectAdded: (index, object) => menu.insertItem(index, object)
            onObjectRemoved: (index, object) => menu.removeItem(object)
        }
    }
}
