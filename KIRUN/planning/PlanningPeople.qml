import QtQuick
import Kirun
import Kirun.Conversations
import Kirun.Planning

// The conversations section of the signed-in window with planning in each
// conversation: "Schedule a call" opens the plan-call panel, and a first
// contact shows the call-proposal card.
//
// Its components are made by the loaders of other files, outside this file's
// context, which Qt 6.4 refuses for a bound file: the file stays unbound and
// the linter reports the reads of its ids as unqualified.
MacPeople {
    id: people

    // qmllint disable unqualified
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
    // qmllint enable unqualified
}
