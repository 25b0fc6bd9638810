// The reset timers are made by a component of this file and read its root
// by id, which the Qt 6.4 linter reports as unqualified.
// qmllint disable unqualified
import QtQuick
import QtQuick.Templates as T
import Kirun
import Kirun.Calls
import Kirun.Design
import Kirun.Platform

// The confirmation of a planned call or link: the title, who and when, their
// time, then either the note that the call is in their planner or the
// invitation with "Send invitation" (the app's share menu: the invitation
// with the link copied, or in a new e-mail) and a copy button that reads
// "Copied" for 1.5 s; the hint about when the link opens; "Done".
Item {
    id: scheduled

    // { room, url, startsAt?, inviteText? }
    property var link: ({})
    property var name
    property bool hasApp: false
    property var theirZone
    property bool copied: false

    readonly property var texts: CallsTools.scheduled(link, name, hasApp, theirZone,
                                                      AppModel.hasUser ? AppModel.userName : undefined)

    objectName: "macScheduled"
    implicitWidth: 460
    implicitHeight: column.implicitHeight + 48

    Keys.onReturnPressed: done.clicked()
    Keys.onEnterPressed: done.clicked()

    // Each copy turns the label back 1.5 s later; a later copy does not
    // cancel an earlier reset.
    Component {
        id: copyReset
        Timer {
            interval: 1500
            running: true
            onTriggered: {
                scheduled.copied = false
                destroy()
            }
        }
    }

    Column {
        id: column
        x: 24
        y: 24
        width: scheduled.width - 48
        spacing: 16

        Column {
            width: parent.width
            spacing: 8
            Rectangle {
                anchors.horizontalCenter: parent.horizontalCenter
                width: 44
                height: 44
                radius: 22
                color: Qt.rgba(1, 1, 1, 0.9)
                SymbolIcon {
                    anchors.centerIn: parent
                    name: "checkmark"
                    size: 18
                    color: MacTheme.ink
                }
            }
            ManropeText {
                objectName: "scheduledTitle"
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                text: scheduled.texts.title
                size: 22
                weight: Font.Bold
                color: MacTheme.ink
            }
            ManropeText {
                objectName: "whoWhen"
                width: parent.width
                visible: text !== ""
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.WordWrap
                text: scheduled.texts.whoWhen
                size: 14
                weight: Font.Medium
                color: MacTheme.ink
            }
            ManropeText {
                objectName: "theirTime"
                width: parent.width
                visible: text !== ""
                horizontalAlignment: Text.AlignHCenter
                text: scheduled.texts.theirTime
                size: 12
                color: MacTheme.muted
            }
        }

        Rectangle {
            objectName: "plannerNote"
            visible: scheduled.texts.plannerNote
            width: parent.width
            height: note.implicitHeight + 28
            radius: 14
            color: Qt.rgba(1, 1, 1, 0.85)
            ManropeText {
                id: note
                x: 14
                y: 14
                width: parent.width - 28
                wrapMode: Text.WordWrap
                text: scheduled.texts.note
                size: 12
                color: MacTheme.ink
            }
        }

        Rectangle {
            objectName: "invitationBox"
            visible: !scheduled.texts.plannerNote
            width: parent.width
            height: invitation.implicitHeight + 28
            radius: 14
            color: Qt.rgba(1, 1, 1, 0.85)
            Column {
                id: invitation
                x: 14
                y: 14
                width: parent.width - 28
                spacing: 8
                ManropeText {
                    objectName: "invitationText"
                    width: parent.width
                    wrapMode: Text.WordWrap
                    lineHeight: 1.15
                    text: scheduled.texts.invitation
                    size: 12
                    color: MacTheme.ink
                }
                TextEdit {
                    width: parent.width
                    readOnly: true
                    selectByMouse: true
                    wrapMode: TextEdit.NoWrap
                    clip: true
                    text: scheduled.texts.displayUrl
                    font.family: "Manrope"
                    font.pixelSize: Design.manropeSize(12, Font.DemiBold)
                    font.weight: Font.DemiBold
                    font.underline: true
                    color: MacTheme.ink
                }
            }
        }

        Row {
            visible: !scheduled.texts.plannerNote
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: 8
            T.AbstractButton {
                id: sendButton
                objectName: "sendInvitation"
                Accessible.onPressAction: if (enabled) clicked()
                Accessible.name: qsTranslate("Default", "Send invitation")
                visible: scheduled.texts.canShare
                implicitWidth: sendLabel.implicitWidth + 32
                implicitHeight: 36
                contentItem: Item {}
                background: Rectangle {
                    radius: 18
                    color: MacTheme.ink
                    FocusRing { control: sendButton }
                }
                Row {
                    id: sendLabel
                    anchors.centerIn: parent
                    spacing: 6
                    SymbolIcon {
                        anchors.verticalCenter: parent.verticalCenter
                        name: "square.and.arrow.up"
                        size: 14
                        color: "white"
                    }
                    ManropeText {
                        anchors.verticalCenter: parent.verticalCenter
                        text: qsTranslate("Default", "Send invitation")
                        size: 14
                        weight: Font.DemiBold
                        color: "white"
                    }
                }
                onClicked: share.popup()
                ShareMenu {
                    id: share
                    shareText: scheduled.texts.mailBody
                }
            }
            T.AbstractButton {
                id: copyButton
                objectName: "copyButton"
                Accessible.onPressAction: if (enabled) clicked()
                Accessible.name: copyLabel.text
                implicitWidth: copyLabel.implicitWidth + 32
                implicitHeight: 36
                contentItem: Item {}
                background: Rectangle {
                    radius: 18
                    color: Qt.rgba(1, 1, 1, 0.85)
                    FocusRing { control: copyButton }
                }
                ManropeText {
                    id: copyLabel
                    objectName: "copyLabel"
                    anchors.centerIn: parent
                    text: scheduled.copied ? qsTranslate("Default", "Copied") : qsTranslate("Default", "Copy link")
                    size: 14
                    weight: Font.Medium
                    color: MacTheme.ink
                }
                onClicked: {
                    CallsTools.copy(scheduled.link.url)
                    scheduled.copied = true
                    copyReset.createObject(scheduled)
                }
            }
        }

        Row {
            visible: scheduled.texts.hint
            width: parent.width
            spacing: 8
            SymbolIcon {
                name: "clock"
                size: 11
                color: MacTheme.muted
            }
            ManropeText {
                width: parent.width - 20
                wrapMode: Text.WordWrap
                text: qsTranslate("Default", "The link starts letting people in 10 minutes before the start. We will remind you with a push.")
                size: 12
                color: MacTheme.muted
            }
        }

        T.AbstractButton {
            id: done
            objectName: "doneButton"
            Accessible.onPressAction: if (done.enabled) done.clicked()
            Accessible.name: doneLabel.text
            anchors.horizontalCenter: parent.horizontalCenter
            implicitWidth: doneLabel.implicitWidth + 24
            implicitHeight: 30
            contentItem: Item {}
            ManropeText {
                id: doneLabel
                anchors.centerIn: parent
                text: qsTranslate("Default", "Done")
                size: 14
                weight: Font.DemiBold
                color: MacTheme.ink
            }
            onClicked: CloseWindow.close()
            FocusRing { control: done }
        }
    }
}
