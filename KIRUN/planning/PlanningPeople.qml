pragma ComponentBehavior: Bound

import QtQuick
import Kirun
import Kirun.Conversations
import Kirun.Planning

// The conversations section of the signed-in window with planning in each
// conversation: "Schedule a call" opens the plan-call panel, and a first
// contact shows the call-proposal card.
MacPeople {
    id: people

    conversation: Component {
        PersonView {
            section: people.state
            modals: people.modals
            busy: people.session ? people.session.model("busy") : null
            planSheet: Component {
                PlanCallSheet {}
            }
            proposalCard: Component {
                ProposalCard {}
            }
        }
    }
}
