/*
 * Computes calendar pages and day timelines for planned calls, with days bounded by the zone's own
 * midnights rather than by fixed 24-hour steps. The month functions reduce a moment to its local
 * date, do the arithmetic on dates, and convert back to instants last, so clock changes cannot
 * shift a day. The day timeline is built in stages that depend on each other: bounds, then calls,
 * then clipped busy blocks, and finally the free gaps found by sweeping over both.
 */
#include "KirunKit/scheduling/CallsCalendar.h"

#include "KirunKit/core/WallTime.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

namespace kirun {

QDateTime CallsCalendar::monthStart(const QDateTime& date, const QTimeZone& zone)
{
    const QDate day = dayIn(date, zone);
    return startOfDay(QDate(day.year(), day.month(), 1), zone);
}

QDateTime CallsCalendar::addingMonths(const QDateTime& date, int months, const QTimeZone& zone)
{
    const QDate day = dayIn(date, zone);
    // Going to the first of the month before adding avoids clamped days: 31 January plus one month
    // becomes 1 February, not the 28th.
    return startOfDay(QDate(day.year(), day.month(), 1).addMonths(months), zone);
}

QList<QList<std::optional<QDateTime>>> CallsCalendar::monthGrid(
    const QDateTime& date, const QTimeZone& zone, int firstWeekday)
{
    const QDate day = dayIn(date, zone);
    const QDate first(day.year(), day.month(), 1);
    // Qt counts Monday as 1 and Sunday as 7, so the remainder moves Sunday to 1, Monday to 2 and
    // Saturday to 7.
    const int weekday = first.dayOfWeek() % 7 + 1; // 1 = Sunday
    // Leading blanks. With weeks starting on Monday (2), a month starting on Wednesday (4) gets 2
    // and one starting on Sunday (1) gets 6; adding 7 keeps the remainder from going negative.
    QList<std::optional<QDateTime>> cells((weekday - firstWeekday + 7) % 7);
    for (int i = 0; i < first.daysInMonth(); ++i) {
        // Each day is the start of its own day, also after a skipped midnight.
        const QDateTime start = startOfDay(first.addDays(i), zone);
        // A day without a valid start still takes a cell, so the days after it stay in their
        // weekday columns.
        cells.append(start.isValid() ? std::optional(start) : std::nullopt);
    }
    while (cells.size() % 7 != 0)
        cells.append(std::nullopt);
    QList<QList<std::optional<QDateTime>>> rows;
    for (qsizetype i = 0; i < cells.size(); i += 7)
        rows.append(cells.mid(i, 7));
    return rows;
}

QSet<QDateTime> CallsCalendar::callDays(const QList<UpcomingCall>& calls, const QTimeZone& zone)
{
    // In start order, a day's bounds are worked out once for all its calls.
    std::vector<qint64> starts;
    starts.reserve(size_t(calls.size()));
    for (const UpcomingCall& call : calls)
        starts.push_back(call.startsAt.toMSecsSinceEpoch());
    std::sort(starts.begin(), starts.end());
    QSet<QDateTime> days;
    // The lowest value lets the first call open a day even when it lies before 1970.
    qint64 dayEnd = std::numeric_limits<qint64>::min();
    for (qint64 start : starts) {
        // As the starts ascend, one that lies before the current day's end belongs to that day,
        // which is already in the set.
        if (start < dayEnd)
            continue;
        const ZoneDay day = ZoneDay::of(QDateTime::fromMSecsSinceEpoch(start, Qt::UTC), zone);
        dayEnd = day.end.toMSecsSinceEpoch();
        days.insert(day.start);
    }
    return days;
}

namespace {

// Up to the next quarter hour (unchanged on one); Unix quarter hours fall on
// the same instants as those counted from 2001-01-01.
QDateTime roundedUpToQuarter(const QDateTime& moment)
{
    constexpr qint64 step = 900'000;
    const qint64 msecs = moment.toMSecsSinceEpoch();
    // The second remainder handles moments before 1970, where % gives a negative result. For 10:07
    // the rest is 420000, so 480000 is added and the result is 10:15.
    const qint64 rest = ((msecs % step) + step) % step;
    return QDateTime::fromMSecsSinceEpoch(rest == 0 ? msecs : msecs + step - rest, Qt::UTC);
}

} // namespace

double DaySchedule::hourValue(const QDateTime& moment, const QDateTime& dayStart, const QDateTime& dayEnd)
{
    if (moment <= dayStart)
        return 0;
    if (moment >= dayEnd)
        return 24;
    return static_cast<double>(dayStart.msecsTo(moment)) / 3'600'000.0;
}

double DaySchedule::fraction(const QDateTime& moment) const
{
    const auto span = static_cast<double>(start.msecsTo(end));
    // A default-constructed schedule has null bounds, whose distance is 0; returning here avoids
    // dividing by it.
    if (span <= 0)
        return 0;
    return std::clamp(static_cast<double>(start.msecsTo(moment)) / span, 0.0, 1.0);
}

DaySchedule DaySchedule::make(const QDateTime& day, const QList<UpcomingCall>& calls, const QList<BusyBlock>& busy,
    const QTimeZone& zone, const QDateTime& now)
{
    DaySchedule schedule;
    const ZoneDay bounds = ZoneDay::of(day, zone);
    const QDateTime dayStart = bounds.start;
    const QDateTime dayEnd = bounds.end.isValid() ? bounds.end : dayStart.addSecs(86400);
    schedule.day = dayStart;

    for (const UpcomingCall& call : calls) {
        if (call.startsAt >= dayStart && call.startsAt < dayEnd)
            schedule.calls.append(call);
    }
    std::stable_sort(schedule.calls.begin(), schedule.calls.end(),
        [](const UpcomingCall& a, const UpcomingCall& b) { return a.startsAt < b.startsAt; });
    for (const UpcomingCall& call : schedule.calls)
        schedule.totalMinutes += call.length();

    // Starts at 8 and is only pulled earlier, by a call or busy block of the day; a block reaching
    // in from the day before gives 0.
    double scroll = 8;
    for (const BusyBlock& block : busy) {
        if (block.end > dayStart && block.start < dayEnd)
            scroll = std::min(scroll, hourValue(block.start, dayStart, dayEnd));
    }
    for (const UpcomingCall& call : schedule.calls)
        scroll = std::min(scroll, hourValue(call.startsAt, dayStart, dayEnd));
    // On the current day the clock overrides the earlier choice: at 14:30 on an ordinary day the
    // value is 13.5, which becomes hour 13.
    if (now > dayStart && now < dayEnd)
        scroll = std::max(hourValue(now, dayStart, dayEnd) - 1, 0.0);
    schedule.scrollHour = std::clamp(int(std::floor(scroll)), 0, 23);

    schedule.start = dayStart;
    schedule.end = dayEnd;

    QList<BusyBlock> sorted = busy;
    std::stable_sort(
        sorted.begin(), sorted.end(), [](const BusyBlock& a, const BusyBlock& b) { return a.start < b.start; });
    for (const BusyBlock& block : sorted) {
        const BusyBlock clipped { std::max(block.start, schedule.start), std::min(block.end, schedule.end) };
        // A block wholly outside the day ends up with its end at or before its start after
        // clipping, and is dropped here.
        if (clipped.end > clipped.start)
            schedule.busy.append(clipped);
    }

    QList<BusyBlock> occupied = schedule.busy;
    for (const UpcomingCall& call : schedule.calls)
        occupied.append({ call.startsAt, call.endsAt() });
    std::stable_sort(
        occupied.begin(), occupied.end(), [](const BusyBlock& a, const BusyBlock& b) { return a.start < b.start; });

    // The cursor is the earliest moment not yet ruled out. With now at 9:05 it starts at 9:15; a
    // block from 10:00 to 10:50 leaves 9:15 to 10:00 free and moves it to 11:00. For a day already
    // over it lies past the end, so no gap is found.
    QDateTime cursor = std::max(roundedUpToQuarter(now), schedule.start);
    for (const BusyBlock& block : occupied) {
        if (cursor.secsTo(block.start) >= minimumGap)
            schedule.free.append({ cursor, block.start });
        // Taking the later value keeps a short block inside a longer one from moving the cursor
        // back into occupied time.
        cursor = std::max(cursor, roundedUpToQuarter(block.end));
    }
    if (cursor.secsTo(schedule.end) >= minimumGap)
        schedule.free.append({ cursor, schedule.end });
    return schedule;
}

} // namespace kirun
