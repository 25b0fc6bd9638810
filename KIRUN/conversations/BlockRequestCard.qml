import QtQuick
import QtQuick.Layouts
import Kirun.Design

// The confirmation before a request's sender is blocked.
Item {
    id: card

    property string name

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
            objectName: "blockTitle"
            Layout.fillWidth: true
            text: qsTranslate("Default", "Block %1?").arg(card.name)
            size: 17
            weight: Font.Bold
            color: MacTheme.ink
            wrapMode: Text.Wrap
        }
        ManropeText {
            Layout.fillWidth: true
            text: qsTranslate("Default", "They will not be able to write to you or call you, and leave My people.")
            size: 14
            color: MacTheme.muted
            wrapMode: Text.Wrap
        }
        RowLayout {
            Layout.fillWidth: true
            spacing: 8
            MacPill {
                objectName: "cancelBlock"
                Layout.fillWidth: true
                ghost: true
                small: true
                text: qsTranslate("Mac", "Cancel")
                onClicked: card.cancelled()
            }
            MacPill {
                objectName: "confirmBlock"
                Layout.fillWidth: true
                ghost: true
                small: true
                foreground: Theme.danger
                text: qsTranslate("Default", "Block")
                onClicked: card.confirmed()
            }
        }
    }
}
