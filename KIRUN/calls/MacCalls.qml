// The panels are made by components of this file and read its ids, which
// the Qt 6.4 linter reports as unqualified.
// qmllint disable unqualified
import QtQuick
import Kirun
import Kirun.Calls
import Kirun.Design

// The calls section of the signed-in window: a switch between the list and
// the four-day calendar over the chosen mode, and the planning surfaces,
// each open while its piece of state is set: the schedule panel (`planning`),
// the change panel of a hosted call (`editing`), the confirmation
// (`planned`) and, on the grid, the popover at `slot` with the `draft` slot
// drawn. The shell makes it anew at every visit, so it always starts on the
// list of today with nothing open. Each visit loads the planned calls.
Item {
    id: section

    required property HomeSession session
    required property MacModals modals

    // The planning form the panels hold: made with `start` (a date),
    // `editing` (a call or null), `seed` (the change panel's length and
    // guest name), `people`, and the functions it reports through:
    // done(link, person), drafted(start, minutes), saved(), callNow(person).
    property Component planningForm: null
    // Where a call's link goes to be opened; tests watch it. Links opened
    // here are the app's own, so they join directly.
    property var openLink: url => AppModel.open(url, AppModel.InApp)

    property string mode: "list"
    property var planning: null
    property var editing: null
    property var slot: null
    property var planned: null
    property var draft: null

    // What the open panels were made from (a panel is made once).
    property var planningShown: null
    property var editingShown: null
    property var plannedShown: null

    property QtObject callsModel: session.model("calls")
    property QtObject peopleModel: session.model("people")
    property QtObject busyModel: session.model("busy")
    readonly property alias screen: callsScreen

    objectName: "macCalls"

    Connections {
        target: section.session
        function onModelsChanged() {
            section.callsModel = section.session.model("calls")
            section.peopleModel = section.session.model("people")
            section.busyModel = section.session.model("busy")
            callsScreen.load()
        }
    }

    CallsScreen {
        id: callsScreen
        calls: section.callsModel
        busy: section.busyModel
        people: section.peopleModel
        draft: section.draft
        hiding: section.editing ? section.editing.room : ""
        onRoomReady: url => section.openLink(url)
    }

    Component.onCompleted: callsScreen.load()

    // Actions of the list and the calendar.
    function planNew() {
        openPlanning({ at: callsScreen.defaultStart(undefined) })
    }
    function planInWeek() {
        slot = callsScreen.defaultStart(callsScreen.day)
    }
    function openCall(call) {
        if (callsScreen.opensChange(call.room))
            openEditing(call)
        else
            showLink(call)
    }
    function joinCall(call) {
        if (CallsTools.isWebAddress(call.url))
            openLink(call.url)
    }
    function showLink(call) {
        openPlanned({ link: { room: call.room, url: call.url, startsAt: call.startsAt }, person: null })
    }
    function showCalendar() {
        mode = "calendar"
    }

    // Opening and closing the panels.
    function openPlanning(value) {
        planningShown = value
        planning = value
        scheduleOpener.isPresented = true
    }
    function openEditing(call) {
        editingShown = call
        editing = call
        changeOpener.isPresented = true
    }
    function openPlanned(value) {
        plannedShown = value
        planned = value
        confirmationOpener.isPresented = true
    }

    // Planning results.
    function finishPlanning(link, person) {
        // The plan leaves its "scheduled" note in the conversation first.
        if (person)
            callsScreen.postScheduledNote(link, person)
        planning = null
        draft = null
        // The schedule panel goes first, so closing it cannot take the
        // confirmation down with it.
        scheduleOpener.isPresented = false
        openPlanned({ link: link, person: person })
    }
    function finishEditing() {
        editing = null
        draft = null
        changeOpener.isPresented = false
    }
    function showDraft(start, minutes) {
        draft = start ? { start: start, minutes: minutes } : null
    }
    function callNow(person) {
        if (person)
            callsScreen.callNow(person)
    }

    onSlotChanged: {
        if (slot === null && planning === null && editing === null)
            draft = null
    }

    MacModalOpener {
        id: scheduleOpener
        modals: section.modals
        content: schedulePanel
        onIsPresentedChanged: {
            if (!isPresented) {
                section.planning = null
                section.draft = null
            }
        }
    }
    MacModalOpener {
        id: changeOpener
        modals: section.modals
        content: changePanel
        onIsPresentedChanged: {
            if (!isPresented) {
                section.editing = null
                section.draft = null
            }
        }
    }
    MacModalOpener {
        id: confirmationOpener
        modals: section.modals
        content: confirmationPanel
        onIsPresentedChanged: {
            if (!isPresented)
                section.planned = null
        }
    }

    // Makes the planning form in `parent` with its start and, for the
    // change panel, the call and its seed; `finish` takes a finished plan.
    // The width is bound, not given: a panel is made before the modal layer
    // sizes its card, so its width is still 0 here.
    function makeForm(parent, start, editingCall, seed, finish) {
        if (!callsModel || !planningForm)
            return null
        return planningForm.createObject(parent, {
            width: Qt.binding(() => parent.width),
            start: start,
            editing: editingCall,
            seed: seed,
            people: peopleModel,
            calls: callsModel,
            busy: busyModel,
            done: finish,
            drafted: (draftStart, minutes) => section.showDraft(draftStart, minutes),
            saved: () => section.finishEditing(),
            callNow: person => section.callNow(person)
        })
    }

    Component {
        id: schedulePanel
        MacPlanWindow {
            objectName: "schedulePanel"
            title: qsTranslate("Default", "Schedule a call")
            Component.onCompleted: {
                if (section.planningShown)
                    section.makeForm(contentParent, section.planningShown.at, null, null, section.finishPlanning)
            }
        }
    }
    Component {
        id: changePanel
        MacPlanWindow {
            objectName: "changePanel"
            title: qsTranslate("Planner", "Change the call")
            Component.onCompleted: {
                if (!section.callsModel || !section.editingShown)
                    return
                const call = section.editingShown
                linkPanel.createObject(contentParent, { url: call.url, width: Qt.binding(() => contentParent.width) })
                spacer.createObject(contentParent)
                section.makeForm(contentParent, call.startsAt, call, callsScreen.changeSeed(call.room), () => {})
            }
        }
    }
    Component {
        id: linkPanel
        MacCallLink {}
    }
    Component {
        id: spacer
        Item { height: 12; width: 1 }
    }
    Component {
        id: confirmationPanel
        MacScheduled {
            link: section.plannedShown ? section.plannedShown.link : ({})
            name: section.plannedShown && section.plannedShown.person ? section.plannedShown.person.name : undefined
            hasApp: !!(section.plannedShown && section.plannedShown.person && section.plannedShown.person.id)
        }
    }
    // The confirmation of a listed call, asked for by its link button.
    property var linkShown: null
    Component {
        id: callLinkPanel
        MacScheduled {
            link: section.linkShown ? section.linkShown.link : ({})
            name: section.linkShown ? section.linkShown.name : undefined
            hasApp: section.linkShown ? section.linkShown.hasApp : false
            theirZone: section.linkShown ? section.linkShown.theirZone : undefined
        }
    }
    function presentCallLink(call) {
        if (!modals)
            return
        linkShown = {
            link: { room: call.room, url: call.url, startsAt: call.startsAt },
            name: call.hasOther ? call.otherName : undefined,
            hasApp: call.hasOther ? call.otherHasApp : false,
            theirZone: call.hasOther && call.otherTz ? call.otherTz : undefined
        }
        modals.present(callLinkPanel)
    }

    // The popover's content on the grid.
    Component {
        id: weekForm
        Column {
            id: popoverForm
            objectName: "weekForm"
            width: 400
            padding: 18
            spacing: 12
            ManropeText {
                id: popoverTitle
                width: 364
                text: qsTranslate("Default", "Schedule a call")
                size: 17
                weight: Font.Bold
                color: MacTheme.ink
            }
            // The form scrolls once the popover would be taller than 540 or
            // than the window leaves room for (8 pt at each edge).
            MacScroll {
                objectName: "weekFormScroll"
                width: 364
                height: Math.min(formSpace.implicitHeight, 540,
                    Math.max(120, (popoverForm.Window.height > 0 ? popoverForm.Window.height : 800) - 16
                        - popoverForm.topPadding - popoverForm.bottomPadding - popoverForm.spacing - popoverTitle.height))
                Column {
                    id: formSpace
                    width: 364
                }
            }
            Component.onCompleted: {
                if (section.slot)
                    section.makeForm(formSpace, section.slot, null, null, (link, person) => {
                        section.slot = null
                        section.finishPlanning(link, person)
                    })
            }
        }
    }

    Column {
        anchors.fill: parent
        spacing: 6
        topPadding: 10

        MacGlassSwitch {
            objectName: "modeSwitch"
            anchors.horizontalCenter: parent.horizontalCenter
            options: [{ value: "list", title: QT_TRANSLATE_NOOP("Mac", "List") },
                      { value: "calendar", title: QT_TRANSLATE_NOOP("Mac", "Calendar") }]
            selection: section.mode
            itemWidth: 112
            onPicked: value => section.mode = value
        }

        Item {
            width: parent.width
            height: parent.height - 52

            MacCallsList {
                objectName: "callsList"
                anchors.fill: parent
                visible: section.mode === "list"
                screen: callsScreen
                presentLink: call => section.presentCallLink(call)
                onPlan: section.planNew()
                onOpen: call => section.openCall(call)
                onJoin: call => section.joinCall(call)
                onShowLink: call => section.showLink(call)
                onPickDay: section.showCalendar()
            }
            Loader {
                objectName: "weekLoader"
                anchors.fill: parent
                active: section.mode === "calendar"
                sourceComponent: MacWeek {
                    objectName: "macWeek"
                    screen: callsScreen
                    slot: section.slot
                    form: weekForm
                    onPlan: section.planInWeek()
                    onOpen: call => section.openCall(call)
                    onSlotPicked: start => section.slot = start
                    onSlotClosed: section.slot = null
                }
            }
        }
    }
}
