import QtQuick
import QtQuick.Layouts
import Kirun.Design

// Above the composer while a note is edited: what is being edited, and a way
// out.
Rectangle {
    id: bar

    property string text

    signal cancelled

    implicitHeight: Math.max(46, row.implicitHeight + 12)
    radius: 23
    color: Theme.white
    border.width: 1
    border.color: Theme.line

    RowLayout {
        id: row
        anchors.fill: parent
        anchors.leftMargin: 14
        anchors.rightMargin: 8
        spacing: 10
        SymbolIcon {
            name: "pencil"
            size: 14
            weight: Font.DemiBold
            color: Theme.ink
        }
        ColumnLayout {
            Layout.fillWidth: true
            spacing: 1
            ManropeText {
                text: qsTranslate("People", "Editing a message")
                size: 12
                weight: Font.DemiBold
                color: Theme.ink
            }
            ManropeText {
                objectName: "editingText"
                Layout.fillWidth: true
                text: bar.text
                size: 12
                color: Theme.muted
                elide: Text.ElideRight
                maximumLineCount: 1
            }
        }
        MacRoundButton {
            objectName: "cancelEditing"
            symbol: "xmark"
            label: qsTranslate("People", "Cancel")
            onClicked: bar.cancelled()
        }
    }
}
