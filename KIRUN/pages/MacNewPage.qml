import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Kirun.Design

// The panel that names a new company page: the name (80 characters at
// most), Cancel and Continue (off while the name is blank). A focus scope:
// the modal layer gives the card the focus once it is placed, and the scope
// hands it to the name field, so typing goes straight into it.
FocusScope {
    id: panel

    property string name
    readonly property bool blank: name.replace(/^[ \t]+|[ \t]+$/g, "") === ""
    signal create(string name)
    signal close

    objectName: "newPagePanel"
    implicitWidth: 400
    implicitHeight: column.implicitHeight + 48

    ColumnLayout {
        id: column
        x: 24
        y: 24
        width: panel.width - 48
        spacing: 12
        SymbolIcon {
            name: "building.2"
            size: 22
            color: MacTheme.ink
        }
        ManropeText {
            text: qsTranslate("Default", "New company page")
            size: 17
            weight: Font.Bold
            color: MacTheme.ink
        }
        ManropeText {
            Layout.fillWidth: true
            text: qsTranslate("Default", "A page of its own with its nickname and logo. People who write to it reach you in Conversations, and you answer as the company.")
            size: 12
            color: MacTheme.muted
            wrapMode: Text.Wrap
        }
        TextField {
            id: nameField
            objectName: "companyName"
            Accessible.name: qsTranslate("Default", "Company name")
            Layout.fillWidth: true
            Layout.preferredHeight: 40
            leftPadding: 14
            rightPadding: 14
            placeholderText: qsTranslate("Default", "Company name")
            font.family: "Manrope"
            font.pixelSize: 14
            font.weight: Font.Medium
            color: MacTheme.ink
            focus: true
            background: Rectangle {
                radius: 12
                color: Qt.rgba(1, 1, 1, 0.85)
                border.width: 1
                border.color: MacTheme.line
            }
            onTextEdited: {
                const kept = Design.trimToLimit(text, 80)
                if (kept !== text)
                    text = kept
                panel.name = kept
            }
            onAccepted: panel.submit()
        }
        RowLayout {
            Layout.fillWidth: true
            Layout.topMargin: 4
            spacing: 10
            Item {
                Layout.fillWidth: true
            }
            MacPill {
                objectName: "cancelNewPage"
                ghost: true
                small: true
                foreground: MacTheme.muted
                text: qsTranslate("Mac", "Cancel")
                onClicked: panel.close()
            }
            CompactInkButton {
                objectName: "continueNewPage"
                enabled: !panel.blank
                opacity: enabled ? 1 : 0.4
                text: qsTranslate("Default", "Continue")
                onClicked: panel.submit()
            }
        }
    }

    function submit() {
        if (blank)
            return
        create(name)
        close()
    }
}
