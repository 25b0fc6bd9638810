import QtQuick
import QtQuick.Layouts
import Kirun.Design

// Whether the browser the service named gets the notes key.
Item {
    id: card

    property string label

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
            objectName: "connectTitle"
            Layout.fillWidth: true
            // A browser the service names with no label is still asked about.
            text: card.label !== "" ? qsTranslate("Default", "Connect %1?").arg(card.label)
                                    : qsTranslate("Default", "Connect this browser?")
            size: 15
            weight: Font.DemiBold
            color: MacTheme.ink
            wrapMode: Text.Wrap
        }
        RowLayout {
            Layout.fillWidth: true
            spacing: 8
            MacPill {
                objectName: "cancelConnect"
                Layout.fillWidth: true
                ghost: true
                small: true
                text: qsTranslate("Mac", "Cancel")
                onClicked: card.cancelled()
            }
            MacPill {
                objectName: "confirmConnect"
                Layout.fillWidth: true
                small: true
                text: qsTranslate("Mac", "Connect")
                onClicked: card.confirmed()
            }
        }
    }
}
