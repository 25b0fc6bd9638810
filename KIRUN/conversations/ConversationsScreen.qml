import QtQuick
import QtQuick.Layouts
import Kirun.Design
import Kirun.Notes
import Kirun.Conversations

// The conversations screen: a 340-point list column (header, search, the
// sealed-notes problem card, the requests and LinkedIn rows, one row per
// conversation, the folder rows and an empty-list text) and a detail pane
// with the chosen conversation, the requests, the LinkedIn contacts or a
// placeholder. Its state (search, folder, choice) lives as long as it does.
Rectangle {
    id: root

    property QtObject people: null
    property QtObject requests: null
    property QtObject calls: null
    required property MacModals modals
    // The conversation slot: a component with `required property personFace
    // person` and `required property ConversationsSection section`, made for
    // the chosen chat and rebuilt when the chat key changes.
    property Component conversation: null
    // The LinkedIn contacts slot, whose "Write" opens a conversation through
    // the section's writeTo.
    property Component linkedInContacts: null

    readonly property ConversationsSection state: ConversationsSection {
        people: root.people
        requests: root.requests
        calls: root.calls
    }

    color: MacTheme.white

    RowLayout {
        anchors.fill: parent
        spacing: 0

        ChatListColumn {
            id: list
            Layout.preferredWidth: 340
            Layout.minimumWidth: 340
            Layout.maximumWidth: 340
            Layout.fillHeight: true
            section: root.state
            modals: root.modals
        }
        Rectangle {
            Layout.preferredWidth: 1
            Layout.fillHeight: true
            color: MacTheme.divider
        }
        DetailPane {
            Layout.fillWidth: true
            Layout.fillHeight: true
            section: root.state
            modals: root.modals
            conversation: root.conversation
            linkedInContacts: root.linkedInContacts
        }
    }

    // The delete dialog of the chat a row menu asked about.
    MacModalOpener {
        id: deleteDialog
        modals: root.modals
        onIsPresentedChanged: {
            if (!isPresented)
                root.state.cancelDelete()
        }
        // The window's modal layer makes the card from this component, outside
        // this file's context (Qt 6.4 refuses a bound component there), so the
        // linter reports the reads of this file's ids as unqualified.
        // qmllint disable unqualified
        content: Component {
            DeleteChatCard {
                person: root.state.deletingPerson
                onDeleteForMe: root.state.deleteChat(false)
                onDeleteForBoth: root.state.deleteChat(true)
                onRemove: root.state.removeGuest()
                onCancelled: root.state.cancelDelete()
            }
        }
        // qmllint enable unqualified
    }
    Connections {
        target: root.state
        function onDeletingChanged() {
            deleteDialog.isPresented = root.state.deleting
        }
    }
}
