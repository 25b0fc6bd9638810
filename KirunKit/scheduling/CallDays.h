#pragma once

#include "KirunKit/api/Scheduling.h"
#include "KirunKit/design/DayTitle.h"

#include <QDateTime>
#include <QList>
#include <QTimeZone>

namespace kirun {

// One day of planned calls in a zone: its first instant, its title and its
// calls in ascending start order.
struct CallDay
{
    QDateTime id;
    DayTitle title;
    QList<UpcomingCall> calls;

    friend bool operator==(const CallDay&, const CallDay&) = default;
};

// The calls grouped into the days of `zone` that hold at least one, in
// ascending order; calls starting at the same moment keep the service's
// order. Today and tomorrow (of `now`) are titled so, other days by date;
// days before today come first. Day bounds are worked out once per day, not
// per call.
QList<CallDay> callDays(const QList<UpcomingCall>& calls, const QDateTime& now, const QTimeZone& zone);

// Whether a planned call can be joined now, starts within the hour or later.
struct RowState
{
    enum class Kind { soon, join, later };

    Kind kind = Kind::later;
    qint64 minutes = 0; // for soon: whole minutes until the start, rounded up (0 or less once started)

    static RowState of(const UpcomingCall& call, const QDateTime& now);

    friend bool operator==(const RowState&, const RowState&) = default;
};

} // namespace kirun
