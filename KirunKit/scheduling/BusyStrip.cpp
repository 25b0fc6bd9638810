/*
 * Works out the drawing of one day's busy strip and converts between positions and moments on it.
 * make first widens the hour window, then fixes its start and end as moments, clips the sorted
 * blocks to them and reads the free gaps between those blocks. freeStart turns a point in such a
 * gap into a start to offer, while fraction and hourMoment rely on the start, end and zone that
 * make has set.
 */
#include "KirunKit/scheduling/BusyStrip.h"

#include "KirunKit/core/WallTime.h"

#include <algorithm>
#include <cmath>

namespace kirun {

namespace {

// Clock hours of a moment on the day [dayStart, dayEnd): 0 before, 24 after.
double hourValue(const QDateTime& moment, const QDateTime& dayStart, const QDateTime& dayEnd, const QTimeZone& zone)
{
    if (moment < dayStart)
        return 0;
    if (moment >= dayEnd)
        return 24;
    const QTime local = moment.toTimeZone(zone).time();
    // 14:45 becomes 14.75.
    return local.hour() + local.minute() / 60.0;
}

} // namespace

BusyStrip BusyStrip::make(const QDateTime& day, const QList<BusyBlock>& busy, const std::optional<QDateTime>& chosen,
    const QTimeZone& zone, double lengthSeconds)
{
    BusyStrip strip;
    strip.zone = zone;
    const ZoneDay bounds = ZoneDay::of(day, zone);
    const QDateTime dayEnd = bounds.end.isValid() ? bounds.end : bounds.start.addSecs(86400);
    const qint64 lengthMs = qint64(lengthSeconds * 1000);

    std::optional<QDateTime> pick;
    // A chosen moment on another day is ignored, so it neither widens the window nor sets a slot
    // or clash.
    if (chosen && *chosen >= bounds.start && *chosen < dayEnd)
        pick = chosen;

    double low = 8;
    double high = 22;
    for (const BusyBlock& block : busy) {
        low = std::min(low, hourValue(block.start, bounds.start, dayEnd, zone));
        high = std::max(high, hourValue(block.end, bounds.start, dayEnd, zone));
    }
    if (pick) {
        low = std::min(low, hourValue(*pick, bounds.start, dayEnd, zone));
        high = std::max(high, hourValue(*pick, bounds.start, dayEnd, zone) + lengthSeconds / 3600);
    }
    // A block from 6:40 gives 6.67 and so 6; a one-hour slot at 21:30 ends at 22.5 and gives 23. A
    // slot at 23:30 would reach 25 and is held to 24.
    strip.fromHour = std::max(0, int(std::floor(low)));
    strip.toHour = std::min(24, int(std::ceil(high)));

    strip.start = resolveWallTime(bounds.date, QTime(strip.fromHour, 0), zone);
    if (!strip.start.isValid())
        strip.start = bounds.start;
    // QTime has no hour 24, so the end of the day stands in for it.
    strip.end = strip.toHour == 24 ? dayEnd : resolveWallTime(bounds.date, QTime(strip.toHour, 0), zone);
    if (!strip.end.isValid())
        strip.end = bounds.start;

    // Rounds up to a multiple of three by integer division: from 8, 10 / 3 * 3 is 9, so a window
    // of 8 to 22 gets 9, 12, 15, 18 and 21.
    for (int hour = (strip.fromHour + 2) / 3 * 3; hour <= strip.toHour; hour += 3)
        strip.ticks.append(hour);

    QList<BusyBlock> sorted = busy;
    std::stable_sort(
        sorted.begin(), sorted.end(), [](const BusyBlock& a, const BusyBlock& b) { return a.start < b.start; });
    for (const BusyBlock& block : sorted) {
        const BusyBlock clipped { std::max(block.start, strip.start), std::min(block.end, strip.end) };
        // Drops blocks that lie outside the window or have no length.
        if (clipped.end > clipped.start)
            strip.blocks.append(clipped);
    }

    QDateTime cursor = strip.start;
    for (const BusyBlock& block : strip.blocks) {
        if (cursor.secsTo(block.start) >= quarterHour)
            strip.free.append({ cursor, block.start });
        // Taking the later end copes with overlaps: after 9 to 12, a block of 10 to 11 leaves the
        // cursor at 12. This relies on the blocks being sorted by start.
        cursor = std::max(cursor, block.end);
    }
    if (cursor.secsTo(strip.end) >= quarterHour)
        strip.free.append({ cursor, strip.end });

    if (pick) {
        const QDateTime slotEnd = pick->addMSecs(lengthMs);
        strip.chosen = BusyBlock { *pick, slotEnd };
        // Tests the unclipped intervals, with touching ends allowed: a block ending exactly at the
        // chosen start is no clash.
        strip.clash = std::any_of(busy.cbegin(), busy.cend(),
            [&](const BusyBlock& block) { return block.start < slotEnd && block.end > *pick; });
    }
    strip.dayIsFree = busy.isEmpty();
    return strip;
}

QDateTime BusyStrip::freeStart(const BusyBlock& gap, double fraction)
{
    // Quarter hours counted from the Unix epoch fall on the same instants as
    // those counted from 2001-01-01 (978,307,200 s, a multiple of 900).
    const double s = static_cast<double>(gap.start.toMSecsSinceEpoch()) / 1000.0;
    const double e = static_cast<double>(gap.end.toMSecsSinceEpoch()) / 1000.0;
    // A NaN fails the comparison and becomes 0 as well.
    const double f = fraction >= 0 ? std::min(fraction, 1.0) : 0.0;
    const double t = s + (e - s) * f;
    const double step = double(quarterHour);
    const double rounded = std::round(t / step) * step;
    const double lowest = std::ceil(s / step) * step;
    // The last quarter hour that leaves 15 minutes before the gap ends; the
    // gap's own start when even its first quarter hour leaves less.
    const double highest = std::max(s, std::floor((e - step) / step) * step);
    // The upper bound is applied last and wins. In a gap of 10:07 to 11:00, fraction 0 rounds to
    // 10:00 and is lifted to 10:15, and fraction 1 is pulled back to 10:45. In 10:07 to 10:25 the
    // upper bound is 10:07 itself, so that is the result.
    const double result = std::min(highest, std::max(lowest, rounded));
    return QDateTime::fromMSecsSinceEpoch(qint64(std::llround(result * 1000)), Qt::UTC);
}

double BusyStrip::fraction(const QDateTime& moment) const
{
    const auto span = static_cast<double>(start.msecsTo(end));
    // An empty window would otherwise divide by zero.
    if (span <= 0)
        return 0;
    return std::clamp(static_cast<double>(start.msecsTo(moment)) / span, 0.0, 1.0);
}

QDateTime BusyStrip::hourMoment(int hour) const
{
    if (hour >= 24)
        return end;
    // The date must be read in the strip's zone, as the start may fall on another date elsewhere.
    const QDate date = start.toTimeZone(zone).date();
    const QDateTime moment = resolveWallTime(date, QTime(hour, 0), zone);
    return moment.isValid() ? moment : start;
}

} // namespace kirun
