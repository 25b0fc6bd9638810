import QtQuick
import Kirun.Design

// A button's label: a symbol before its title, centred, semibold 14.
Item {
    id: label

    property string symbol
    property string text
    property color color: Theme.ink

    implicitWidth: row.implicitWidth
    implicitHeight: row.implicitHeight

    Row {
        id: row
        anchors.centerIn: parent
        spacing: 6
        SymbolIcon {
            anchors.verticalCenter: parent.verticalCenter
            name: label.symbol
            size: 14
            color: label.color
        }
        ManropeText {
            anchors.verticalCenter: parent.verticalCenter
            text: label.text
            size: 14
            weight: Font.DemiBold
            color: label.color
        }
    }
}
