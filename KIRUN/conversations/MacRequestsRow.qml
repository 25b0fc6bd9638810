import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Kirun.Design

// The entry to the pending message requests, with their count in an orange
// capsule. It highlights only while chosen, never on hover.
AbstractButton {
    id: row
    Accessible.onPressAction: if (row.enabled) row.clicked()

    property int count: 0
    property bool chosen: false

    padding: 10
    Accessible.name: qsTranslate("Mac", "Requests")

    background: Rectangle {
        radius: 14
        color: row.chosen ? MacTheme.selection : "transparent"
        FocusRing { control: row; anchors.margins: 2; cornerRadius: 12 }
    }
    contentItem: RowLayout {
        spacing: 12
        Rectangle {
            implicitWidth: 40
            implicitHeight: 40
            radius: 20
            color: MacTheme.fill
            SymbolIcon {
                anchors.centerIn: parent
                name: "tray"
                size: 15
                color: MacTheme.ink
            }
        }
        ManropeText {
            text: qsTranslate("Mac", "Requests")
            size: 14
            weight: Font.DemiBold
            color: MacTheme.ink
        }
        Item { Layout.fillWidth: true }
        TextCapsule {
            objectName: "requestsCount"
            minimumWidth: 20
            implicitHeight: 20
            radius: 10
            sidePadding: 8
            color: MacTheme.accent
            text: String(row.count)
            textSize: 12
            textWeight: Font.Bold
            textColor: "#ffffff"
        }
    }
}
