import QtQuick
import Kirun.Design

// The small orange mark of a planned call with the row's person: a calendar
// symbol and when the call starts.
Rectangle {
    id: mark

    property string label

    implicitWidth: row.implicitWidth + 14
    implicitHeight: 20
    radius: 10
    color: Qt.rgba(Theme.accent.r, Theme.accent.g, Theme.accent.b, 0.12)

    Row {
        id: row
        anchors.centerIn: parent
        spacing: 4
        SymbolIcon {
            anchors.verticalCenter: parent.verticalCenter
            name: "calendar"
            size: 11
            weight: Font.Bold
            color: Theme.accentDeep
        }
        ManropeText {
            objectName: "plannedLabel"
            anchors.verticalCenter: parent.verticalCenter
            text: mark.label
            size: 11
            weight: Font.Bold
            color: Theme.accentDeep
        }
    }
}
