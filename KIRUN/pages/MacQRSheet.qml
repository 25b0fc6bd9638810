import QtQuick
import QtQuick.Layouts
import Kirun.Design
import Kirun.Platform
import Kirun.Pages

// The page's QR code: the code with the app's mark, the link, "Copy link",
// "Save image" (a 1152 × 1152 PNG written whole where the person chooses;
// a failure is said under the buttons and the sheet stays) and "Done".
Item {
    id: sheet

    required property string url
    required property string nick
    property bool copied: false
    property string saveProblem
    signal done

    objectName: "qrSheet"
    implicitWidth: 420
    implicitHeight: column.implicitHeight + 48

    FilePicker {
        id: picker
        objectName: "qrPicker"
        title: qsTranslate("Mac", "Save image")
        filters: [{ name: "PNG", patterns: ["*.png"] }]
        onChosen: path => sheet.saveProblem = code.saveImage(path)
    }

    ColumnLayout {
        id: column
        x: 24
        y: 24
        width: sheet.width - 48
        spacing: 14
        ManropeText {
            Layout.alignment: Qt.AlignHCenter
            text: qsTranslate("Mac", "Page QR code")
            size: 17
            weight: Font.Bold
            color: MacTheme.ink
        }
        Rectangle {
            Layout.alignment: Qt.AlignHCenter
            Layout.preferredWidth: 292
            Layout.preferredHeight: 292
            radius: 20
            color: "white"
            border.width: 1
            border.color: MacTheme.line
            QrCode {
                id: code
                objectName: "qrCode"
                anchors.centerIn: parent
                width: 260
                height: 260
                text: sheet.url
            }
        }
        TextEdit {
            objectName: "qrLink"
            Layout.alignment: Qt.AlignHCenter
            Layout.maximumWidth: column.width
            // The link reads left to right in every language.
            text: sheet.url.replace(/https:\/\//g, "")
            readOnly: true
            selectByMouse: true
            wrapMode: TextEdit.WrapAnywhere
            font.family: "Manrope"
            font.pixelSize: 14
            font.weight: Font.DemiBold
            color: MacTheme.ink
        }
        RowLayout {
            Layout.alignment: Qt.AlignHCenter
            spacing: 8
            MacPill {
                objectName: "qrCopy"
                ghost: true
                small: true
                text: sheet.copied ? qsTranslate("Mac", "Link copied") : qsTranslate("Mac", "Copy link")
                onClicked: {
                    PageTools.copy(sheet.url)
                    sheet.copied = true
                }
            }
            MacPill {
                objectName: "qrSave"
                ghost: true
                small: true
                enabled: !picker.busy
                text: qsTranslate("Mac", "Save image")
                onClicked: {
                    sheet.saveProblem = ""
                    picker.save(code.fileName(sheet.nick))
                }
            }
            MacPill {
                objectName: "qrDone"
                small: true
                text: qsTranslate("Mac", "Done")
                onClicked: sheet.done()
            }
        }
        ManropeText {
            objectName: "qrProblem"
            Layout.fillWidth: true
            visible: sheet.saveProblem !== ""
            text: sheet.saveProblem
            size: 12
            color: Theme.danger
            wrapMode: Text.Wrap
            horizontalAlignment: Text.AlignHCenter
        }
    }
    Keys.onReturnPressed: sheet.done()
}
