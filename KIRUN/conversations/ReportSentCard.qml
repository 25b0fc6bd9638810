import QtQuick
import QtQuick.Layouts
import Kirun.Design

// The acknowledgement after the service took a report.
Item {
    id: card

    signal closed

    implicitWidth: 360
    implicitHeight: column.implicitHeight + 48

    ColumnLayout {
        id: column
        x: 24
        y: 24
        width: card.width - 48
        spacing: 14
        ManropeText {
            objectName: "reportTitle"
            Layout.fillWidth: true
            text: qsTranslate("People", "Report sent")
            size: 17
            weight: Font.Bold
            color: MacTheme.ink
        }
        ManropeText {
            Layout.fillWidth: true
            text: qsTranslate("People", "We will look into it. Thank you.")
            size: 14
            color: MacTheme.muted
            wrapMode: Text.Wrap
        }
        MacPill {
            objectName: "reportOk"
            Layout.fillWidth: true
            small: true
            text: qsTranslate("Default", "OK")
            onClicked: card.closed()
        }
    }
}
