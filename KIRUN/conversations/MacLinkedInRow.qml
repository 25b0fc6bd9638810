import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Kirun.Design

// The entry to the user's imported LinkedIn contacts.
AbstractButton {
    id: row
    Accessible.onPressAction: if (row.enabled) row.clicked()

    property bool chosen: false

    hoverEnabled: true
    padding: 10
    Accessible.name: qsTranslate("LinkedIn", "My LinkedIn contacts")

    background: Rectangle {
        radius: 14
        color: row.chosen ? MacTheme.selection : row.hovered ? MacTheme.paper : "transparent"
        FocusRing { control: row; anchors.margins: 2; cornerRadius: 12 }
    }
    contentItem: RowLayout {
        spacing: 12
        Rectangle {
            implicitWidth: 40
            implicitHeight: 40
            radius: 20
            color: Qt.rgba(10 / 255, 102 / 255, 194 / 255, 1)
            SymbolIcon {
                anchors.centerIn: parent
                name: "person.2.fill"
                size: 15
                weight: Font.DemiBold
                color: "#ffffff"
            }
        }
        ColumnLayout {
            Layout.fillWidth: true
            spacing: 2
            ManropeText {
                text: qsTranslate("LinkedIn", "My LinkedIn contacts")
                size: 14
                weight: Font.DemiBold
                color: MacTheme.ink
            }
            ManropeText {
                Layout.fillWidth: true
                text: qsTranslate("LinkedIn", "Keep your network in KIRUN: free, only you see it")
                size: 12
                color: MacTheme.muted
                elide: Text.ElideRight
            }
        }
    }
}
