import QtQuick
import Kirun.Design
import Kirun.Conversations
import Kirun.Planning

// The conversations screen with planning in each conversation, as the
// signed-in window has it: the plan-call panel and the proposal card.
Rectangle {
    id: root

    property QtObject people
    property QtObject requests
    property QtObject calls
    property QtObject app
    readonly property alias screen: screen
    readonly property MacModals modals: MacModals {}

    width: 1000
    height: 760
    color: MacTheme.white

    ConversationsScreen {
        id: screen
        anchors.fill: parent
        people: root.people
        requests: root.requests
        calls: root.calls
        modals: root.modals
        conversation: Component {
            PersonView {
                objectName: "personView"
                section: screen.state
                modals: root.modals
                planSheet: Component {
                    PlanCallSheet {
                        app: root.app
                    }
                }
                proposalCard: Component {
                    ProposalCard {
                        app: root.app
                    }
                }
            }
        }
    }
    MacModalLayer {
        objectName: "modalLayer"
        anchors.fill: parent
        z: 1
        modals: root.modals
    }
}
