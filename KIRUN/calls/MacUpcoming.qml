// Repeater delegates read the list by its id, which the Qt 6.4 linter
// reports as unqualified.
// qmllint disable unqualified
import QtQuick
import Kirun.Calls
import Kirun.Design

// The planned calls by start, headed once per day ("TODAY", "TOMORROW" or
// the date), one line each: the start time, the name line, the timing line,
// the link button and, once the room lets people in, "Join". A click on the
// line of a hosted call that has not started asks to edit it. `lines` come
// from CallsScreen and change at every minute boundary. Until the list has
// loaded it shows a spinner, after a failed load the failure and "Try again".
Column {
    id: upcoming

    property var lines: []
    property var presentLink: null
    // "loading", "failed" (with `errorText`) or "ready": only a list that
    // loaded says it has no calls.
    property string listState: "ready"
    property string errorText: ""

    signal join(var call)
    signal edit(var call)
    signal retry

    // The lines are made anew whenever the list changes (a reload, the
    // minute's timing texts), and the control that had the keyboard focus
    // goes with its line: the focus would fall back to the section, and Tab
    // start over. The control is focused again on the new line of the same
    // call.
    property string focusedRoom: ""
    property string focusedControl: ""

    function noteFocus(control, room) {
        if (control.activeFocus) {
            focusedRoom = room;
            focusedControl = control.objectName;
        }
    }
    // Once the new lines are made, if the focus fell back to a scope around
    // the list (or nowhere), as it does when its item goes.
    function regainFocus() {
        const focused = upcoming.Window.activeFocusItem;
        let lost = focused === null;
        for (let scope = upcoming; scope && !lost; scope = scope.parent)
            lost = scope === focused;
        for (let i = 0; lost && i < lineRepeater.count; ++i) {
            const entry = lineRepeater.itemAt(i);
            if (entry && entry.line.room === focusedRoom) {
                entry.focusControl(focusedControl);
                return;
            }
        }
    }

    ActivityIndicator {
        objectName: "upcomingLoading"
        visible: upcoming.listState === "loading" && upcoming.lines.length === 0
        color: MacTheme.muted
    }
    ErrorNote {
        objectName: "upcomingLoadError"
        visible: upcoming.listState === "failed"
        width: upcoming.width
        text: upcoming.errorText
        onRetry: upcoming.retry()
    }
    ManropeText {
        objectName: "noCalls"
        visible: upcoming.listState === "ready" && upcoming.lines.length === 0
        width: upcoming.width
        topPadding: 2
        text: qsTranslate("Default", "No calls planned yet.")
        size: 14
        color: MacTheme.muted
    }

    Repeater {
        id: lineRepeater
        model: upcoming.lines
        onItemAdded: (index, item) => {
            if (item.line.room === upcoming.focusedRoom)
                Qt.callLater(upcoming.regainFocus);
        }

        Column {
            id: entry

            required property var modelData
            readonly property var line: modelData

            width: upcoming.width

            function focusControl(name) {
                const control = name === join.objectName ? join : link;
                if (control.visible)
                    control.forceActiveFocus(Qt.TabFocusReason);
            }

            // Lines of a Column get its width: a Column does not mirror
            // the x of its children, only their own text reads right to left.
            ManropeText {
                objectName: "dayHeading"
                Accessible.role: Accessible.Heading
                Accessible.name: text
                visible: entry.line.heading !== ""
                width: entry.width
                topPadding: entry.line.firstHeading ? 4 : 14
                bottomPadding: 6
                text: entry.line.heading
                size: 12
                weight: Font.Medium
                tracking: 0.6
                color: MacTheme.muted
            }

            Item {
                objectName: "upcomingLine"
                // Read as one row: the time and who; pressed, it opens the
                // call for a change as a click does.
                Accessible.role: Accessible.ListItem
                Accessible.name: entry.line.time + " " + lineName.text
                Accessible.onPressAction: if (entry.line.canEdit)
                    upcoming.edit(entry.line.call)
                property string room: entry.line.room
                width: parent.width
                height: row.implicitHeight + 24

                MouseArea {
                    objectName: "upcomingLineArea"
                    anchors.fill: parent
                    onClicked: {
                        if (entry.line.canEdit)
                            upcoming.edit(entry.line.call)
                    }
                }
                Rectangle {
                    width: parent.width
                    height: 1
                    color: MacTheme.divider
                }
                Row {
                    id: row
                    y: 12
                    width: parent.width
                    spacing: 12

                    ManropeText {
                        id: startTime
                        anchors.verticalCenter: parent.verticalCenter
                        width: Math.max(52, implicitWidth)
                        text: entry.line.time
                        size: 22
                        weight: Font.Bold
                        tracking: -0.44
                        color: MacTheme.ink
                    }
                    Column {
                        anchors.verticalCenter: parent.verticalCenter
                        width: row.width - startTime.width - tail.width - 3 * row.spacing
                        spacing: 2
                        Row {
                            id: nameRow
                            objectName: "nameRow"
                            width: parent.width
                            spacing: 4
                            ManropeText {
                                id: lineName
                                objectName: "lineName"
                                anchors.verticalCenter: parent.verticalCenter
                                width: Math.min(implicitWidth, nameRow.width - (langMark.visible ? langMark.width + 4 : 0)
                                    - (replyMark.visible ? replyMark.width + 4 : 0))
                                text: entry.line.call.hasOther ? entry.line.call.otherName : qsTranslate("Default", "Just a link")
                                size: 14
                                weight: Font.Medium
                                color: MacTheme.ink
                                elide: Text.ElideRight
                            }
                            ManropeText {
                                id: langMark
                                anchors.verticalCenter: parent.verticalCenter
                                visible: entry.line.call.hasOther && !!entry.line.call.otherLang
                                text: visible ? String(entry.line.call.otherLang).toUpperCase() : ""
                                size: 12
                                color: MacTheme.muted
                            }
                            GuestReplyMark {
                                id: replyMark
                                anchors.verticalCenter: parent.verticalCenter
                                visible: entry.line.showReply && (coming || cant)
                                leftPadding: 6
                                reply: entry.line.call.reply
                            }
                        }
                        MacUpcomingLine {
                            width: parent.width
                            line: entry.line
                        }
                    }
                    Row {
                        id: tail
                        anchors.verticalCenter: parent.verticalCenter
                        spacing: 12
                        MacCallLinkButton {
                            id: link
                            anchors.verticalCenter: parent.verticalCenter
                            call: entry.line.call
                            present: upcoming.presentLink
                            onActiveFocusChanged: upcoming.noteFocus(link, entry.line.room)
                        }
                        MacPill {
                            id: join
                            objectName: "joinButton"
                            anchors.verticalCenter: parent.verticalCenter
                            onActiveFocusChanged: upcoming.noteFocus(join, entry.line.room)
                            visible: entry.line.canJoin
                            small: true
                            text: qsTranslate("Default", "Join")
                            onClicked: upcoming.join(entry.line.call)
                        }
                    }
                }
            }
        }
    }
}
