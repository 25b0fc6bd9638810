/*
 * Assembles a complete month page in one pass. The limits and the first weekday are worked out
 * first, then the title and weekday names, then the cells from the calendar's grid. Names and grid
 * share the same first weekday, which keeps each day under its own name.
 */
#include "KirunKit/calls/MonthPage.h"

#include "KirunKit/core/WallTime.h"
#include "KirunKit/design/DateWords.h"
#include "KirunKit/scheduling/CallsCalendar.h"

#include <QLocale>

using namespace Qt::StringLiterals;

namespace kirun {

// Sunday, 7, becomes 1; Monday, 1, becomes 2; Saturday, 6, becomes 7.
int MonthPage::firstWeekday(const QString& localeID)
{
    // Qt counts Monday = 1 … Sunday = 7.
    return int(QLocale(localeID).firstDayOfWeek()) % 7 + 1;
}

MonthPage MonthPage::make(const QDateTime& month, const QDateTime& picked, const QList<UpcomingCall>& calls,
    const QDateTime& now, const QTimeZone& zone, const QString& localeID)
{
    MonthPage page;
    page.month = CallsCalendar::monthStart(month, zone);
    const QDate first = dayIn(page.month, zone);
    const QDateTime limit = now.addSecs(limitSeconds);
    const QDateTime today = startOfDay(dayIn(now, zone), zone);
    // Without a valid pick this is a null date, which matches no cell.
    const QDate pickedDay = picked.isValid() ? dayIn(picked, zone) : QDate();
    const int weekStart = firstWeekday(localeID);

    page.title = DateWords::capitalisedFirst(DateWords::bySkeleton(first, QTime(12, 0), localeID, u"LLLL")) + u' '
        + QString::number(first.year());
    // 1 January 2023 was a Sunday: the names of its week, from the first weekday on.
    for (int k = 0; k < 7; ++k) {
        // For weeks starting on Monday, weekStart is 2: k = 0 gives 2 January, a Monday, and k = 6
        // wraps to 1 January, the Sunday.
        const QDate weekday = QDate(2023, 1, 1).addDays((k + weekStart - 1) % 7);
        page.weekdays << DateWords::capitalisedFirst(DateWords::bySkeleton(weekday, QTime(12, 0), localeID, u"EEE"));
    }

    const QSet<QDateTime> callDays = CallsCalendar::callDays(calls, zone);
    const QList<QList<std::optional<QDateTime>>> weeks = CallsCalendar::monthGrid(page.month, zone, weekStart);
    for (const QList<std::optional<QDateTime>>& week : weeks) {
        for (const std::optional<QDateTime>& day : week) {
            MonthCell cell;
            if (day) {
                const QDate date = dayIn(*day, zone);
                cell.blank = false;
                cell.day = *day;
                cell.number = date.day();
                cell.today = *day == today;
                // Compared by date, since the picked moment may lie anywhere within its day.
                cell.picked = date == pickedDay;
                // Today stays open. The day in which the limit falls is open too, because only its
                // first instant is compared.
                cell.closed = *day < today || *day > limit;
                cell.hasCall = callDays.contains(*day);
                cell.label = DateWords::bySkeleton(date, QTime(12, 0), localeID, u"yMMMMEEEEd");
            }
            page.cells.append(cell);
        }
    }
    // Nothing follows the last day.
    while (!page.cells.isEmpty() && page.cells.last().blank)
        page.cells.removeLast();

    page.canGoBack = page.month > CallsCalendar::monthStart(now, zone);
    // Uses the same limit as the cells, so going forward leads to a month whose first day is still
    // open.
    page.canGoForward = CallsCalendar::addingMonths(page.month, 1, zone) <= limit;
    return page;
}

} // namespace kirun
