import QtQuick
import QtQuick.Layouts
import Kirun.Design

// The confirmation before every imported contact is deleted.
Item {
    id: card

    signal confirmed
    signal cancelled

    implicitWidth: 380
    implicitHeight: column.implicitHeight + 48

    ColumnLayout {
        id: column
        x: 24
        y: 24
        width: card.width - 48
        spacing: 14
        ManropeText {
            objectName: "deleteAllTitle"
            Layout.fillWidth: true
            horizontalAlignment: Text.AlignLeft
            text: qsTranslate("LinkedIn", "Delete all LinkedIn contacts from KIRUN?")
            size: 17
            weight: Font.Bold
            color: MacTheme.ink
            wrapMode: Text.Wrap
        }
        RowLayout {
            Layout.fillWidth: true
            spacing: 8
            MacPill {
                objectName: "cancelDeleteAll"
                Layout.fillWidth: true
                ghost: true
                small: true
                text: qsTranslate("LinkedIn", "Cancel")
                onClicked: card.cancelled()
            }
            MacPill {
                objectName: "confirmDeleteAll"
                Layout.fillWidth: true
                ghost: true
                small: true
                foreground: Theme.danger
                text: qsTranslate("LinkedIn", "Delete all")
                onClicked: card.confirmed()
            }
        }
    }
}
