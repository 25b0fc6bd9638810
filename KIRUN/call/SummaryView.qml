pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls
import QtQuick.Dialogs
import Kirun.Design
import Kirun.Call

// After a member's call: with whom and how long, the whole transcript, and
// "Download text", which writes the text only to a file the user picks.
// "Done" closes the call.
Item {
    id: summaryView

    required property SummaryScreen summary
    property bool reduceMotion: Motion.reduced

    signal done

    LightGlassBackground {
        anchors.fill: parent
        reduceMotion: summaryView.reduceMotion
    }

    ScrollView {
        id: scroll
        anchors.fill: parent
        anchors.bottomMargin: bottomBar.height
        contentWidth: availableWidth
        clip: true

        Column {
            width: scroll.availableWidth
            padding: 16
            spacing: 16

            Column {
                width: parent.width - 32
                spacing: 4
                ManropeText {
                    objectName: "summaryTitle"
                    width: parent.width
                    horizontalAlignment: Text.AlignLeft
                    text: qsTranslate("Default", "Conversation ended")
                    size: 28
                    weight: Font.Bold
                    color: Theme.ink
                }
                ManropeText {
                    objectName: "summaryWith"
                    width: parent.width
                    horizontalAlignment: Text.AlignLeft
                    visible: summaryView.summary.hasPartner
                    text: qsTranslate("Default", "with %1").arg(summaryView.summary.partnerName)
                    size: 15
                    color: Theme.muted
                }
            }

            GlassSurface {
                width: parent.width - 32
                height: Math.max(92, tile.implicitHeight + 24)
                radius: 18
                Column {
                    id: tile
                    x: 12
                    y: 12
                    width: parent.width - 24
                    spacing: 4
                    ManropeText {
                        objectName: "summaryDuration"
                        width: parent.width
                        horizontalAlignment: Text.AlignLeft
                        text: summaryView.summary.duration
                        size: 24
                        weight: Font.Bold
                        color: Theme.ink
                    }
                    ManropeText {
                        width: parent.width
                        text: qsTranslate("Default", "duration")
                        size: 12
                        weight: Font.DemiBold
                        color: Theme.muted
                        wrapMode: Text.Wrap
                        maximumLineCount: 2
                    }
                }
            }

            GlassSurface {
                width: parent.width - 32
                height: card.implicitHeight + 28
                radius: 22
                Column {
                    id: card
                    x: 16
                    y: 14
                    width: parent.width - 32

                    Item {
                        width: parent.width
                        height: 42
                        ManropeText {
                            anchors.left: parent.left
                            anchors.verticalCenter: parent.verticalCenter
                            text: qsTranslate("Default", "Transcript").toLocaleUpperCase()
                            size: 13
                            weight: Font.Black
                            tracking: 0.6
                            color: Theme.muted
                        }
                        GlassSurface {
                            objectName: "downloadText"
                            anchors.right: parent.right
                            anchors.verticalCenter: parent.verticalCenter
                            visible: summaryView.summary.hasTurns
                            capsule: true
                            width: downloadRow.implicitWidth + 28
                            height: 36
                            border.color: Theme.line
                            border.width: 1
                            Row {
                                id: downloadRow
                                anchors.centerIn: parent
                                spacing: 6
                                SymbolIcon {
                                    anchors.verticalCenter: parent.verticalCenter
                                    name: "arrow.down.doc"
                                    size: 14
                                    color: Theme.ink
                                }
                                ManropeText {
                                    anchors.verticalCenter: parent.verticalCenter
                                    text: qsTranslate("Summary", "Download text")
                                    size: 14
                                    weight: Font.DemiBold
                                    color: Theme.ink
                                }
                            }
                            MouseArea {
                                anchors.fill: parent
                                onClicked: summaryView.chooseFile()
                            }
                            Accessible.role: Accessible.Button
                            Accessible.name: qsTranslate("Summary", "Download text")
                            Accessible.onPressAction: summaryView.chooseFile()
                        }
                    }
                    ManropeText {
                        objectName: "savedNote"
                        width: parent.width
                        visible: summaryView.summary.savedPath.length > 0
                        text: qsTranslate("Summary", "Saved to %1").arg(summaryView.summary.savedPath)
                        size: 13
                        color: Theme.muted
                        wrapMode: Text.WrapAnywhere
                        bottomPadding: 6
                    }
                    ManropeText {
                        objectName: "saveError"
                        width: parent.width
                        visible: text.length > 0
                        text: summaryView.summary.saveError
                        size: 13
                        color: Theme.danger
                        wrapMode: Text.Wrap
                        bottomPadding: 6
                    }
                    ManropeText {
                        objectName: "nothingSaid"
                        visible: !summaryView.summary.hasTurns
                        topPadding: 12
                        bottomPadding: 12
                        text: qsTranslate("Default", "Nothing was said.")
                        size: 15
                        color: Theme.muted
                    }
                    Repeater {
                        objectName: "summaryRows"
                        model: summaryView.summary.rows
                        delegate: CallTurnRow {
                            width: card.width
                        }
                    }
                }
            }
        }
    }

    Rectangle {
        id: bottomBar
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        height: bar.implicitHeight + 16
        color: Qt.rgba(1, 1, 1, 0.86)

        Rectangle {
            width: parent.width
            height: 1
            color: Qt.rgba(1, 1, 1, 0.95)
        }
        Column {
            id: bar
            x: 16
            y: 10
            width: parent.width - 32
            spacing: 10

            Row {
                width: parent.width
                spacing: 8
                SymbolIcon {
                    name: "lock.shield"
                    size: 13
                    color: Theme.muted
                }
                ManropeText {
                    width: parent.width - 30
                    text: qsTranslate("Default", "Audio is never recorded. This text stays on your phone.")
                    size: 12
                    color: Theme.muted
                    wrapMode: Text.Wrap
                }
            }
            PrimaryButton {
                objectName: "summaryDone"
                width: parent.width
                text: qsTranslate("Default", "Done")
                onClicked: summaryView.done()
            }
        }
    }

    // The name proposed is the partner's and the day's, so a second call
    // with the same person on the same day meets the first one's file: the
    // app asks before replacing it (Qt's own dialog, used where the desktop
    // offers none, never asks).
    FileDialog {
        id: saveDialog
        objectName: "saveDialog"
        fileMode: FileDialog.SaveFile
        acceptLabel: qsTranslate("Summary", "Save")
        nameFilters: [qsTranslate("Summary", "Text files (*.txt)")]
        onAccepted: summaryView.chosen(selectedFile)
    }

    Popup {
        id: replaceBox
        objectName: "replaceBox"
        property url file
        parent: Overlay.overlay
        anchors.centerIn: parent
        width: Math.min(420, summaryView.width - 48)
        modal: true
        focus: true
        padding: 20
        closePolicy: Popup.CloseOnEscape
        background: Rectangle {
            radius: 18
            color: Theme.white
            border.color: Theme.line
        }
        contentItem: Column {
            spacing: 16
            ManropeText {
                objectName: "replaceQuestion"
                width: replaceBox.availableWidth
                text: qsTranslate("Summary", "“%1” already exists. Replace it?").arg(summaryView.summary.fileName(replaceBox.file))
                size: 15
                weight: Font.DemiBold
                color: Theme.ink
                wrapMode: Text.Wrap
            }
            Row {
                x: replaceBox.availableWidth - width
                spacing: 10
                OutlineButton {
                    objectName: "replaceCancel"
                    text: qsTranslate("Summary", "Cancel")
                    onClicked: replaceBox.close()
                }
                PrimaryButton {
                    objectName: "replaceConfirm"
                    text: qsTranslate("Summary", "Replace")
                    onClicked: {
                        replaceBox.close()
                        summaryView.summary.saveTo(replaceBox.file)
                    }
                }
            }
        }
    }

    function chooseFile() {
        saveDialog.selectedFile = summary.proposedFile()
        saveDialog.open()
    }

    function chosen(file: url) {
        if (summary.exists(file)) {
            replaceBox.file = file
            replaceBox.open()
        } else {
            summary.saveTo(file)
        }
    }
}
