#pragma once

#include "KirunKit/api/Scheduling.h"

#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>
#include <QTimeZone>

namespace kirun {

// One day of the calls list's month grid, or an empty cell before day 1.
struct MonthCell
{
    bool blank = true;
    QDateTime day; // the first instant of the day
    int number = 0;
    bool today = false;
    bool picked = false;
    bool closed = false; // before today, or past the 90-day limit
    bool hasCall = false;
    QString label; // the full date, for assistive technology

    friend bool operator==(const MonthCell&, const MonthCell&) = default;
};

// One month of the month grid as shown at `now`. Names follow the given
// locale (the interface language); the weeks start on that locale's
// first weekday; no blanks follow the last day.
struct MonthPage
{
    QDateTime month; // the first instant of the month
    QString title; // "December 2026": standalone month name, plain year
    QStringList weekdays; // short names from the first weekday on
    QList<MonthCell> cells;
    bool canGoBack = false; // the month lies after the current one
    bool canGoForward = false; // the next month's first day is within 90 days

    static constexpr qint64 limitSeconds = 7'776'000;

    static MonthPage make(const QDateTime& month, const QDateTime& picked, const QList<UpcomingCall>& calls,
        const QDateTime& now, const QTimeZone& zone, const QString& localeID);
    // 1 = Sunday … 7 = Saturday, as the locale begins its weeks.
    static int firstWeekday(const QString& localeID);
};

} // namespace kirun
