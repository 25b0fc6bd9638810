import QtQuick
import Kirun.Design

// A stand-in for the planning form: reports its start as the draft when it
// comes on screen and lets the test finish, save or call now.
Rectangle {
    id: form

    property var start
    property var editing: null
    property var seed: null
    property var people: null
    property var calls: null
    property var busy: null

    property var done: null
    property var drafted: null
    property var saved: null
    property var callNow: null

    objectName: "testPlanForm"
    implicitHeight: 60
    height: 60
    radius: 12
    color: MacTheme.fill

    ManropeText {
        anchors.centerIn: parent
        objectName: "testPlanFormStart"
        text: form.start ? form.start.toISOString() : ""
        size: 12
        color: MacTheme.muted
    }

    Component.onCompleted: drafted.call(null, start, seed ? seed.minutes : 45)

    function finish(link, person) { done.call(null, link, person) }
}
