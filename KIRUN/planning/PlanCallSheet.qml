import QtQuick
import QtQuick.Window
import Kirun
import Kirun.Design
import Kirun.Planning

// Planning a call from a conversation, as a full-size panel of the window's
// modal layer (Linux has no sheet detents): the schedule sheet, then, once
// a call was planned, the "scheduled" note in the conversation and the
// confirmation sliding in. A call now goes to the holder (`nowAsked`), which
// closes the panel.
Item {
    id: panel

    property QtObject calls: null
    property PeopleModel people: null
    property QtObject busy: null
    property QtObject app: AppModel
    property var preset: null

    // The planned call: { link, person }, or null while planning.
    property var planned: null

    signal nowAsked(var person)

    implicitWidth: Math.min(560, Math.max(360, Window.width - 80))
    implicitHeight: Math.max(480, Window.height - 48)

    function didPlan(link: var, person: var) {
        if (panel.people)
            panel.people.postScheduledNoteFor(link, person)
        panel.planned = { link: link, person: person }
    }

    ScheduleSheet {
        objectName: "scheduleSheet"
        anchors.fill: parent
        visible: panel.planned === null
        calls: panel.calls
        people: panel.people
        busy: panel.busy
        app: panel.app
        preset: panel.preset
        onDone: (link, person) => panel.didPlan(link, person)
        onNowAsked: person => {
            CloseWindow.close()
            panel.nowAsked(person)
        }
    }
    Loader {
        id: confirmation
        objectName: "confirmation"
        width: parent.width
        height: parent.height
        active: panel.planned !== null
        x: active ? 0 : width
        opacity: active ? 1 : 0
        Behavior on x { NumberAnimation { duration: 250; easing.type: Easing.InOutQuad } }
        Behavior on opacity { NumberAnimation { duration: 250; easing.type: Easing.InOutQuad } }
        // Qt 6.4's Loader makes a component outside the context of a bound
        // file, so this file stays unbound and the linter reports the reads
        // of its ids as unqualified.
        // qmllint disable unqualified
        sourceComponent: ScheduledView {
            link: panel.planned ? panel.planned.link : null
            person: panel.planned ? panel.planned.person : null
            calls: panel.calls
        }
        // qmllint enable unqualified
    }
}
