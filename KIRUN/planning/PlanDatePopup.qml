// MonthGrid hands its cells their day as the context property `model`
// (Qt 6.4 sets it on each cell's context), which the linter reports as
// unqualified.
// qmllint disable unqualified
import QtQuick
import QtQuick.Controls
import QtQuick.Templates as T
import Kirun.Design
import Kirun.Planning

// The other-day picker of the plan form: a month grid limited to today …
// 90 days from now in the form's zone, paged by month. Choosing a date sets
// the form's day to that date's start and closes the picker.
Popup {
    id: popup

    required property ScheduleFormState form

    // The shown month (its first day).
    property date month: new Date(form.day.getFullYear(), form.day.getMonth(), 1)

    readonly property date first: form.firstDate
    readonly property date last: form.lastDate

    width: 320
    padding: 12
    onAboutToShow: month = new Date(form.day.getFullYear(), form.day.getMonth(), 1)

    background: Rectangle {
        radius: 14
        color: Theme.white
        border.width: 1
        border.color: Theme.line
    }

    function sameOrAfter(a: date, b: date): bool {
        return a.getFullYear() * 400 + a.getMonth() * 32 + a.getDate() >= b.getFullYear() * 400 + b.getMonth() * 32 + b.getDate()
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
            month: popup.month.getMonth()
            year: popup.month.getFullYear()
            delegate: ManropeText {
                id: cell
                readonly property var day: model
                readonly property bool open: cell.day.month === grid.month
                    && popup.sameOrAfter(cell.day.date, popup.first) && popup.sameOrAfter(popup.last, cell.day.date)
                horizontalAlignment: Text.AlignHCenter
                verticalAlignment: Text.AlignVCenter
                text: cell.day.day
                size: 13
                weight: Font.Medium
                color: !open ? Theme.faint : Theme.ink
                opacity: cell.day.month === grid.month ? 1 : 0
            }
            onClicked: chosen => {
                if (chosen.getMonth() !== grid.month || !popup.sameOrAfter(chosen, popup.first)
                        || !popup.sameOrAfter(popup.last, chosen))
                    return
                popup.form.chooseDate(chosen)
                popup.close()
            }
        }
    }
}
