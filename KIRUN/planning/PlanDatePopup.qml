// MonthGrid hands its cells their day as the context property `model`
// (Qt 6.4 sets it on each cell's context), which the linter reports as
// unqualified.
// qmllint disable unqualified
import QtQuick
import QtQuick.Controls
import QtQuick.Templates as T
import Kirun.Calls
import Kirun.Design
import Kirun.Planning

// The other-day picker of the plan form: a month grid limited to today …
// 90 days from now in the form's zone, paged by month. Choosing a date sets
// the form's day to that date's start and closes the picker. It opens under
// the button it belongs to (its parent), its trailing edges lined up, or over
// it where only there is room, and inside the window.
Popup {
    id: popup

    required property ScheduleFormState form

    // The shown month (its first day).
    property date month: new Date(form.day.getFullYear(), form.day.getMonth(), 1)

    readonly property date first: form.firstDate
    readonly property date last: form.lastDate

    objectName: "planDatePopup"
    // Focus, so that Escape closes it.
    focus: true
    width: 320
    padding: 12
    margins: 8
    onAboutToShow: {
        month = new Date(form.day.getFullYear(), form.day.getMonth(), 1)
        cursor = new Date(form.day.getFullYear(), form.day.getMonth(), form.day.getDate(), 12)
        const spot = CallsTools.popupUnder(popup.parent, width, height, popup.parent.LayoutMirroring.enabled, true, 6)
        x = spot.x
        y = spot.y
    }

    background: Rectangle {
        radius: 14
        color: Theme.white
        border.width: 1
        border.color: Theme.line
    }

    // A day as a number that orders like the days.
    function dayNumber(year: int, month: int, day: int): int {
        return year * 400 + month * 32 + day
    }
    // The grid hands its days over as QDates, which Qt 6.4 turns into the
    // day's midnight in UTC: their local getters read the day before west
    // of UTC, so they are read in UTC. (Dates stay untyped here: Qt 6.4's
    // linter crashes on a date parameter read through its getters.)
    function gridDay(value) {
        return dayNumber(value.getUTCFullYear(), value.getUTCMonth(), value.getUTCDate())
    }
    // The form's first and last dates are noon in the device's zone.
    function formDay(value) {
        return dayNumber(value.getFullYear(), value.getMonth(), value.getDate())
    }
    // The day the keys are on (noon in the device's zone): the arrows move it
    // a day across and a week up or down, paging the month with it; Return
    // or Space chooses it.
    property date cursor: new Date()
    onOpened: grid.forceActiveFocus(KeyboardUse.active ? Qt.TabFocusReason : Qt.OtherFocusReason)
    // Chosen or left by keys, the focus goes back to the button it opened from.
    onClosed: if (KeyboardUse.active && popup.parent)
        popup.parent.forceActiveFocus(Qt.TabFocusReason)
    function moveCursor(days: int) {
        const next = new Date(cursor.getFullYear(), cursor.getMonth(), cursor.getDate() + days, 12)
        if (formDay(next) < formDay(first) || formDay(next) > formDay(last))
            return
        cursor = next
        month = new Date(next.getFullYear(), next.getMonth(), 1)
    }
    function chooseCursor() {
        form.chooseCalendarDate(cursor.getFullYear(), cursor.getMonth() + 1, cursor.getDate())
        close()
    }
    function isOpen(value) {
        return value.getUTCMonth() === grid.month && gridDay(value) >= formDay(first) && gridDay(value) <= formDay(last)
    }

    Column {
        width: parent.width
        spacing: 8
        // A popup's content lives in the window's overlay, outside the
        // mirroring of the form that opened it: take the form's direction.
        LayoutMirroring.enabled: popup.parent ? popup.parent.LayoutMirroring.enabled : false
        LayoutMirroring.childrenInherit: true
        Row {
            width: parent.width
            T.AbstractButton {
                objectName: "previousMonth"
                Accessible.name: qsTranslate("Planner", "Previous month")
                Accessible.onPressAction: if (enabled) clicked()
                width: 28
                height: 28
                enabled: popup.month > new Date(popup.first.getFullYear(), popup.first.getMonth(), 1)
                opacity: enabled ? 1 : 0.3
                contentItem: SymbolIcon { name: LayoutMirroring.enabled ? "chevron.right" : "chevron.left" }
                onClicked: popup.month = new Date(popup.month.getFullYear(), popup.month.getMonth() - 1, 1)
            }
            ManropeText {
                objectName: "planMonthTitle"
                width: parent.width - 56
                horizontalAlignment: Text.AlignHCenter
                // The grid's own title speaks Qt's default locale, not the
                // interface language.
                text: popup.form.monthTitle(popup.month)
                size: 14
                weight: Font.DemiBold
                color: Theme.ink
            }
            T.AbstractButton {
                objectName: "nextMonth"
                Accessible.name: qsTranslate("Planner", "Next month")
                Accessible.onPressAction: if (enabled) clicked()
                width: 28
                height: 28
                enabled: popup.month < new Date(popup.last.getFullYear(), popup.last.getMonth(), 1)
                opacity: enabled ? 1 : 0.3
                contentItem: SymbolIcon { name: LayoutMirroring.enabled ? "chevron.left" : "chevron.right" }
                onClicked: popup.month = new Date(popup.month.getFullYear(), popup.month.getMonth() + 1, 1)
            }
        }
        // Both follow the interface language: the day names, and the first
        // day of the week. (Qt 6.4's linter knows no type for `locale`.)
        DayOfWeekRow {
            id: weekDays
            objectName: "planWeekDays"
            locale: Interface.locale // qmllint disable type
            width: parent.width
            // Small like the day chips' names; a language's wider names
            // shrink to fit their column.
            delegate: ManropeText {
                width: (weekDays.availableWidth - 6 * weekDays.spacing) / 7
                horizontalAlignment: Text.AlignHCenter
                verticalAlignment: Text.AlignVCenter
                text: model.shortName
                size: 12
                weight: Font.DemiBold
                color: Theme.muted
                fontSizeMode: Text.HorizontalFit
                minimumPixelSize: 7
            }
        }
        MonthGrid {
            id: grid
            locale: Interface.locale // qmllint disable type
            objectName: "otherDayGrid"
            width: parent.width
            Keys.onLeftPressed: popup.moveCursor(LayoutMirroring.enabled ? 1 : -1)
            Keys.onRightPressed: popup.moveCursor(LayoutMirroring.enabled ? -1 : 1)
            Keys.onUpPressed: popup.moveCursor(-7)
            Keys.onDownPressed: popup.moveCursor(7)
            Keys.onReturnPressed: popup.chooseCursor()
            Keys.onEnterPressed: popup.chooseCursor()
            Keys.onSpacePressed: popup.chooseCursor()
            month: popup.month.getMonth()
            year: popup.month.getFullYear()
            delegate: ManropeText {
                id: cell
                readonly property var day: model
                readonly property bool open: popup.isOpen(cell.day.date)
                horizontalAlignment: Text.AlignHCenter
                verticalAlignment: Text.AlignVCenter
                text: cell.day.day
                size: 13
                weight: Font.Medium
                color: !open ? Theme.faint : Theme.ink
                opacity: cell.day.month === grid.month ? 1 : 0
                ItemFocusRing {
                    target: grid
                    anchors.margins: 0
                    cornerRadius: 8
                    visible: grid.activeFocus && KeyboardUse.active && popup.gridDay(cell.day.date) === popup.formDay(popup.cursor)
                }
            }
            onClicked: chosen => {
                if (!popup.isOpen(chosen))
                    return
                popup.form.chooseCalendarDate(chosen.getUTCFullYear(), chosen.getUTCMonth() + 1, chosen.getUTCDate())
                popup.close()
            }
        }
    }
}
