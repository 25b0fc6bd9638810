import QtQuick
import QtQuick.Controls

// The account menu's interface-language row: the languages by their own
// names, opening on the account's current one. Only a change is saved.
Column {
    id: row

    // The account's interface-language code when the row was shown.
    property string current
    // The languages offered: [{ code, native }] in catalog order.
    property var languages: []
    // Where a change goes: `choose(code)` (saved one at a time).
    property var saves
    readonly property ShellTheme theme: ShellTheme {}

    width: parent ? parent.width : 268
    spacing: 0

    Rectangle {
        width: row.width
        height: 1
        color: row.theme.divider
    }
    Item {
        width: row.width
        height: 42
        Row {
            anchors.left: parent.left
            anchors.verticalCenter: parent.verticalCenter
            spacing: 10
            ShellIcon {
                anchors.verticalCenter: parent.verticalCenter
                name: "language"
                size: 14
                color: row.theme.muted
            }
            Text {
                anchors.verticalCenter: parent.verticalCenter
                text: qsTranslate("Mac", "Interface language")
                font.family: row.theme.family
                font.pixelSize: 14
                color: row.theme.ink
            }
        }
        ComboBox {
            id: picker
            objectName: "languagePicker"
            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
            implicitWidth: 120
            model: row.languages
            textRole: "native"
            valueRole: "code"
            font.family: row.theme.family
            font.pixelSize: 13
            Component.onCompleted: currentIndex = indexOfValue(row.current)
            // Only a choice the person makes counts, not the opening value.
            onActivated: {
                if (currentValue === row.current)
                    return;
                row.current = currentValue;
                if (row.saves)
                    row.saves.choose(currentValue);
            }
        }
    }
}
