import QtQuick
import Kirun
import Kirun.Design
import Kirun.Planning

// The plan form as the calls section's panels and calendar popover make it:
// made with `start`, `editing` (a listed call or null), the section's models
// and the functions it reports through (done, drafted, saved, callNow).
Item {
    id: panelForm

    property var start
    property var editing: null
    property var seed: null
    property QtObject people: null
    property QtObject calls: null
    property QtObject busy: null

    property var done: null
    property var drafted: null
    property var saved: null
    property var callNow: null

    readonly property ScheduleFields fields: form

    objectName: "planningForm"
    implicitHeight: form.implicitHeight
    height: implicitHeight

    ScheduleFields {
        id: form
        width: panelForm.width
        calls: panelForm.calls
        people: panelForm.editing ? null : panelForm.people
        busy: panelForm.busy
        editingRoom: panelForm.editing ? panelForm.editing.room : ""
        initialStart: panelForm.start ? panelForm.start : new Date(NaN)
        hasInitialStart: !!panelForm.start
        reportsDraft: true
        handsOverNow: !panelForm.editing
        onDone: (link, person) => {
            if (panelForm.done)
                panelForm.done.call(null, link, person)
        }
        onDrafted: (start, minutes) => {
            if (panelForm.drafted)
                panelForm.drafted.call(null, isNaN(start.getTime()) ? null : start, minutes)
        }
        onSaved: {
            if (panelForm.saved)
                panelForm.saved.call(null)
        }
        onNowAsked: person => {
            if (panelForm.callNow)
                panelForm.callNow.call(null, person)
        }
    }
}
