// Delegates and popups read the form by its id, which the Qt 6.4 linter
// reports as unqualified.
// qmllint disable unqualified
import QtQuick
import QtQuick.Controls
import QtQuick.Templates as T
import Kirun
import Kirun.Design
import Kirun.Calls
import Kirun.Calendar
import Kirun.Planning

// The plan-a-call form: whom (a person of the conversations or a typed guest
// name), now or later, the day, the time and the length against the busy
// times of a connected calendar, and what the other person's clock will
// show; the same form moves or cancels a planned call (`editingRoom`). The
// form is built once it is complete, in the device's zone of that moment,
// and keeps that zone throughout.
Column {
    id: fields

    property QtObject calls: null
    property QtObject people: null
    property QtObject busy: null
    property QtObject app: AppModel
    // The person to plan with, as the planning screens hand people around.
    property var preset: null
    property string editingRoom: ""
    property date initialStart
    property bool hasInitialStart: false
    property bool reportsDraft: false
    // A call now with an account person or nobody goes to the holder.
    property bool handsOverNow: false

    readonly property ScheduleFormState form: plan

    signal done(var link, var person)
    signal nowAsked(var person)
    signal saved
    signal drafted(date start, int minutes)

    spacing: 12

    // The arrow keys move the focus along a row of options, towards the
    // reading direction's end with the arrow that points there.
    function focusBeside(options: Repeater, from: int, key: int) {
        const forward = (key === Qt.Key_Right) !== fields.LayoutMirroring.enabled
        const next = options.itemAt(from + (forward ? 1 : -1))
        if (next)
            next.forceActiveFocus(Qt.TabFocusReason)
    }

    ScheduleFormState {
        id: plan
        app: fields.app
        calls: fields.calls
        people: fields.people
        busy: fields.busy
        preset: fields.preset
        editingRoom: fields.editingRoom
        initialStart: fields.hasInitialStart ? fields.initialStart : new Date(NaN)
        reportsDraft: fields.reportsDraft
        handsOverNow: fields.handsOverNow
        onDone: (link, person) => fields.done(link, person)
        onNowAsked: person => fields.nowAsked(person)
        onSaved: fields.saved()
        onDrafted: (start, minutes) => fields.drafted(start, minutes)
    }
    Component.onCompleted: plan.open()
    // Validity follows the clock.
    Timer {
        interval: 30000
        repeat: true
        running: true
        onTriggered: plan.tick()
    }

    // Whom: the mode switch and "With whom", or the changed call's header.
    Rectangle {
        objectName: "modeSwitch"
        visible: !plan.editing
        width: fields.width
        height: 36
        radius: 14
        color: Qt.rgba(Theme.ink.r, Theme.ink.g, Theme.ink.b, 0.07)
        Row {
            id: modeRow
            anchors.fill: parent
            anchors.margins: 4
            Repeater {
                id: modeOptions
                model: 2
                T.AbstractButton {
                    id: option
                    required property int index
                    readonly property var modelData: index === 1
                        ? { later: true, title: qsTranslate("Default", "Date and time") }
                        : { later: false, title: qsTranslate("Default", "Now") }
                    readonly property bool selected: plan.later === modelData.later
                    objectName: modelData.later ? "modeLater" : "modeNow"
                    Accessible.onPressAction: if (option.enabled) option.clicked()
                    Accessible.name: option.modelData.title
                    width: modeRow.width / 2
                    height: modeRow.height
                    Accessible.selected: selected
                    background: Rectangle {
                        radius: 11
                        color: option.selected ? Theme.white : "transparent"
                        FocusRing { control: option; anchors.margins: 0; cornerRadius: 11 }
                    }
                    Keys.onLeftPressed: event => fields.focusBeside(modeOptions, option.index, event.key)
                    Keys.onRightPressed: event => fields.focusBeside(modeOptions, option.index, event.key)
                    contentItem: ManropeText {
                        text: option.modelData.title
                        horizontalAlignment: Text.AlignHCenter
                        verticalAlignment: Text.AlignVCenter
                        size: 14
                        weight: option.selected ? Font.DemiBold : Font.Medium
                        color: option.selected ? Theme.ink : Theme.muted
                    }
                    onClicked: plan.later = modelData.later
                }
            }
        }
    }
    Column {
        visible: !plan.editing
        width: fields.width
        spacing: 8
        PlanFieldTitle { text: qsTranslate("Default", "With whom") }
        PersonSearchField {
            objectName: "personSearch"
            width: fields.width
            form: plan
        }
        ManropeText {
            width: fields.width
            wrapMode: Text.Wrap
            text: qsTranslate("Planner", "Pick someone from Conversations or type a name: then it is a link with that name.")
            size: 12
            color: Theme.muted
        }
    }
    Rectangle {
        objectName: "changedCallHeader"
        visible: plan.editing
        width: fields.width
        height: 40
        radius: 16
        color: Theme.white
        border.width: 1
        border.color: Theme.line
        Row {
            anchors.fill: parent
            anchors.leftMargin: 14
            anchors.rightMargin: 14
            spacing: 12
            Rectangle {
                anchors.verticalCenter: parent.verticalCenter
                width: 28
                height: 28
                radius: 14
                color: Qt.rgba(Theme.ink.r, Theme.ink.g, Theme.ink.b, 0.07)
                SymbolIcon {
                    anchors.centerIn: parent
                    name: plan.editingGuest ? "link" : "person.fill"
                    size: 14
                }
            }
            ManropeText {
                anchors.verticalCenter: parent.verticalCenter
                visible: !plan.editingGuest
                text: plan.editingName
                size: 14
                weight: Font.Medium
                color: Theme.ink
            }
            ManropeText {
                anchors.verticalCenter: parent.verticalCenter
                visible: !plan.editingGuest && plan.editingLang !== ""
                text: plan.editingLang
                size: 12
                weight: Font.DemiBold
                color: Theme.muted
            }
            TextField {
                objectName: "theirName"
                Accessible.name: placeholderText
                anchors.verticalCenter: parent.verticalCenter
                visible: plan.editingGuest
                width: parent.width - 40
                background: null
                padding: 0
                placeholderText: qsTranslate("Planner", "Their name")
                placeholderTextColor: Theme.muted
                font.family: "Manrope"
                font.pixelSize: 14
                font.weight: Font.Medium
                color: Theme.ink
                text: plan.guestName
                onTextEdited: {
                    plan.guestName = text
                    if (text !== plan.guestName)
                        text = plan.guestName
                }
            }
        }
    }

    // The day.
    Column {
        objectName: "daySection"
        visible: plan.later
        width: fields.width
        spacing: 8
        PlanFieldTitle { text: qsTranslate("Default", "Day") }
        Row {
            spacing: 8
            Repeater {
                id: dayChips
                model: plan.days.length
                T.AbstractButton {
                    id: chip
                    required property int index
                    readonly property var modelData: plan.days[index]
                    objectName: "dayChip"
                    Accessible.onPressAction: if (chip.enabled) chip.clicked()
                    Accessible.name: chip.modelData.weekday + " " + chip.modelData.number
                    width: (fields.width - 44 - 8 * 5) / 5
                    height: 46
                    Accessible.selected: modelData.chosen
                    background: Rectangle {
                        radius: 14
                        color: chip.modelData.chosen ? Theme.ink : Theme.white
                        border.width: chip.modelData.chosen ? 0 : 1
                        border.color: Theme.line
                        FocusRing { control: chip; cornerRadius: 14 }
                    }
                    Keys.onLeftPressed: event => fields.focusBeside(dayChips, chip.index, event.key)
                    Keys.onRightPressed: event => fields.focusBeside(dayChips, chip.index, event.key)
                    contentItem: Column {
                        spacing: 1
                        topPadding: 6
                        ManropeText {
                            width: parent.width
                            horizontalAlignment: Text.AlignHCenter
                            text: chip.modelData.weekday
                            size: 11
                            weight: Font.DemiBold
                            color: chip.modelData.chosen ? Qt.rgba(1, 1, 1, 0.8) : Theme.muted
                            fontSizeMode: Text.HorizontalFit
                            minimumPixelSize: 8
                        }
                        ManropeText {
                            width: parent.width
                            horizontalAlignment: Text.AlignHCenter
                            text: chip.modelData.number
                            size: 14
                            weight: Font.DemiBold
                            color: chip.modelData.chosen ? Theme.white : Theme.ink
                        }
                    }
                    onClicked: plan.chooseDay(modelData.start)
                }
            }
            T.AbstractButton {
                id: otherDay
                objectName: "otherDay"
                Accessible.onPressAction: if (otherDay.enabled) otherDay.clicked()
                width: 44
                height: 46
                Accessible.name: qsTranslate("Default", "Another day")
                background: Rectangle {
                    radius: 14
                    color: plan.otherDay ? Theme.ink : Theme.white
                    border.width: plan.otherDay ? 0 : 1
                    border.color: Theme.line
                    FocusRing { control: otherDay; cornerRadius: 14 }
                }
                contentItem: Item {
                    ManropeText {
                        anchors.centerIn: parent
                        width: parent.width - 4
                        horizontalAlignment: Text.AlignHCenter
                        visible: plan.otherDay
                        text: plan.otherDayLabel
                        size: 12
                        weight: Font.DemiBold
                        color: Theme.white
                        fontSizeMode: Text.HorizontalFit
                        minimumPixelSize: 8
                    }
                    SymbolIcon {
                        anchors.centerIn: parent
                        visible: !plan.otherDay
                        name: "calendar"
                        size: 17
                    }
                }
                onClicked: datePopup.open()

                PlanDatePopup {
                    id: datePopup
                    form: plan
                }
            }
        }
    }

    // The time and the length.
    Column {
        objectName: "timeSection"
        visible: plan.later
        width: fields.width
        spacing: 8
        PlanFieldTitle { text: qsTranslate("Planner", "Time and length") }
        Rectangle {
            width: fields.width
            height: timeRow.implicitHeight + 16
            radius: 18
            color: Theme.white
            border.width: 1
            border.color: Theme.line
            Row {
                id: timeRow
                x: 16
                y: 8
                width: parent.width - 32
                spacing: 14
                T.AbstractButton {
                    id: timeButton
                    objectName: "timeButton"
                    Accessible.onPressAction: if (timeButton.enabled) timeButton.clicked()
                    anchors.verticalCenter: parent.verticalCenter
                    implicitWidth: implicitContentWidth
                    implicitHeight: 34
                    Accessible.name: qsTranslate("Default", "Time")
                    Accessible.description: plan.timeLabel
                    contentItem: ManropeText {
                        objectName: "timeLabel"
                        text: plan.timeLabel
                        size: 22
                        weight: Font.Bold
                        tracking: -1
                        color: Theme.ink
                        verticalAlignment: Text.AlignVCenter
                    }
                    onClicked: timePopup.open()
                    FocusRing { control: timeButton; cornerRadius: 8 }

                    // Under the time, or over it where only there is room,
                    // inside the window; shorter where neither side has room
                    // for all of it (the grid scrolls).
                    Popup {
                        id: timePopup
                        objectName: "timePopup"
                        // Focus, so that Escape closes it.
                        focus: true
                        padding: 0
                        margins: 8
                        width: 300
                        height: 320
                        onAboutToShow: {
                            const spot = CallsTools.popupUnder(timeButton, 300, 320,
                                timeButton.LayoutMirroring.enabled, false, 6)
                            x = spot.x
                            y = spot.y
                            height = spot.height
                        }
                        onOpened: (contentItem as TimeGrid).showChosen()
                        // Picked or left by keys, the focus goes back to the time.
                        onClosed: if (KeyboardUse.active)
                            timeButton.forceActiveFocus(Qt.TabFocusReason)
                        background: Rectangle {
                            radius: 14
                            color: Theme.white
                            border.width: 1
                            border.color: Theme.line
                        }
                        // The popup lives in the window's overlay, outside
                        // the form's mirroring: the grid takes its direction.
                        contentItem: TimeGrid {
                            LayoutMirroring.enabled: timeButton.LayoutMirroring.enabled
                            LayoutMirroring.childrenInherit: true
                            day: plan.day
                            time: ({ hour: plan.hour, minute: plan.minute })
                            zoneId: plan.zoneID
                            onPicked: (hour, minute) => plan.chooseTime(hour, minute)
                            onClose: timePopup.close()
                        }
                    }
                }
                // Both lines start on the reading side (a Column does not
                // mirror its children's places).
                Column {
                    id: zoneLines
                    anchors.verticalCenter: parent.verticalCenter
                    width: Math.max(byYourTime.implicitWidth, zoneCaption.implicitWidth)
                    spacing: 3
                    ManropeText {
                        id: byYourTime
                        width: zoneLines.width
                        text: qsTranslate("Default", "by your time")
                        size: 14
                        weight: Font.Medium
                        color: Theme.ink
                    }
                    ManropeText {
                        id: zoneCaption
                        objectName: "zoneCaption"
                        width: zoneLines.width
                        text: plan.zoneCaption
                        size: 12
                        color: Theme.muted
                    }
                }
            }
        }
        Row {
            objectName: "lengthRow"
            spacing: 8
            Accessible.role: Accessible.Grouping
            Accessible.name: qsTranslate("Planner", "Length")
            Repeater {
                model: [30, 45, 60, 90]
                T.AbstractButton {
                    id: lengthChip
                    required property int modelData
                    readonly property bool chosen: plan.minutes === modelData
                    objectName: "lengthChip"
                    Accessible.onPressAction: if (lengthChip.enabled) lengthChip.clicked()
                    Accessible.name: plan.lengthText(lengthChip.modelData)
                    width: (fields.width - 8 * 3) / 4
                    height: 34
                    Accessible.selected: chosen
                    background: Rectangle {
                        radius: height / 2
                        color: lengthChip.chosen ? Theme.ink : Theme.white
                        border.width: lengthChip.chosen ? 0 : 1
                        border.color: Theme.line
                        FocusRing { control: lengthChip }
                    }
                    contentItem: ManropeText {
                        horizontalAlignment: Text.AlignHCenter
                        verticalAlignment: Text.AlignVCenter
                        text: plan.lengthText(lengthChip.modelData)
                        size: 14
                        weight: lengthChip.chosen ? Font.DemiBold : Font.Medium
                        color: lengthChip.chosen ? Theme.white : Theme.ink
                    }
                    onClicked: plan.minutes = modelData
                }
            }
        }
        Loader {
            objectName: "busyStrip"
            active: plan.busyShows === "strip"
            visible: active
            width: fields.width
            sourceComponent: BusyStripView {
                width: fields.width
                dayState: plan.busyDay
                day: plan.day
                chosen: plan.laterStart
                zoneId: plan.zoneID
                lengthSeconds: plan.minutes * 60
                onPick: start => plan.pickTime(start)
            }
        }
        Loader {
            objectName: "calendarOffer"
            active: plan.busyShows === "offer"
            visible: active
            width: fields.width
            sourceComponent: CalendarOffer {
                width: fields.width
                calendar: fields.busy
                app: fields.app
            }
        }
        // The zone line: what the other person's clock will show.
        Rectangle {
            width: fields.width
            height: zoneRow.implicitHeight + 16
            radius: 14
            color: Theme.white
            Row {
                id: zoneRow
                x: 14
                y: 8
                width: parent.width - 28
                spacing: 10
                SymbolIcon {
                    anchors.verticalCenter: parent.verticalCenter
                    name: "globe"
                    size: 16
                }
                ManropeText {
                    objectName: "zoneLine"
                    anchors.verticalCenter: parent.verticalCenter
                    width: parent.width - 26
                    wrapMode: Text.Wrap
                    lineHeight: 1.15
                    textFormat: plan.theirClockKnown ? Text.StyledText : Text.PlainText
                    text: plan.theirClockKnown
                        ? qsTranslate("Default", "%1 will see it by their clock: %2").arg(escaped(plan.theirName))
                              .arg("<b>" + escaped(plan.theirClock) + "</b>")
                        : qsTranslate("Default", "The other person will see it by their own clock")
                    size: 12
                    color: Theme.ink
                    function escaped(value: string): string {
                        return value.replace(/&/g, "&amp;").replace(/</g, "&lt;").replace(/>/g, "&gt;")
                    }
                }
            }
        }
    }

    ManropeText {
        objectName: "formError"
        visible: plan.error !== ""
        width: fields.width
        wrapMode: Text.Wrap
        text: plan.error
        size: 13
        color: Theme.danger
    }

    // The actions of a new plan.
    Item {
        visible: !plan.editing
        width: fields.width
        height: submit.height + 2
        CompactOrPrimaryButton {
            id: submit
            objectName: "submitPlan"
            y: 2
            anchors.right: parent.right
            text: plan.submitTitle
            busy: plan.sending
            enabled: !plan.sending && plan.valid
            opacity: plan.valid ? 1 : 0.45
            onClicked: plan.submit()
        }
    }
    // The actions while changing a call.
    Item {
        visible: plan.editing
        width: fields.width
        height: 40
        T.AbstractButton {
            id: cancelButton
            objectName: "cancelCall"
            Accessible.onPressAction: if (enabled) clicked()
            Accessible.name: qsTranslate("Default", "Cancel call")
            anchors.verticalCenter: parent.verticalCenter
            anchors.left: parent.left
            enabled: !plan.sending
            // A template button has no size of its own: without one it
            // draws its label but takes no click.
            implicitWidth: implicitContentWidth + leftPadding + rightPadding
            implicitHeight: 36
            contentItem: ManropeText {
                text: qsTranslate("Default", "Cancel call")
                size: 14
                weight: Font.Medium
                color: Theme.danger
                verticalAlignment: Text.AlignVCenter
            }
            onClicked: cancelDialog.open()
            FocusRing { control: cancelButton; cornerRadius: 8 }
        }
        CompactOrPrimaryButton {
            objectName: "updateCall"
            anchors.verticalCenter: parent.verticalCenter
            anchors.right: parent.right
            visible: plan.hasChanges
            text: qsTranslate("Default", "Update")
            busy: plan.sending
            enabled: !plan.sending && plan.valid
            opacity: plan.valid ? 1 : 0.45
            onClicked: plan.submit()
        }
        Dialog {
            id: cancelDialog
            objectName: "cancelDialog"
            modal: true
            anchors.centerIn: Overlay.overlay
            title: qsTranslate("Default", "Cancel the call?")
            ManropeText {
                text: qsTranslate("Default", "The link will stop working.")
                size: 13
                color: Theme.ink
            }
            footer: Row {
                spacing: 12
                padding: 12
                layoutDirection: Qt.RightToLeft
                MacPill {
                    objectName: "confirmCancel"
                    small: true
                    text: qsTranslate("Default", "Cancel call")
                    foreground: Theme.danger
                    ghost: true
                    onClicked: {
                        cancelDialog.close()
                        plan.cancelCall()
                    }
                }
                MacPill {
                    objectName: "keepCall"
                    small: true
                    text: qsTranslate("Default", "Keep the call")
                    onClicked: cancelDialog.close()
                }
            }
        }
    }
}
