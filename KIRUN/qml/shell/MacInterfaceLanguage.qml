import QtQuick
import QtQuick.Controls
import Kirun
import Kirun.Design

// The account menu's interface-language row: the languages by their own
// names, opening on the account's current one. Only a change is saved.
Column {
    id: row

    // The account's interface-language code when the row was shown.
    property string current
    // Offers its languages and saves a change (one save at a time).
    required property ShellLanguage language

    width: parent ? parent.width : 268
    spacing: 0

    Rectangle {
        width: row.width
        height: 1
        color: MacTheme.divider
    }
    Item {
        width: row.width
        height: 42
        Row {
            anchors.left: parent.left
            anchors.verticalCenter: parent.verticalCenter
            spacing: 8
            // A touch under the text's size: the label and the picker share
            // the popover's narrow width.
            SymbolIcon {
                anchors.verticalCenter: parent.verticalCenter
                name: "globe"
                size: 12
                color: MacTheme.muted
            }
            ManropeText {
                anchors.verticalCenter: parent.verticalCenter
                text: qsTranslate("Mac", "Interface language")
                size: 14
                color: MacTheme.ink
            }
        }
        ComboBox {
            id: picker
            objectName: "languagePicker"
            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
            implicitWidth: 120
            model: row.language.interfaceLanguages
            textRole: "native"
            valueRole: "code"
            font: Design.manrope(12, Font.Normal)
            // The languages are a list of values, not of roles: the style's
            // row would look for a "native" role and draw nothing.
            delegate: ItemDelegate {
                required property language modelData
                objectName: "languageOption_" + modelData.code
                Accessible.onPressAction: if (enabled) clicked()
                width: ListView.view.width
                text: modelData.native
                font: Design.manrope(12, Font.Normal)
                highlighted: ListView.isCurrentItem
            }
            // Follows the account's language, also when it changes elsewhere
            // while the menu exists.
            currentIndex: row.language.indexOf(row.current)
            // Only a choice the person makes counts, not the opening value.
            onActivated: {
                if (currentValue === row.current)
                    return;
                row.current = currentValue;
                row.language.save(currentValue);
            }
        }
    }
}
