#pragma once

#include <QDate>
#include <QDateTime>
#include <QTime>
#include <QTimeZone>

namespace kirun {

// The one way from a wall-clock reading in a time zone to an instant. Qt 6.4
// turns a time the clocks skip into an invalid value and a repeated time into
// its later occurrence; planning needs the opposite, so every "this day at
// this time" of the app resolves here:
// - a time the day skips (clocks jump forward) gives the instant the gap
//   ends (02:30 on a 02:00 -> 03:00 day is 03:00);
// - a time the day has twice (clocks fall back) gives its first occurrence.
// The result is in UTC; invalid only for an invalid date, time or zone.
QDateTime resolveWallTime(QDate date, QTime time, const QTimeZone& zone);

// The first instant of the day in the zone: its midnight, or the end of the
// gap where midnight itself is skipped (01:00 in Havana on 2025-03-09).
QDateTime startOfDay(QDate date, const QTimeZone& zone);
// The instant's wall-clock reading in the zone, held as a UTC date-time
// whose date and time fields are that reading: one offset lookup, where a
// conversion into the zone builds a zoned date-time (costly per item of a
// long list). Invalid for an invalid instant or zone.
QDateTime wallClock(const QDateTime& moment, const QTimeZone& zone);
// The calendar day on which the instant falls in the zone.
QDate dayIn(const QDateTime& moment, const QTimeZone& zone);
// The start of the day that holds the instant, moved by `days` calendar
// days: each is the start of its own day, 23 or 25 hours from its neighbour
// across a clock change.
QDateTime dayStartAfter(const QDateTime& moment, int days, const QTimeZone& zone);

// One calendar day in a zone: [start, end), end being the next day's start.
struct ZoneDay
{
    QDate date;
    QDateTime start;
    QDateTime end;

    static ZoneDay of(const QDateTime& moment, const QTimeZone& zone);
    static ZoneDay on(QDate date, const QTimeZone& zone);
    bool contains(const QDateTime& moment) const { return moment >= start && moment < end; }
};

} // namespace kirun
