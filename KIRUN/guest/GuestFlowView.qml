// The screens made inside components and delegates read the enclosing view
// by its id, which the Qt 6.4 linter reports as unqualified.
// qmllint disable unqualified
import QtQuick
import Kirun
import Kirun.Design
import Kirun.Call
import Kirun.Guest

// A guest's path through a call link, as the welcome screen's cover shows
// it: the room's screens and the join form until the guest joins, then the
// call as that guest. A refused password brings the form back, flagged;
// every join attempt is a fresh call window.
Rectangle {
    id: view

    required property string coverItem
    property string roomID: coverItem
    // Where the call and the room model get their parts; none: the app's own.
    property CallMaker maker: null
    property GuestSeams seams: null
    readonly property GuestFlow guestFlow: flow

    color: Theme.navy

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
        if (!completed || roomID.length === 0 || flow.model)
            return
        flow.roomID = roomID
        flow.startNow()
    }

    GuestFlow {
        id: flow
        maker: view.maker
        seams: view.seams
    }

    // Each Loader takes the focus while it shows, so the keys reach the
    // screen inside it (Return closes the gone link).
    Loader {
        objectName: "guestJoinScreen"
        anchors.fill: parent
        focus: active
        active: flow.model !== null && !flow.inCall
        sourceComponent: GuestJoinView {
            model: flow.model
            wrongPassword: flow.wrongPassword
            seams: view.seams
            onJoin: flow.join()
            onClose: view.close()
            onWrongPasswordCleared: flow.wrongPassword = false
        }
    }

    // One call window per join attempt.
    Loader {
        id: call
        objectName: "guestCall"
        anchors.fill: parent
        focus: active
        active: false
        readonly property int attempt: flow.attempt
        onAttemptChanged: {
            active = false
            if (flow.inCall)
                active = true
        }
        Connections {
            target: flow
            function onProfileChanged() {
                if (!flow.inCall)
                    call.active = false
            }
        }
        sourceComponent: CallView {
            roomID: view.roomID
            guest: flow.profile
            hostName: flow.model ? flow.model.hostName : ""
            hostLang: flow.model ? flow.model.hostLang : ""
            host: false
            maker: view.maker
            onWrongPassword: flow.refusePassword()
            onJoined: flow.joined()
        }
    }
}
