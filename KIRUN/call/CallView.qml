import QtQuick
import Kirun
import Kirun.Design
import Kirun.Call

// The call window: turns a room id into a running call and shows every stage
// of it, from the spinner to the summary. Its controller makes the call once;
// when the view goes, a call in progress leaves in the background. Closing
// runs the nearest CloseWindow handler, else `dismissed`.
Rectangle {
    id: view

    property string roomID
    // A guest's profile ({name, lang, gender, voice, password, keep}); empty for a member.
    property var guest: ({})
    property string hostName
    property string hostLang
    property bool host: false
    // Where the call's parts come from; none: the real room and microphone.
    property CallMaker maker: null
    property bool reduceMotion: Motion.reduced

    readonly property CallController controller: controller
    readonly property CallModel model: controller.model
    readonly property int phase: model ? model.phase : -1
    readonly property bool isGuest: Object.keys(guest).length > 0
    // Which screen the phase shows.
    readonly property string screen: {
        if (!model)
            return "spinner"
        switch (phase) {
        case CallModel.Ended:
            // The controller words the summary as the call ends.
            if (!controller.summary)
                return ""
            return isGuest ? "guestEnded" : "summary"
        case CallModel.Gone:
            return "gone"
        case CallModel.WrongPassword:
        case CallModel.Closed:
            return ""
        default:
            return "live"
        }
    }

    // A guest's room password was refused.
    signal wrongPassword
    // The host ended the call for both.
    signal linkEnded
    // No CloseWindow handler took the close.
    signal dismissed
    // The service let the call in: a guest's room password is let go.
    signal joined

    color: Theme.white

    Component.onCompleted: controller.start()

    // Each of these phases comes once in a call.
    onPhaseChanged: {
        if (phase === CallModel.WrongPassword)
            view.wrongPassword()
        else if (phase === CallModel.Closed)
            view.close()
    }

    // The application's state changed (the controller follows the
    // application by itself; tests call this).
    function applicationStateChanged(state: int) {
        controller.applicationStateChanged(state)
    }

    function close() {
        if (!CloseWindow.close())
            view.dismissed()
    }

    CallSpinner {
        objectName: "callSpinner"
        anchors.centerIn: parent
        visible: view.screen === "spinner"
        running: visible && !view.reduceMotion
    }

    Loader {
        id: content
        objectName: "callContent"
        anchors.fill: parent
        focus: true

        readonly property string screen: view.screen
        onScreenChanged: show()
        Component.onCompleted: show()

        function show() {
            switch (screen) {
            case "live":
                setSource(Qt.resolvedUrl("CallLiveScreen.qml"), { controller: controller, reduceMotion: view.reduceMotion })
                break
            case "summary":
                setSource(Qt.resolvedUrl("SummaryView.qml"), { summary: controller.summary, reduceMotion: view.reduceMotion })
                break
            case "guestEnded":
                // The guest screens' module builds on this one: loaded by address.
                setSource("qrc:/qt/qml/Kirun/Guest/GuestAfterCallView.qml", {
                    callModel: view.model,
                    hostName: view.hostName,
                    hostLang: view.hostLang,
                    myLang: view.guest.lang || "",
                    roomID: view.roomID,
                    maker: view.maker
                })
                break
            case "gone":
                setSource(Qt.resolvedUrl("LinkGoneView.qml"), { status: view.model.phaseText })
                break
            default:
                setSource("")
            }
        }
    }

    // Done, Close and the guest's close all leave, which closes the call.
    Connections {
        target: content.item
        ignoreUnknownSignals: true
        function onDone() {
            controller.leave()
        }
        function onClose() {
            controller.leave()
        }
    }

    // Closing the window ends a running call. The app may stay behind a
    // closed window (a later launch brings it back), and a call nobody sees
    // must not go on hearing and playing.
    Connections {
        target: view.Window.window
        function onVisibleChanged() {
            if (view.Window.window && !view.Window.window.visible)
                controller.windowClosed()
        }
    }

    // Last, so it outlives the screens that show its call when the view goes.
    CallController {
        id: controller
        roomID: view.roomID
        guest: view.guest
        host: view.host
        maker: view.maker
        onLinkEnded: view.linkEnded()
        onJoined: {
            if (view.guest.password !== undefined) {
                const kept = Object.assign({}, view.guest)
                delete kept.password
                view.guest = kept
            }
            view.joined()
        }
    }
}
