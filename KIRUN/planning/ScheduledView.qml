pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls
import QtQuick.Templates as T
import Kirun
import Kirun.Design
import Kirun.Call
import Kirun.Calls
import Kirun.Planning
import Kirun.Platform

// The confirmation in a conversation after a call was planned: the start in
// the user's time (and in the other person's when their clock reads
// differently), the planner note for a person with an account or the
// invitation to send or copy for anyone else, joining a link to talk now,
// and "Done". The desktop has no share picker: "Send invitation" opens the
// app's share menu, which copies the invitation with the link or puts it
// into a new e-mail.
Rectangle {
    id: view

    property var link: null
    property var person: null
    property QtObject calls: null
    // Where "Join the conversation" puts the call screen (tests watch it).
    property bool inCall: false

    signal finished

    readonly property ScheduledState lines: scheduled

    color: Theme.white
    implicitWidth: 480
    implicitHeight: content.implicitHeight + bottomBar.implicitHeight

    ScheduledState {
        id: scheduled
        link: view.link
        person: view.person
        calls: view.calls
    }

    MacScroll {
        anchors.top: parent.top
        anchors.bottom: bottomBar.top
        width: parent.width
        Column {
            id: content
            x: 20
            width: view.width - 40
            spacing: 18
            topPadding: 28
            bottomPadding: 12

            Column {
                width: parent.width
                spacing: 10
                Rectangle {
                    anchors.horizontalCenter: parent.horizontalCenter
                    width: 56
                    height: 56
                    radius: 28
                    color: Theme.fill
                    SymbolIcon {
                        anchors.centerIn: parent
                        name: "checkmark"
                        size: 24
                    }
                }
                PlanCentredText {
                    objectName: "scheduledTitle"
                    text: scheduled.title
                    size: 26
                    weight: Font.Bold
                }
                PlanCentredText {
                    objectName: "scheduledDate"
                    visible: text !== ""
                    text: scheduled.reminder ? scheduled.dateLine : scheduled.nameLine
                    size: 16
                    weight: Font.DemiBold
                }
                PlanCentredText {
                    objectName: "theirTime"
                    visible: text !== ""
                    text: scheduled.theirTime
                    size: 14
                    color: Theme.muted
                }
            }

            Rectangle {
                objectName: "plannerNote"
                visible: scheduled.plannerNote
                width: parent.width
                height: noteText.implicitHeight + 28
                radius: 18
                color: Theme.white
                border.width: 1
                border.color: Theme.line
                ManropeText {
                    id: noteText
                    x: 16
                    y: 14
                    width: parent.width - 32
                    wrapMode: Text.Wrap
                    text: scheduled.note
                    size: 15
                    color: Theme.ink
                }
            }

            Column {
                objectName: "invitationPart"
                visible: !scheduled.plannerNote
                width: parent.width
                spacing: 10
                ManropeText {
                    visible: text !== ""
                    width: parent.width
                    wrapMode: Text.Wrap
                    text: scheduled.noKirunLine
                    size: 13
                    weight: Font.DemiBold
                    color: Theme.muted
                }
                Rectangle {
                    width: parent.width
                    height: invitationBox.implicitHeight + 28
                    radius: 18
                    color: Theme.white
                    border.width: 1
                    border.color: Theme.line
                    Column {
                        id: invitationBox
                        x: 16
                        y: 14
                        width: parent.width - 32
                        spacing: 8
                        ManropeText {
                            objectName: "textLanguage"
                            visible: text !== ""
                            width: parent.width
                            text: scheduled.textLanguage
                            size: 12
                            weight: Font.DemiBold
                            color: Theme.muted
                        }
                        ManropeText {
                            width: parent.width
                            wrapMode: Text.Wrap
                            text: scheduled.invitation
                            size: 15
                            color: Theme.ink
                        }
                        ManropeText {
                            width: parent.width
                            elide: Text.ElideRight
                            text: scheduled.linkText
                            size: 15
                            weight: Font.DemiBold
                            font.underline: true
                            color: Theme.ink
                        }
                    }
                }
                PlanWideButton {
                    objectName: "sendInvitation"
                    visible: scheduled.canShare
                    width: parent.width
                    symbol: "square.and.arrow.up"
                    text: qsTranslate("Default", "Send invitation")
                    onClicked: share.popup()
                    ShareMenu {
                        id: share
                        shareText: scheduled.shareText
                    }
                }
                PlanWideButton {
                    objectName: "copyLink"
                    width: parent.width
                    outline: true
                    text: scheduled.copy.copied ? qsTranslate("Default", "Copied") : qsTranslate("Default", "Copy link")
                    onClicked: {
                        CallsTools.copy(scheduled.url)
                        scheduled.copy.markCopied()
                    }
                }
            }

            Rectangle {
                objectName: "reminderBox"
                visible: scheduled.reminder
                width: parent.width
                height: hint.implicitHeight + 28
                radius: 16
                color: Qt.rgba(Theme.ink.r, Theme.ink.g, Theme.ink.b, 0.05)
                Row {
                    id: hint
                    x: 16
                    y: 14
                    width: parent.width - 32
                    spacing: 10
                    SymbolIcon {
                        name: "clock"
                        size: 13
                        color: Theme.muted
                    }
                    ManropeText {
                        width: parent.width - 30
                        wrapMode: Text.Wrap
                        text: qsTranslate("Default", "The link starts letting people in 10 minutes before the start. We will remind you with a push.")
                        size: 13
                        color: Theme.muted
                    }
                }
            }
        }
    }

    Column {
        id: bottomBar
        anchors.bottom: parent.bottom
        x: 20
        width: view.width - 40
        spacing: 6
        topPadding: 8
        bottomPadding: 8
        PrimaryButton {
            objectName: "joinNow"
            visible: scheduled.joinable
            width: parent.width
            text: qsTranslate("Default", "Join the conversation")
            onClicked: view.inCall = true
        }
        T.Button {
            id: doneButton
            objectName: "scheduledDone"
            Accessible.onPressAction: if (doneButton.enabled) doneButton.clicked()
            Accessible.name: qsTranslate("Default", "Done")
            width: parent.width
            implicitHeight: 50
            contentItem: ManropeText {
                text: qsTranslate("Default", "Done")
                size: 16
                weight: Font.DemiBold
                color: Theme.ink
                horizontalAlignment: Text.AlignHCenter
                verticalAlignment: Text.AlignVCenter
            }
            background: Rectangle {
                radius: 14
                color: doneButton.down ? Theme.paper : Theme.white
            }
            onClicked: {
                view.finished()
                CloseWindow.close()
            }
        }
    }

    // The call screen of a link to talk now, on the window's stage.
    MacCover {
        isPresented: view.inCall
        screen: Component {
            CallView {
                roomID: scheduled.room
                host: true
            }
        }
        onCloseRequested: view.inCall = false
    }
}
