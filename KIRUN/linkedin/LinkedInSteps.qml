import QtQuick
import QtQuick.Layouts
import Kirun.Design
import Kirun.LinkedIn

// The instructions while nothing is imported: the three steps to LinkedIn's
// data export, "Open LinkedIn" (its data-download page in the browser) and
// "Choose the file".
Rectangle {
    id: steps

    signal choose

    readonly property LinkedInTools tools: LinkedInTools {}

    implicitHeight: column.implicitHeight + 32
    radius: 22
    color: Theme.white
    opacity: enabled ? 1 : 0.5

    component Step: RowLayout {
        id: step
        property int number
        property string text
        Layout.fillWidth: true
        spacing: 10
        Rectangle {
            Layout.alignment: Qt.AlignTop
            implicitWidth: 24
            implicitHeight: 24
            radius: 12
            color: Qt.rgba(51 / 255, 51 / 255, 51 / 255, 0.07)
            ManropeText {
                anchors.centerIn: parent
                text: step.number.toString()
                size: 13
                weight: Font.Bold
                color: Theme.ink
            }
        }
        ManropeText {
            Layout.fillWidth: true
            horizontalAlignment: Text.AlignLeft
            Layout.alignment: Qt.AlignTop
            text: step.text
            size: 14
            color: Theme.ink
            wrapMode: Text.Wrap
        }
    }

    ColumnLayout {
        id: column
        x: 16
        y: 16
        width: steps.width - 32
        spacing: 14
        Step {
            number: 1
            text: qsTranslate("LinkedIn", "On LinkedIn open «Get a copy of your data», choose «Connections» and request the archive.")
        }
        OutlineButton {
            id: openLinkedIn
            objectName: "openLinkedIn"
            text: qsTranslate("LinkedIn", "Open LinkedIn")
            contentItem: SymbolLabel {
                symbol: "arrow.up.right.square"
                text: openLinkedIn.text
                color: Theme.ink
            }
            onClicked: steps.tools.openDownloadPage()
        }
        Step {
            number: 2
            text: qsTranslate("LinkedIn", "LinkedIn emails you a link within minutes. Download the archive to Files.")
        }
        Step {
            number: 3
            text: qsTranslate("LinkedIn", "Choose the archive or Connections.csv here. KIRUN keeps names, companies, positions and emails.")
        }
        PrimaryButton {
            id: chooseFile
            objectName: "chooseFile"
            text: qsTranslate("LinkedIn", "Choose the file")
            contentItem: SymbolLabel {
                symbol: "doc.badge.plus"
                text: chooseFile.text
                color: Theme.paper
            }
            onClicked: steps.choose()
        }
    }
}
