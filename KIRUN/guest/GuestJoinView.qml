// The screens made inside components and delegates read the enclosing view
// by its id, which the Qt 6.4 linter reports as unqualified.
// qmllint disable unqualified
import QtQuick
import QtQuick.Controls
import Kirun
import Kirun.Design
import Kirun.Call
import Kirun.Guest

// The guest's screen of a room before the call, by the room model's phase:
// loading, no connection (with "Try again"), the gone link, the waiting
// room of a planned call, or the join form.
Item {
    id: view

    property GuestJoinModel model: null
    property bool wrongPassword: false
    property GuestSeams seams: null

    signal join
    signal close
    signal wrongPasswordCleared

    readonly property int phase: model ? model.phase : GuestJoinModel.Loading

    Rectangle {
        objectName: "guestLoading"
        anchors.fill: parent
        visible: view.phase === GuestJoinModel.Loading
        color: Theme.navy
        BusyIndicator {
            anchors.centerIn: parent
            running: parent.visible
            palette.dark: "white"
        }
    }

    Rectangle {
        objectName: "guestOffline"
        anchors.fill: parent
        visible: view.phase === GuestJoinModel.Failed
        color: Theme.navy
        Column {
            anchors.centerIn: parent
            width: Math.min(parent.width - 48, 420)
            spacing: 16
            SymbolIcon {
                anchors.horizontalCenter: parent.horizontalCenter
                name: "wifi.exclamationmark"
                size: 44
                color: Qt.rgba(1, 1, 1, 0.7)
            }
            ManropeText {
                anchors.horizontalCenter: parent.horizontalCenter
                text: qsTranslate("Guest", "No connection")
                size: 24
                weight: Font.ExtraBold
                color: "white"
            }
            ManropeText {
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                text: qsTranslate("Guest", "Check the internet and try again.")
                size: 15
                weight: Font.DemiBold
                color: Qt.rgba(1, 1, 1, 0.75)
                wrapMode: Text.Wrap
            }
            OrangeButton {
                objectName: "guestTryAgain"
                width: parent.width
                text: qsTranslate("Guest", "Try again")
                onClicked: view.model.loadNow()
            }
            AbstractButton {
                objectName: "guestOfflineCancel"
                Accessible.onPressAction: if (enabled) clicked()
                anchors.horizontalCenter: parent.horizontalCenter
                height: 44
                onClicked: view.close()
                contentItem: ManropeText {
                    text: qsTranslate("Guest", "Cancel")
                    size: 15
                    weight: Font.Bold
                    color: Theme.accent
                    verticalAlignment: Text.AlignVCenter
                }
            }
        }
    }

    // Holds the focus for the screen inside it (Return closes the gone link).
    Loader {
        objectName: "guestPhaseScreen"
        anchors.fill: parent
        focus: true
        active: view.phase === GuestJoinModel.Gone || view.phase === GuestJoinModel.Waiting
            || view.phase === GuestJoinModel.Ready
        sourceComponent: view.phase === GuestJoinModel.Gone ? goneScreen
            : view.phase === GuestJoinModel.Waiting ? waitingScreen : formScreen
    }

    Component {
        id: goneScreen
        LinkGoneView {
            status: view.model.phaseText
            onClose: view.close()
        }
    }
    Component {
        id: waitingScreen
        WaitingLinkView {
            model: view.model
            room: view.model.waitingRoom
            guest: true
            seams: view.seams
            onClose: view.close()
        }
    }
    Component {
        id: formScreen
        GuestJoinForm {
            model: view.model
            wrongPassword: view.wrongPassword
            onJoin: view.join()
            onClose: view.close()
            onWrongPasswordCleared: view.wrongPasswordCleared()
        }
    }
}
