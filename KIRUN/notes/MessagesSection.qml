pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Kirun.Design
import Kirun.Notes

// The "Messages" section of the settings: the browsers that hold the
// account's notes key and a way to connect another, this device's code when
// the key lives elsewhere, and starting over with a new key. It checks the
// key each time it shows and ends this device's link when it goes.
ColumnLayout {
    id: section

    property NotesLinkModel notes: NotesLinkModel {}

    spacing: 10

    Component.onCompleted: section.notes.appear()
    Component.onDestruction: section.notes.disappear()

    BusyIndicator {
        objectName: "notesChecking"
        Layout.alignment: Qt.AlignHCenter
        visible: section.notes.state === NotesSync.Unknown
        running: visible
    }

    // Ready: connect a browser, and the browsers already linked.
    MacPill {
        id: connectDevice
        objectName: "connectDevice"
        Layout.fillWidth: true
        ghost: true
        visible: section.notes.state === NotesSync.Ready
        text: qsTranslate("Default", "Connect a device")
        // The code the browser shows is what it takes: its symbol before it.
        contentItem: RowLayout {
            spacing: 8
            Item { Layout.fillWidth: true }
            SymbolIcon {
                name: "qrcode.viewfinder"
                size: 16
                color: MacTheme.ink
            }
            ManropeText {
                text: connectDevice.text
                size: 14
                weight: Font.Medium
                color: MacTheme.ink
            }
            Item { Layout.fillWidth: true }
        }
        onClicked: {
            section.notes.clearSaid()
            scanSheet.open()
        }
    }
    ManropeText {
        Layout.topMargin: 2
        visible: section.notes.state === NotesSync.Ready && section.notes.browsers.length > 0
        text: qsTranslate("Default", "Linked browsers")
        size: 13
        weight: Font.DemiBold
        color: Theme.muted
    }
    Repeater {
        model: section.notes.state === NotesSync.Ready ? section.notes.browsers : []
        delegate: Rectangle {
            id: row
            required property var modelData
            Layout.fillWidth: true
            implicitHeight: Math.max(44, rowLayout.implicitHeight)
            radius: 14
            color: Theme.white
            border.color: Theme.line
            RowLayout {
                id: rowLayout
                anchors.fill: parent
                anchors.leftMargin: 14
                anchors.rightMargin: 14
                ManropeText {
                    objectName: "linkedBrowser"
                    Layout.fillWidth: true
                    text: row.modelData.label
                    size: 15
                    weight: Font.DemiBold
                    color: Theme.ink
                    elide: Text.ElideRight
                }
                MacPill {
                    objectName: "disconnect-" + row.modelData.id
                    ghost: true
                    small: true
                    foreground: Theme.accentDeep
                    text: qsTranslate("Default", "Disconnect")
                    onClicked: section.notes.disconnect(row.modelData.id)
                }
            }
        }
    }

    // The key is elsewhere: this device's code, or a button that asks for one.
    ManropeText {
        Layout.fillWidth: true
        visible: section.notes.state === NotesSync.NeedsLink || section.notes.state === NotesSync.Linking
        text: qsTranslate("Default", "Your messages are kept with a key that is on another device. On %1 open Profile → Messages and enter this code:").arg(section.notes.webHost)
        size: 14
        color: Theme.ink
        wrapMode: Text.Wrap
    }
    Rectangle {
        Layout.fillWidth: true
        visible: section.notes.state === NotesSync.Linking
        implicitHeight: codeText.implicitHeight + 20
        radius: 16
        color: Theme.white
        border.color: Theme.line
        TextEdit {
            id: codeText
            objectName: "deviceCode"
            anchors.centerIn: parent
            readOnly: true
            selectByMouse: true
            text: section.notes.code
            font.family: "monospace"
            font.pixelSize: 30
            font.bold: true
            color: Theme.ink
        }
    }
    PrimaryButton {
        objectName: "showCode"
        visible: section.notes.state === NotesSync.NeedsLink
        text: qsTranslate("Default", "Show a code")
        onClicked: section.notes.showCode()
    }
    MacPill {
        objectName: "startOver"
        visible: section.notes.state === NotesSync.NeedsLink || section.notes.state === NotesSync.Linking
        ghost: true
        small: true
        foreground: Theme.danger
        text: qsTranslate("Default", "Start over")
        onClicked: startOverPopup.open()
    }
    MacPill {
        objectName: "tryAgain"
        visible: section.notes.state === NotesSync.Failed
        ghost: true
        small: true
        text: qsTranslate("Default", "Try again")
        onClicked: section.notes.tryAgain()
    }

    ManropeText {
        objectName: "notesSaid"
        Layout.fillWidth: true
        visible: section.notes.said !== ""
        text: section.notes.said
        size: 13
        color: Theme.ink
        wrapMode: Text.Wrap
    }
    ManropeText {
        Layout.fillWidth: true
        Layout.leftMargin: 4
        Layout.rightMargin: 4
        text: qsTranslate("Default", "Messages are kept encrypted: only you and the person you write to can open them. An AI translates them, automatically. No person reads your messages.")
        size: 12
        color: Theme.muted
        wrapMode: Text.Wrap
    }

    NotesPopup {
        id: scanSheet
        objectName: "scanSheet"
        // Every showing starts empty, with the field taking the typing.
        onAboutToShow: codeSheet.reset()
        onOpened: codeSheet.takeFocus()
        QRScanSheet {
            id: codeSheet
            notes: section.notes
            onFound: text => {
                scanSheet.close()
                section.notes.receive(text)
            }
            onCancelled: scanSheet.close()
        }
    }
    NotesPopup {
        id: connectPopup
        objectName: "connectPopup"
        visible: section.notes.asking
        onClosed: section.notes.dismissAsked()
        ConnectBrowserCard {
            label: section.notes.askingLabel
            onConfirmed: section.notes.connectAsked()
            onCancelled: section.notes.dismissAsked()
        }
    }
    NotesPopup {
        id: startOverPopup
        objectName: "startOverPopup"
        StartOverCard {
            onConfirmed: {
                startOverPopup.close()
                section.notes.startOver()
            }
            onCancelled: startOverPopup.close()
        }
    }
}
