import QtQuick
import QtQuick.Layouts
import Kirun.Design

// The confirmation before a page goes.
Item {
    id: card

    signal confirmed
    signal cancelled

    objectName: "deletePageCard"
    implicitWidth: 380
    implicitHeight: column.implicitHeight + 48

    ColumnLayout {
        id: column
        x: 24
        y: 24
        width: card.width - 48
        spacing: 14
        ManropeText {
            Layout.fillWidth: true
            text: qsTranslate("Default", "Delete this page?")
            size: 17
            weight: Font.Bold
            color: MacTheme.ink
            wrapMode: Text.Wrap
        }
        ManropeText {
            Layout.fillWidth: true
            text: qsTranslate("Default", "The link stops opening at once. The nickname stays yours for 30 days.")
            size: 14
            color: MacTheme.muted
            wrapMode: Text.Wrap
        }
        MacPill {
            objectName: "confirmDelete"
            Layout.fillWidth: true
            ghost: true
            small: true
            foreground: Theme.danger
            text: qsTranslate("Default", "Delete page")
            onClicked: card.confirmed()
        }
        MacPill {
            objectName: "cancelDelete"
            Layout.fillWidth: true
            small: true
            text: qsTranslate("Mac", "Cancel")
            onClicked: card.cancelled()
        }
    }
}
