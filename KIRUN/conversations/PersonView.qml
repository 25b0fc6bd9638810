// The block confirmation and the report acknowledgement are cards made by
// components of this file that read its ids, which the Qt 6.4 linter reports
// as unqualified (the bound form cannot be handed to the window's modals).
// qmllint disable unqualified
import QtQuick
import QtQuick.Layouts
import Kirun
import Kirun.Design
import Kirun.Conversations
import Kirun.Voice

// The conversation with one person: its header, a rule, the timeline and,
// floating over its bottom, the editing bar and the composer (or, for a
// guest, "Invite to a call"). Made afresh for every chat; while it is shown
// its state keeps the chat read, reloads the people list every minute and
// redraws the planned call's card at each minute.
Rectangle {
    id: root

    objectName: "personView"

    property ConversationsSection section
    property MacModals modals

    readonly property PersonViewState chat: PersonViewState {
        section: root.section
        recorder: root.recorder
    }
    // The recorder of voice messages (the microphone unless given).
    property var recorder: MicrophoneRecorder {}
    // The planning pieces the signed-in window hands in: the plan-call panel
    // (made with calls, people, busy, preset) and the call-proposal card
    // (made with personId, personName, incoming). Without the panel
    // "Schedule a call" shows the calls section.
    property Component planSheet: null
    property Component proposalCard: null
    property QtObject busy: null

    function scheduleCall() {
        if (root.planSheet && root.chat.hasCalls)
            planOpener.isPresented = true
        else
            root.section.scheduleCall()
    }

    color: MacTheme.white

    Component.onCompleted: chat.appear()
    Component.onDestruction: chat.disappear()

    ColumnLayout {
        anchors.fill: parent
        spacing: 0

        PersonHeader {
            Layout.fillWidth: true
            chat: root.chat
            onScheduleAsked: root.scheduleCall()
        }
        Rectangle {
            Layout.fillWidth: true
            Layout.preferredHeight: 1
            color: MacTheme.divider
        }
        Item {
            Layout.fillWidth: true
            Layout.fillHeight: true

            ChatTimelineView {
                id: timeline
                objectName: "timeline"
                anchors.fill: parent
                chat: root.chat
                barHeight: composerArea.height
                onMenuAsked: noteId => {
                    noteMenu.noteId = noteId
                    noteMenu.items = root.chat.menuItems(noteId)
                    noteMenu.popup()
                }
                onJoinPlanned: root.chat.joinPlanned()
            }

            ColumnLayout {
                id: composerArea
                objectName: "composerArea"
                anchors.left: parent.left
                anchors.right: parent.right
                anchors.bottom: parent.bottom
                anchors.leftMargin: 16
                anchors.rightMargin: 16
                spacing: 10
                Item {
                    implicitHeight: 8
                }
                Loader {
                    objectName: "proposalCardPlace"
                    Layout.fillWidth: true
                    active: root.proposalCard !== null && root.chat.offersProposal
                    visible: active && item !== null && (item as Item).implicitHeight > 0
                    sourceComponent: root.proposalCard
                    onLoaded: {
                        item.personId = Qt.binding(() => root.chat.personRecord.id || "")
                        item.personName = Qt.binding(() => root.chat.personRecord.name || "")
                        item.incoming = Qt.binding(() => root.chat.incomingRequest)
                        item.accepted.connect(() => root.chat.proposalAccepted())
                    }
                }
                EditingBar {
                    objectName: "editingBar"
                    Layout.fillWidth: true
                    visible: root.chat.editingId !== ""
                    text: root.chat.editingText
                    onCancelled: root.chat.cancelEdit()
                }
                PersonComposer {
                    id: composer
                    objectName: "composer"
                    Layout.fillWidth: true
                    visible: root.chat.hasAccount
                    chat: root.chat
                    recorder: root.recorder
                }
                MacPill {
                    objectName: "inviteToCall"
                    Layout.fillWidth: true
                    visible: !root.chat.hasAccount
                    enabled: root.chat.hasCalls
                    text: qsTranslate("Default", "Invite to a call")
                    onClicked: root.scheduleCall()
                }
                Item {
                    implicitHeight: 4
                }
            }
        }
    }

    Connections {
        target: root.chat
        function onFocusComposer() {
            composer.focusText()
        }
        function onDialogsChanged() {
            blockDialog.isPresented = root.chat.confirmBlock
            reportDialog.isPresented = root.chat.reported
        }
    }

    NoteMenu {
        id: noteMenu
        objectName: "noteMenu"
        onChosen: item => {
            switch (item) {
            case NoteMenuItem.Copy:
                TimelineMath.copy(root.chat.copyText(noteId))
                break
            case NoteMenuItem.Edit:
                root.chat.startEdit(noteId)
                break
            case NoteMenuItem.DeleteForMe:
                root.chat.removeNote(noteId, false)
                break
            case NoteMenuItem.DeleteForEveryone:
                root.chat.removeNote(noteId, true)
                break
            }
        }
    }

    MacModalOpener {
        id: planOpener
        modals: root.modals
        content: Component {
            Item {
                id: holder
                property Item sheet: null
                implicitWidth: sheet ? sheet.implicitWidth : 0
                implicitHeight: sheet ? sheet.implicitHeight : 0
                Component.onCompleted: {
                    sheet = root.planSheet.createObject(holder, {
                        calls: root.chat.calls,
                        people: root.chat.people,
                        busy: root.busy,
                        preset: root.chat.personRecord
                    })
                    sheet.nowAsked.connect(person => root.chat.callNow(person))
                }
            }
        }
    }
    MacModalOpener {
        id: blockDialog
        modals: root.modals
        onIsPresentedChanged: {
            if (!isPresented)
                root.chat.cancelBlock()
        }
        content: Component {
            BlockPersonCard {
                name: root.chat.person.name
                onConfirmed: root.chat.block()
                onCancelled: root.chat.cancelBlock()
            }
        }
    }
    MacModalOpener {
        id: reportDialog
        modals: root.modals
        onIsPresentedChanged: {
            if (!isPresented)
                root.chat.closeReported()
        }
        content: Component {
            ReportSentCard {
                onClosed: root.chat.closeReported()
            }
        }
    }
}
