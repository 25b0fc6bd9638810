// The screens made inside components and delegates read the enclosing view
// by its id, which the Qt 6.4 linter reports as unqualified.
// qmllint disable unqualified
import QtQuick
import QtQuick.Controls
import Kirun
import Kirun.Design
import Kirun.Call
import Kirun.Guest

// A signed-in user's path through a call link, as the signed-in window's
// cover shows it: loading, the waiting room of a planned call (with "Join
// the conversation" once it opens), the gone link, or the call as a member.
// A link opened from outside the app waits for the press too.
Item {
    id: view

    required property string coverItem
    property string roomID: coverItem
    property CallMaker maker: null
    property GuestSeams seams: null
    readonly property LinkRoom linkRoom: linkRoom
    readonly property int screen: linkRoom.screen

    function close() {
        CloseWindow.close()
    }

    // Started once everything is in place: the room may be given first.
    property bool completed: false
    onRoomIDChanged: start()
    Component.onCompleted: {
        completed = true
        start()
    }
    function start() {
        if (!completed || roomID.length === 0 || linkRoom.model)
            return
        linkRoom.roomID = roomID
        linkRoom.prepareNow()
    }

    LinkRoom {
        id: linkRoom
        maker: view.maker
        seams: view.seams
    }

    Rectangle {
        objectName: "linkRoomLoading"
        anchors.fill: parent
        visible: view.screen === LinkRoom.Loading
        color: Theme.night
        BusyIndicator {
            anchors.centerIn: parent
            running: parent.visible
        }
    }

    // Each screen's Loader takes the focus while it shows, so the keys
    // reach the screen inside it (Return closes the gone link).
    Loader {
        objectName: "linkRoomScreen"
        anchors.fill: parent
        focus: active
        active: view.screen === LinkRoom.Waiting || view.screen === LinkRoom.WaitingToJoin
            || view.screen === LinkRoom.Gone
        sourceComponent: view.screen === LinkRoom.Gone ? goneScreen : waitingScreen
    }

    // Once made, the call stays until it closes itself.
    Loader {
        id: call
        objectName: "linkRoomCall"
        anchors.fill: parent
        focus: active
        active: view.screen === LinkRoom.Call
        sourceComponent: CallView {
            roomID: view.roomID
            maker: view.maker
        }
    }

    Component {
        id: waitingScreen
        WaitingLinkView {
            model: linkRoom.model
            room: linkRoom.room
            guest: false
            canJoin: view.screen === LinkRoom.WaitingToJoin
            maker: view.maker
            seams: view.seams
            onJoin: linkRoom.join()
            onClose: view.close()
        }
    }
    Component {
        id: goneScreen
        LinkGoneView {
            status: linkRoom.model ? linkRoom.model.phaseText : ""
            onClose: view.close()
        }
    }
}
