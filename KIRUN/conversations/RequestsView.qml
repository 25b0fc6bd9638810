import QtQuick
import QtQuick.Layouts
import Kirun.Design
import Kirun.Conversations

// The pending message requests: an introduction, the problem line of the
// last refused decline or block, "No requests" once loaded and empty, and a
// card per request with "Answer", "Decline" and "Block" (after a
// confirmation). It loads the list each time it shows.
Rectangle {
    id: view

    property QtObject requests
    property MacModals modals
    readonly property RequestsScreen screen: RequestsScreen {
        model: view.requests
    }

    // "Answer": the host opens the conversation with the sender.
    signal answered(string requestID)

    color: Theme.white
    Component.onCompleted: screen.load()

    MacScroll {
        anchors.fill: parent
        ColumnLayout {
            width: parent.width
            spacing: 12
            Item { Layout.preferredHeight: 0 }
            ManropeText {
                Layout.fillWidth: true
                Layout.leftMargin: 16
                Layout.rightMargin: 16
                Layout.topMargin: 12
                text: qsTranslate("Default", "They wrote to you for the first time. Answer and they join your people; decline and they won't know.")
                size: 14
                color: Theme.muted
                wrapMode: Text.Wrap
            }
            ManropeText {
                objectName: "requestsProblem"
                Layout.fillWidth: true
                Layout.leftMargin: 16
                Layout.rightMargin: 16
                visible: view.screen.problem !== ""
                text: view.screen.problem
                size: 13
                color: Theme.danger
                wrapMode: Text.Wrap
            }
            ManropeText {
                objectName: "noRequests"
                Layout.fillWidth: true
                Layout.topMargin: 40
                Layout.bottomMargin: 40
                horizontalAlignment: Text.AlignHCenter
                visible: view.screen.loaded && view.screen.cards.length === 0
                text: qsTranslate("Default", "No requests")
                size: 15
                color: Theme.muted
            }
            // The rows are made from a component that reads this file's ids; the file
            // cannot bind its components (see the block card below), so the linter
            // reports those reads as unqualified.
            // qmllint disable unqualified
            Repeater {
                model: view.screen.cards
                delegate: RequestCard {
                    required property var modelData
                    Layout.fillWidth: true
                    Layout.leftMargin: 16
                    Layout.rightMargin: 16
                    card: modelData
                    onAnswered: view.answered(modelData.id)
                    onDeclined: view.screen.decline(modelData.id)
                    onBlockAsked: view.screen.askBlock(modelData.id)
                }
            }
            // qmllint enable unqualified
            Item { Layout.preferredHeight: 12 }
        }
    }

    MacModalOpener {
        id: confirmation
        modals: view.modals
        onIsPresentedChanged: {
            if (!isPresented)
                view.screen.cancelBlock()
        }
        // The window's modal layer makes the card from this component, outside
        // this file's context (Qt 6.4 refuses a bound component there), so the
        // linter reports the reads of this file's ids as unqualified.
        // qmllint disable unqualified
        content: Component {
            BlockRequestCard {
                name: view.screen.blockingName
                onConfirmed: view.screen.confirmBlock()
                onCancelled: view.screen.cancelBlock()
            }
        }
        // qmllint enable unqualified
    }
    Connections {
        target: view.screen
        function onBlockingChanged() {
            confirmation.isPresented = view.screen.blocking
        }
    }
}
