#include "KirunKit/scheduling/CallDays.h"

#include "KirunKit/core/WallTime.h"

#include <algorithm>
#include <vector>

namespace kirun {

QList<CallDay> callDays(const QList<UpcomingCall>& calls, const QDateTime& now, const QTimeZone& zone)
{
    QList<CallDay> days;
    if (calls.isEmpty())
        return days;

    std::vector<const UpcomingCall*> sorted;
    sorted.reserve(size_t(calls.size()));
    for (const UpcomingCall& call : calls)
        sorted.push_back(&call);
    // Instants compare as plain numbers; equal starts keep the service's order.
    std::vector<qint64> keys(sorted.size());
    for (size_t i = 0; i < sorted.size(); ++i)
        keys[i] = sorted[i]->startsAt.toMSecsSinceEpoch();
    std::vector<size_t> order(sorted.size());
    for (size_t i = 0; i < order.size(); ++i)
        order[i] = i;
    std::stable_sort(order.begin(), order.end(), [&](size_t a, size_t b) { return keys[a] < keys[b]; });

    const QDateTime today = startOfDay(dayIn(now, zone), zone);
    const QDateTime tomorrow = dayStartAfter(now, 1, zone);

    // Walk the calls in start order; a new day's bounds are worked out only
    // when a call leaves the current day.
    qint64 dayEnd = 0;
    for (size_t index : order) {
        const UpcomingCall& call = *sorted[index];
        if (days.isEmpty() || keys[index] >= dayEnd) {
            const ZoneDay day = ZoneDay::of(call.startsAt, zone);
            dayEnd = day.end.toMSecsSinceEpoch();
            const DayTitle title = day.start == today ? DayTitle::today()
                : day.start == tomorrow               ? DayTitle::tomorrow()
                                                      : DayTitle::on(day.start);
            days.append(CallDay { day.start, title, {} });
        }
        days.last().calls.append(call);
    }
    return days;
}

RowState RowState::of(const UpcomingCall& call, const QDateTime& now)
{
    if (now >= call.opensAt)
        return { Kind::join, 0 };
    const qint64 msecs = now.msecsTo(call.startsAt);
    if (msecs > qint64 { 3600 } * 1000)
        return { Kind::later, 0 };
    // Rounded up to whole minutes; zero or negative once the start has passed.
    const qint64 minutes = msecs > 0 ? (msecs + 59999) / 60000 : -((-msecs) / 60000);
    return { Kind::soon, minutes };
}

} // namespace kirun
