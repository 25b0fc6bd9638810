import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Kirun.Design

// A title, its note and a switch; a flip reports the new value (the card
// writes it and saves).
RowLayout {
    id: row

    property string title
    property string note
    property bool on
    signal flipped(bool on)

    spacing: 8

    ColumnLayout {
        Layout.fillWidth: true
        spacing: 4
        ManropeText {
            Layout.fillWidth: true
            text: row.title
            size: 14
            weight: Font.Medium
            color: MacTheme.ink
            wrapMode: Text.Wrap
        }
        ManropeText {
            Layout.fillWidth: true
            text: row.note
            size: 12
            color: MacTheme.muted
            wrapMode: Text.Wrap
        }
    }
    Switch {
        id: toggle
        objectName: "toggle"
        Accessible.onPressAction: if (toggle.enabled) { toggle.toggle(); toggle.clicked() }
        Accessible.onToggleAction: if (toggle.enabled) { toggle.toggle(); toggle.clicked() }
        Accessible.name: row.title
        Accessible.description: row.note
        checked: row.on
        onToggled: row.flipped(checked)
    }
}
