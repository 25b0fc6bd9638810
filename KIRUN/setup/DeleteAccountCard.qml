import QtQuick
import QtQuick.Layouts
import Kirun.Design

// The confirmation before the account is deleted: "Delete forever" or
// cancel; whoever opened it closes it after either.
Item {
    id: card

    signal confirmed
    signal cancelled

    implicitWidth: 360
    implicitHeight: column.implicitHeight + 48

    ColumnLayout {
        id: column
        x: 24
        y: 24
        width: card.width - 48
        spacing: 18
        ManropeText {
            Layout.fillWidth: true
            text: qsTranslate("Mac", "Delete the account forever?")
            size: 17
            weight: Font.Bold
            color: MacTheme.ink
            wrapMode: Text.Wrap
        }
        RowLayout {
            Layout.fillWidth: true
            spacing: 8
            MacPill {
                objectName: "cancelDelete"
                Layout.fillWidth: true
                ghost: true
                small: true
                text: qsTranslate("Mac", "Cancel")
                onClicked: card.cancelled()
            }
            MacPill {
                objectName: "confirmDelete"
                Layout.fillWidth: true
                ghost: true
                small: true
                foreground: Theme.danger
                text: qsTranslate("Mac", "Delete forever")
                onClicked: card.confirmed()
            }
        }
    }
}
