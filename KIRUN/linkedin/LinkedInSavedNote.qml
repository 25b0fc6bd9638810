import QtQuick
import QtQuick.Layouts
import Kirun.Design

// The note above the list: how many contacts are saved, how many only KIRUN
// still knows in full after the last import, and that only the user sees them.
Rectangle {
    id: note

    property int total
    // The last import's `kept`; 0 without an import made here.
    property int kept

    implicitHeight: column.implicitHeight + 32
    radius: 20
    color: Theme.white

    ColumnLayout {
        id: column
        x: 16
        y: 16
        width: note.width - 32
        spacing: 4
        RowLayout {
            Layout.fillWidth: true
            spacing: 6
            SymbolIcon {
                name: "checkmark.seal.fill"
                size: 15
                color: Theme.ink
            }
            ManropeText {
                objectName: "savedTotal"
                Layout.fillWidth: true
                horizontalAlignment: Text.AlignLeft
                text: qsTranslate("LinkedIn", "Saved in KIRUN: %n", "", note.total)
                size: 15
                weight: Font.DemiBold
                color: Theme.ink
                wrapMode: Text.Wrap
            }
        }
        ManropeText {
            objectName: "keptLine"
            Layout.fillWidth: true
            horizontalAlignment: Text.AlignLeft
            visible: note.kept >= 1
            text: qsTranslate("LinkedIn", "For %n of them only KIRUN still has the company, position or email.", "", note.kept)
            size: 13
            color: Theme.muted
            wrapMode: Text.Wrap
        }
        ManropeText {
            Layout.fillWidth: true
            horizontalAlignment: Text.AlignLeft
            text: qsTranslate("LinkedIn", "Only you see this list. LinkedIn's export stops including company, position and email from 1 December 2026.")
            size: 12
            color: Theme.muted
            wrapMode: Text.Wrap
        }
    }
}
