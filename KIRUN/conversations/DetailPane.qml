import QtQuick
import QtQuick.Layouts
import Kirun.Design
import Kirun.Conversations

// The right side of the conversations section, the first case that holds:
// the requests, the LinkedIn contacts, the chosen conversation, or the
// placeholder. The conversation is rebuilt for every chat key and kept across
// redraws of the same chat.
Item {
    id: pane

    required property ConversationsSection section
    property MacModals modals
    property Component conversation: null
    property Component linkedInContacts: null

    readonly property string shown: section.showRequests ? "requests"
        : section.showLinkedIn ? "linkedIn"
        : section.chosenKey !== "" && section.people !== null ? "conversation:" + section.chosenKey
        : "placeholder"

    Loader {
        id: requestsPane
        anchors.fill: parent
        active: pane.shown === "requests"
        // The loaders make these panes from components that read this file's ids;
        // Qt 6.4 makes them outside a bound file's context, so the file stays
        // unbound and the linter reports those reads as unqualified.
        // qmllint disable unqualified
        sourceComponent: RequestsView {
            requests: pane.section.requests
            modals: pane.modals
            onAnswered: requestID => pane.section.answer(requestID)
        }
        // qmllint enable unqualified
    }
    Loader {
        anchors.fill: parent
        active: pane.shown === "linkedIn"
        sourceComponent: pane.linkedInContacts ? pane.linkedInContacts : placeholder
    }
    // Keyed by chat key: a new key makes a new conversation view.
    Loader {
        id: conversationPane
        objectName: "conversationPane"
        anchors.fill: parent
        property string key: ""
        active: pane.shown.startsWith("conversation:")
        onActiveChanged: key = active ? pane.shown : ""
        Connections {
            target: pane
            function onShownChanged() {
                if (!pane.shown.startsWith("conversation:") || conversationPane.key === pane.shown)
                    return
                conversationPane.key = pane.shown
                conversationPane.active = false
                conversationPane.active = Qt.binding(() => pane.shown.startsWith("conversation:"))
            }
        }
        sourceComponent: pane.conversation ? pane.conversation : waitingConversation
    }
    Loader {
        anchors.fill: parent
        active: pane.shown === "placeholder"
        sourceComponent: placeholder
    }

    Component {
        id: placeholder
        Item {
            ColumnLayout {
                anchors.centerIn: parent
                spacing: 8
                SymbolIcon {
                    Layout.alignment: Qt.AlignHCenter
                    name: "bubble.left.and.bubble.right"
                    size: 34
                    weight: Font.Light
                    color: MacTheme.faint
                }
                ManropeText {
                    objectName: "choosePlaceholder"
                    Layout.alignment: Qt.AlignHCenter
                    text: qsTranslate("Mac", "Choose a conversation")
                    size: 14
                    weight: Font.Medium
                    color: MacTheme.muted
                }
            }
        }
    }

    // The chosen person's header and the pieces that stand before the
    // messages, until the conversation view takes this slot.
    // qmllint disable unqualified
    Component {
        id: waitingConversation
        ColumnLayout {
            spacing: 0
            Rectangle {
                Layout.fillWidth: true
                Layout.preferredHeight: Math.max(64, header.implicitHeight + 24)
                color: MacTheme.white
                PersonTitle {
                    id: header
                    objectName: "chosenTitle"
                    anchors.verticalCenter: parent.verticalCenter
                    x: 20
                    width: 230
                    person: pane.section.chosen
                }
            }
            Rectangle {
                Layout.fillWidth: true
                Layout.preferredHeight: 1
                color: MacTheme.divider
            }
            ColumnLayout {
                Layout.fillWidth: true
                Layout.fillHeight: true
                Layout.margins: 20
                spacing: 12
                TranslateCard {
                    Layout.fillWidth: true
                    Layout.topMargin: 4
                    visible: pane.section.chosenLanguages.mine !== ""
                    mine: pane.section.chosenLanguages.mine
                    theirs: pane.section.chosenLanguages.theirs
                    name: pane.section.chosen.name
                }
                NoKIRUNYetNote {
                    Layout.fillWidth: true
                    visible: pane.section.chosen.guest
                    name: pane.section.chosen.name
                }
                Item { Layout.fillHeight: true }
            }
        }
    }
    // qmllint enable unqualified
}
