import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Kirun.Design

// One clickable folder row: a symbol in a light circle, the title, and the
// count in a grey capsule when there is one (-1: none).
AbstractButton {
    id: row
    Accessible.onPressAction: if (row.enabled) row.clicked()

    property string symbol
    property string title
    property int count: -1

    leftPadding: 12
    rightPadding: 14
    topPadding: 8
    bottomPadding: 8
    Accessible.name: title

    background: GlassSurface {
        radius: 20
        FocusRing { control: row; anchors.margins: 2; cornerRadius: 18 }
    }
    contentItem: RowLayout {
        spacing: 12
        Rectangle {
            implicitWidth: 40
            implicitHeight: 40
            radius: 20
            color: Qt.rgba(Theme.ink.r, Theme.ink.g, Theme.ink.b, 0.05)
            SymbolIcon {
                anchors.centerIn: parent
                name: row.symbol
                size: 15
                weight: Font.Medium
                color: Theme.ink
            }
        }
        ManropeText {
            Layout.fillWidth: true
            text: row.title
            size: 14
            weight: Font.DemiBold
            color: Theme.ink
            elide: Text.ElideRight
        }
        TextCapsule {
            visible: row.count >= 0
            implicitHeight: 22
            radius: 11
            sidePadding: 8
            color: Qt.rgba(Theme.ink.r, Theme.ink.g, Theme.ink.b, 0.06)
            text: String(row.count)
            textSize: 12
            textWeight: Font.Bold
            textColor: Theme.muted
        }
    }
}
