import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Kirun
import Kirun.Design
import Kirun.Call
import Kirun.Guest

// The waiting room of a planned call: who invites and when, in the viewer's
// time and the host's, a countdown redrawn at each minute, the invitee's
// answer, the language the viewer will speak, the calendar file and, by
// role, the planner line or a guest's sign-up. Back in front while waiting,
// it reads the room again; leaving stops the room's own reload.
Item {
    id: view

    property GuestJoinModel model: null
    property roomCard room
    property bool guest: false
    // Present only when a signed-in user waited and the room has opened.
    property bool canJoin: false
    property CallMaker maker: null
    property GuestSeams seams: null
    // The current time of the countdown; moved at each minute boundary.
    property date now: new Date()

    signal join
    signal close

    readonly property bool isHost: !guest && model.waitRole === GuestJoinModel.Host
    readonly property bool isInvitee: !guest && model.waitRole === GuestJoinModel.Invitee
    readonly property string role: guest ? "guest" : isHost ? "host" : isInvitee ? "invitee" : "visitor"
    readonly property string hostText: GuestText.hostText(room, model)
    readonly property bool fixedLanguage: !guest && model.accountLanguage.length > 0
    readonly property string countdownText: room.hasStart ? GuestText.countdown(room.startsAt, now) : ""

    // The application came back to the front (tests call this).
    function applicationStateChanged(state: int) {
        if (state === Qt.ApplicationActive && view.model.isWaiting)
            view.model.loadNow()
    }
    function tick() {
        view.now = view.seams ? view.seams.currentTime() : new Date()
        minuteTimer.interval = 60000 - (view.now.getTime() % 60000)
        // Restarted at every tick: two ticks at the same offset into the
        // minute leave the interval as it was, and a one-shot timer that
        // waits for a change would never run again.
        minuteTimer.restart()
    }

    Component.onCompleted: tick()
    Component.onDestruction: if (view.model)
        view.model.stopReload()

    Connections {
        target: Qt.application
        function onStateChanged(state) {
            view.applicationStateChanged(state)
        }
    }
    Timer {
        id: minuteTimer
        objectName: "waitingMinuteTimer"
        repeat: false
        onTriggered: view.tick()
    }

    LightGlassBackground {
        anchors.fill: parent
    }

    Flickable {
        id: scroll
        anchors.fill: parent
        contentHeight: column.implicitHeight + 40
        clip: true
        ScrollBar.vertical: ScrollBar {}

        ColumnLayout {
            id: column
            x: 22
            y: 8
            width: Math.min(scroll.width - 44, 560)
            spacing: 16

            RowLayout {
                Layout.fillWidth: true
                ManropeText {
                    text: "KIRUN"
                    size: 20
                    weight: Font.ExtraBold
                    color: Theme.ink
                    Accessible.name: "KIRUN"
                }
                Item { Layout.fillWidth: true }
                AbstractButton {
                    objectName: "waitingClose"
                    Accessible.onPressAction: if (enabled) clicked()
                    implicitWidth: 44
                    implicitHeight: 44
                    Accessible.name: qsTranslate("Guest", "Close")
                    onClicked: view.close()
                    background: GlassSurface {
                        radius: 22
                    }
                    contentItem: SymbolIcon {
                        name: "xmark"
                        size: 15
                        weight: Font.Bold
                        color: Theme.ink
                        horizontalAlignment: Text.AlignHCenter
                        verticalAlignment: Text.AlignVCenter
                    }
                }
            }

            ColumnLayout {
                Layout.fillWidth: true
                Layout.topMargin: 6
                spacing: 6
                ManropeText {
                    objectName: "waitingTitle"
                    Layout.fillWidth: true
                    text: view.isHost ? qsTranslate("Guest", "Your call") : qsTranslate("Guest", "%1 invites you to talk").arg(view.hostText)
                    size: 28
                    weight: Font.Bold
                    color: Theme.ink
                    wrapMode: Text.Wrap
                    maximumLineCount: 3
                    Accessible.role: Accessible.Heading
                    Accessible.name: text
                }
                ManropeText {
                    objectName: "waitingSubtitle"
                    Layout.fillWidth: true
                    visible: !view.isHost
                    text: qsTranslate("Guest", "Everyone speaks their own language — KIRUN translates by voice.")
                    size: 15
                    color: Theme.muted
                    wrapMode: Text.Wrap
                    lineHeight: 1.1
                }
            }

            // When.
            GlassSurface {
                objectName: "waitingTimeCard"
                Layout.fillWidth: true
                visible: view.room.hasStart
                radius: 22
                implicitHeight: timeColumn.implicitHeight + 36
                ColumnLayout {
                    id: timeColumn
                    x: 18
                    y: 18
                    width: parent.width - 36
                    spacing: 4
                    ManropeText {
                        objectName: "waitingDay"
                        text: view.room.hasStart ? GuestText.dayText(view.room.startsAt) : ""
                        size: 15
                        weight: Font.DemiBold
                        color: Theme.ink
                    }
                    RowLayout {
                        spacing: 10
                        ManropeText {
                            objectName: "waitingClock"
                            text: view.room.hasStart ? GuestText.clockTime(view.room.startsAt) : ""
                            size: 44
                            weight: Font.Bold
                            tracking: -1
                            color: Theme.ink
                        }
                        ManropeText {
                            text: qsTranslate("Guest", "by your time")
                            size: 14
                            weight: Font.DemiBold
                            color: Theme.muted
                        }
                    }
                    ManropeText {
                        objectName: "waitingZone"
                        readonly property string line: GuestText.zoneLine(view.room, view.model, view.isHost)
                        Layout.fillWidth: true
                        visible: line.length > 0
                        text: line
                        size: 13
                        color: Theme.muted
                        wrapMode: Text.Wrap
                    }
                    Rectangle {
                        Layout.fillWidth: true
                        Layout.topMargin: 10
                        Layout.bottomMargin: 8
                        height: 1
                        color: Qt.rgba(51 / 255, 51 / 255, 51 / 255, 0.08)
                    }
                    RowLayout {
                        spacing: 8
                        SymbolIcon {
                            name: "clock"
                            size: 14
                            weight: Font.Bold
                            color: Theme.ink
                        }
                        ManropeText {
                            objectName: "waitingCountdown"
                            Layout.fillWidth: true
                            text: view.countdownText
                            size: 13
                            weight: Font.DemiBold
                            color: Theme.ink
                            wrapMode: Text.Wrap
                        }
                    }
                }
            }

            GuestReplyButtons {
                objectName: "waitingReply"
                Layout.fillWidth: true
                visible: !view.isHost && view.room.hasStart && !view.room.cancelled
                room: view.model.roomID
                initial: view.room.reply
                name: view.model.name
                maker: view.maker
            }

            PrimaryButton {
                objectName: "waitingJoin"
                visible: view.canJoin
                text: qsTranslate("Guest", "Join the conversation")
                onClicked: view.join()
            }

            // The language the viewer will speak.
            GlassSurface {
                objectName: "waitingLanguageCard"
                Layout.fillWidth: true
                visible: !view.isHost
                radius: 22
                implicitHeight: languageColumn.implicitHeight + 32
                ColumnLayout {
                    id: languageColumn
                    x: 18
                    y: 16
                    width: parent.width - 36
                    spacing: 12
                    ManropeText {
                        text: view.fixedLanguage ? qsTranslate("Guest", "Your language") : qsTranslate("Guest", "Which language will you speak?")
                        size: 14
                        weight: Font.DemiBold
                        color: Theme.ink
                    }
                    ComboBox {
                        id: languagePicker
                        objectName: "waitingLanguagePicker"
                        Layout.fillWidth: true
                        Layout.minimumHeight: 48
                        visible: !view.fixedLanguage
                        model: Design.languages()
                        textRole: "native"
                        valueRole: "code"
                        // The catalog is a list of values, not of roles: the
                        // style's row would look for a "native" role and
                        // draw nothing.
                        delegate: ItemDelegate {
                            required property language modelData
                            objectName: "waitingLanguage_" + modelData.code
                            Accessible.onPressAction: if (enabled) clicked()
                            width: ListView.view.width
                            text: modelData.native
                            highlighted: ListView.isCurrentItem
                        }
                        currentIndex: indexOfValue(view.model.waitLanguage)
                        displayText: GuestText.nativeName(view.model.waitLanguage)
                        Accessible.name: qsTranslate("Guest", "Which language will you speak?")
                        onActivated: index => view.model.chooseLanguageNow(valueAt(index))
                    }
                    Rectangle {
                        objectName: "waitingFixedLanguage"
                        Layout.fillWidth: true
                        visible: view.fixedLanguage
                        implicitHeight: 48
                        radius: 14
                        color: Qt.rgba(1, 1, 1, 0.9)
                        ManropeText {
                            x: 14
                            anchors.verticalCenter: parent.verticalCenter
                            text: GuestText.nativeName(view.model.accountLanguage)
                            size: 16
                            weight: Font.DemiBold
                            color: Theme.ink
                        }
                    }
                }
            }
            ErrorNote {
                objectName: "waitingVisitProblem"
                Layout.fillWidth: true
                visible: !view.isHost && view.model.hasVisitProblem
                text: view.model.visitProblemText
                onRetry: view.model.chooseLanguageNow(view.model.waitLanguage)
            }

            AbstractButton {
                objectName: "waitingCalendar"
                Accessible.onPressAction: if (enabled) clicked()
                Accessible.name: qsTranslate("Guest", "Add to calendar")
                Layout.alignment: Qt.AlignHCenter
                Layout.minimumHeight: 44
                onClicked: GuestText.openCalendar(view.model.roomID, view.model.waitLanguage)
                contentItem: Row {
                    spacing: 8
                    SymbolIcon {
                        anchors.verticalCenter: parent.verticalCenter
                        name: "calendar.badge.plus"
                        size: 15
                        weight: Font.Bold
                        color: Theme.ink
                    }
                    ManropeText {
                        anchors.verticalCenter: parent.verticalCenter
                        text: qsTranslate("Guest", "Add to calendar")
                        size: 14
                        weight: Font.DemiBold
                        color: Theme.ink
                        font.underline: true
                    }
                }
            }

            // By role: the planner line for an invitee, the sign-up for a guest.
            GlassSurface {
                objectName: "waitingPlanner"
                Layout.fillWidth: true
                visible: view.isInvitee
                radius: 18
                implicitHeight: 54
                RowLayout {
                    anchors.fill: parent
                    anchors.leftMargin: 16
                    anchors.rightMargin: 16
                    spacing: 10
                    Rectangle {
                        width: 26
                        height: 26
                        radius: 13
                        color: Theme.ink
                        SymbolIcon {
                            anchors.centerIn: parent
                            name: "checkmark"
                            size: 13
                            weight: Font.DemiBold
                            color: "white"
                        }
                    }
                    ManropeText {
                        Layout.fillWidth: true
                        text: qsTranslate("Guest", "The call is in your planner")
                        size: 15
                        weight: Font.DemiBold
                        color: Theme.ink
                    }
                }
            }
            Rectangle {
                objectName: "waitingSignUp"
                Layout.fillWidth: true
                Layout.topMargin: 4
                visible: view.guest
                radius: 22
                color: Theme.ink
                implicitHeight: signUpColumn.implicitHeight + 36
                ColumnLayout {
                    id: signUpColumn
                    x: 18
                    y: 18
                    width: parent.width - 36
                    spacing: 14
                    ManropeText {
                        Layout.fillWidth: true
                        text: qsTranslate("Guest", "Sign in with LinkedIn — this call will wait for you in the planner.")
                        size: 14
                        color: Qt.rgba(201 / 255, 208 / 255, 220 / 255, 1)
                        wrapMode: Text.Wrap
                    }
                    GuestSignUpButtons {
                        Layout.fillWidth: true
                        room: view.model
                        seams: view.seams
                    }
                }
            }
        }
    }
}
