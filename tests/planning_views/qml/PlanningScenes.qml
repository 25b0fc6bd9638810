import QtQuick
import Kirun.Design
import Kirun.Calls
import Kirun.Guest
import Kirun.Planning

// One planning piece at a time (`scene`) on a white page, with the window's
// modal layer above it, mirrored for right-to-left.
Item {
    id: scenes

    property string scene
    property bool rightToLeft: false
    property QtObject calls: null
    property QtObject busy: null
    property QtObject people: null
    property QtObject app: null
    property var link: null
    property var person: null
    property var preset: null
    property string editingRoom: ""
    property date start
    property string personId: ""
    readonly property MacModals modals: MacModals {}
    readonly property Item content: loader.item

    width: 560
    height: 860
    LayoutMirroring.enabled: rightToLeft
    LayoutMirroring.childrenInherit: true

    Rectangle {
        anchors.fill: parent
        color: Theme.paper
    }
    Loader {
        id: loader
        x: 24
        y: 24
        width: parent.width - 48
        height: parent.height - 48
        sourceComponent: {
            switch (scenes.scene) {
            case "form": return formScene
            case "change": return changeScene
            case "scheduled": return scheduledScene
            case "proposal": return proposalScene
            case "reply": return replyScene
            case "sheet": return sheetScene
            }
            return null
        }
    }
    Component {
        id: formScene
        ScheduleFields {
            objectName: "scheduleFields"
            calls: scenes.calls
            busy: scenes.busy
            people: scenes.people
            app: scenes.app
            preset: scenes.preset
            handsOverNow: true
        }
    }
    Component {
        id: changeScene
        PlanningPanelForm {
            calls: scenes.calls
            busy: scenes.busy
            editing: ({ room: scenes.editingRoom })
            start: scenes.start
        }
    }
    Component {
        id: scheduledScene
        ScheduledView {
            objectName: "scheduledView"
            link: scenes.link
            person: scenes.person
            calls: scenes.calls
        }
    }
    Component {
        id: proposalScene
        ProposalCard {
            objectName: "proposalCard"
            app: scenes.app
            personId: scenes.personId
            personName: "Lea Martin"
        }
    }
    Component {
        id: replyScene
        Column {
            spacing: 16
            GuestReplyButtons {
                objectName: "replyButtons"
                width: 360
                room: "r1"
                initial: "coming"
                name: "Ann"
            }
            GuestReplyMark {
                objectName: "markComing"
                reply: "coming"
            }
            GuestReplyMark {
                objectName: "markCant"
                reply: "cant"
            }
            GuestReplyMark {
                objectName: "markOther"
                reply: "maybe"
            }
        }
    }
    Component {
        id: sheetScene
        Item {
            Component.onCompleted: scenes.modals.present(sheetCard)
        }
    }
    Component {
        id: sheetCard
        PlanCallSheet {
            objectName: "planCallSheet"
            calls: scenes.calls
            busy: scenes.busy
            people: scenes.people
            app: scenes.app
            preset: scenes.preset
        }
    }
    MacModalLayer {
        objectName: "modalLayer"
        anchors.fill: parent
        z: 1
        modals: scenes.modals
    }
}
