#pragma once

#include "KirunKit/api/Scheduling.h"

#include <QDateTime>
#include <QList>
#include <QSet>
#include <QTimeZone>

#include <optional>

namespace kirun {

// Month grids for calendar views of planned calls, in a zone.
namespace CallsCalendar {

// The first instant of the month of `date`.
QDateTime monthStart(const QDateTime& date, const QTimeZone& zone);
// The first instant of the month `months` months later (or earlier).
QDateTime addingMonths(const QDateTime& date, int months, const QTimeZone& zone);
// The month's weeks as rows of seven cells: blanks before the first day and
// after the last, each day the first instant of its own day. `firstWeekday`
// counts 1 = Sunday to 7 = Saturday.
QList<QList<std::optional<QDateTime>>> monthGrid(const QDateTime& date, const QTimeZone& zone, int firstWeekday);
// The first instants of the days on which the calls start.
QSet<QDateTime> callDays(const QList<UpcomingCall>& calls, const QTimeZone& zone);

} // namespace CallsCalendar

// The timeline of one day for a day view: its calls in order, the busy
// blocks clipped to it, the free blocks from now on, the total call time and
// the hour a view scrolls to first.
struct DaySchedule
{
    QDateTime day;
    QList<UpcomingCall> calls;
    QList<BusyBlock> busy;
    QList<BusyBlock> free;
    int fromHour = 0;
    int toHour = 24;
    QDateTime start;
    QDateTime end;
    qint64 totalMinutes = 0;
    int scrollHour = 8;

    static constexpr qint64 minimumGap = 1800; // seconds

    static DaySchedule make(const QDateTime& day, const QList<UpcomingCall>& calls, const QList<BusyBlock>& busy,
        const QTimeZone& zone, const QDateTime& now);
    // Elapsed hours since the day's start (0 before, 24 at or after its end).
    static double hourValue(const QDateTime& moment, const QDateTime& dayStart, const QDateTime& dayEnd);
    double fraction(const QDateTime& moment) const;

    friend bool operator==(const DaySchedule&, const DaySchedule&) = default;
};

} // namespace kirun
