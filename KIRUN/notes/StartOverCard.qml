import QtQuick
import QtQuick.Layouts
import Kirun.Design

// The confirmation before the notes key is replaced: nothing happens until
// "Start over" here is pressed.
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
            text: qsTranslate("Default", "Older messages can no longer be opened, here or in the browser. Start over?")
            size: 15
            weight: Font.DemiBold
            color: MacTheme.ink
            wrapMode: Text.Wrap
        }
        RowLayout {
            Layout.fillWidth: true
            spacing: 8
            MacPill {
                objectName: "cancelStartOver"
                Layout.fillWidth: true
                ghost: true
                small: true
                text: qsTranslate("Mac", "Cancel")
                onClicked: card.cancelled()
            }
            MacPill {
                objectName: "confirmStartOver"
                Layout.fillWidth: true
                ghost: true
                small: true
                foreground: Theme.danger
                text: qsTranslate("Default", "Start over")
                onClicked: card.confirmed()
            }
        }
    }
}
