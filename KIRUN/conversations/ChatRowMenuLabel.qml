import QtQuick
import Kirun.Design

// What one item of a conversation's menu draws: a thin divider, or a symbol
// and its label, red for the destructive items.
Item {
    id: label

    property bool divider: false
    property bool destructive: false
    property string symbol
    property string text

    implicitHeight: divider ? 9 : 34
    implicitWidth: row.implicitWidth + 16

    Rectangle {
        visible: label.divider
        anchors.verticalCenter: parent.verticalCenter
        width: parent.width
        height: 1
        color: MacTheme.divider
    }
    Row {
        id: row
        visible: !label.divider
        anchors.verticalCenter: parent.verticalCenter
        spacing: 10
        SymbolIcon {
            anchors.verticalCenter: parent.verticalCenter
            name: label.symbol
            size: 14
            color: label.destructive ? Theme.danger : MacTheme.ink
        }
        ManropeText {
            anchors.verticalCenter: parent.verticalCenter
            text: label.text
            size: 14
            weight: Font.Medium
            color: label.destructive ? Theme.danger : MacTheme.ink
        }
    }
}
