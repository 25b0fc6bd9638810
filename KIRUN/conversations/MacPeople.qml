import QtQuick
import Kirun
import Kirun.Design
import Kirun.Conversations
import Kirun.LinkedIn

// The "Conversations" section of the signed-in window: the conversations
// screen over the session's people, requests and planned-calls models. The
// shell makes it anew for each visit, so its view state starts afresh.
ConversationsScreen {
    id: root

    required property HomeSession session

    // The detail pane's Loaders make these components. Qt 6.4's Loader refuses
    // a component bound to its file, so this file is not bound, and the linter
    // reports the reads of its ids as unqualified.
    // qmllint disable unqualified
    conversation: Component {
        PersonView {
            section: root.state
            modals: root.modals
        }
    }
    // "Write" on a contact opens the conversation with that person in place
    // of the contacts.
    linkedInContacts: Component {
        LinkedInContactsView {
            modals: root.modals
            onWrite: person => root.state.writeTo(person)
        }
    }
    // qmllint enable unqualified

    function takeModels() {
        root.people = root.session ? root.session.model("people") : null
        root.requests = root.session ? root.session.model("requests") : null
        root.calls = root.session ? root.session.model("calls") : null
    }

    Component.onCompleted: takeModels()
    Connections {
        target: root.session
        function onModelsChanged() {
            root.takeModels()
        }
    }
}
