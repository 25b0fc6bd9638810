import QtQuick
import Kirun.Calls
import Kirun.Planning

// The calls section of the signed-in window with the plan form in its
// panels and its calendar popover.
MacCalls {
    planningForm: Component {
        PlanningPanelForm {}
    }
}
