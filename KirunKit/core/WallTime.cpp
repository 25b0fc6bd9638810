#include "KirunKit/core/WallTime.h"

#include <QList>

#include <algorithm>

namespace kirun {

namespace {

constexpr qint64 hourMs = qint64 { 3600 } * 1000;

int offsetAt(const QTimeZone& zone, qint64 msecs)
{
    return zone.offsetFromUtc(QDateTime::fromMSecsSinceEpoch(msecs, Qt::UTC));
}

// The first instant in (low, high] whose offset differs from the offset at
// `low`: a transition, found to the second.
qint64 transitionBetween(const QTimeZone& zone, qint64 low, qint64 high)
{
    const int before = offsetAt(zone, low);
    while (high - low > 1000) {
        const qint64 middle = low + (high - low) / 2 / 1000 * 1000;
        if (middle == low)
            break;
        if (offsetAt(zone, middle) == before)
            low = middle;
        else
            high = middle;
    }
    return high;
}

} // namespace

QDateTime resolveWallTime(QDate date, QTime time, const QTimeZone& zone)
{
    if (!date.isValid() || !time.isValid() || !zone.isValid())
        return {};
    // The reading as if it were UTC; an offset o makes it the instant wall - o.
    const qint64 wall = QDateTime(date, time, Qt::UTC).toMSecsSinceEpoch();

    // Every offset the zone uses around that reading. Real zones change at
    // most twice within a few days, and no offset exceeds 14 hours.
    QList<int> offsets;
    for (qint64 probe : { -30, -14, 0, 14, 30 }) {
        const int offset = offsetAt(zone, wall + probe * hourMs);
        if (!offsets.contains(offset))
            offsets.append(offset);
    }

    qint64 first = 0;
    bool found = false;
    for (int offset : offsets) {
        const qint64 instant = wall - qint64(offset) * 1000;
        if (offsetAt(zone, instant) == offset && (!found || instant < first)) {
            first = instant;
            found = true;
        }
    }
    if (found)
        return QDateTime::fromMSecsSinceEpoch(first, Qt::UTC);

    // In a gap: the clocks jumped over the reading at the transition that
    // lies between the readings of the smallest and the largest offset.
    const auto [low, high] = std::minmax_element(offsets.cbegin(), offsets.cend());
    const qint64 earliest = wall - qint64(*high) * 1000;
    const qint64 latest = wall - qint64(*low) * 1000;
    return QDateTime::fromMSecsSinceEpoch(transitionBetween(zone, earliest, latest), Qt::UTC);
}

QDateTime startOfDay(QDate date, const QTimeZone& zone)
{
    return resolveWallTime(date, QTime(0, 0), zone);
}

QDateTime wallClock(const QDateTime& moment, const QTimeZone& zone)
{
    if (!moment.isValid() || !zone.isValid())
        return {};
    return QDateTime::fromMSecsSinceEpoch(
        moment.toMSecsSinceEpoch() + qint64(zone.offsetFromUtc(moment)) * 1000, Qt::UTC);
}

QDate dayIn(const QDateTime& moment, const QTimeZone& zone)
{
    return wallClock(moment, zone).date();
}

QDateTime dayStartAfter(const QDateTime& moment, int days, const QTimeZone& zone)
{
    return startOfDay(dayIn(moment, zone).addDays(days), zone);
}

ZoneDay ZoneDay::of(const QDateTime& moment, const QTimeZone& zone)
{
    return on(dayIn(moment, zone), zone);
}

ZoneDay ZoneDay::on(QDate date, const QTimeZone& zone)
{
    return { date, startOfDay(date, zone), startOfDay(date.addDays(1), zone) };
}

} // namespace kirun
