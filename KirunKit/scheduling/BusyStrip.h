#pragma once

#include "KirunKit/api/Scheduling.h"

#include <QDateTime>
#include <QList>
#include <QTimeZone>

#include <optional>

namespace kirun {

// What the busy strip of the schedule form draws for one day: the hours
// shown (always at least 8 to 22 o'clock, widened to the busy intervals and
// the chosen slot), the labelled hours, the busy blocks clipped to that
// window, the free gaps of at least a quarter hour, the chosen slot and
// whether it clashes. Hours are wall-clock hours of the zone.
struct BusyStrip
{
    int fromHour = 8;
    int toHour = 22;
    QList<int> ticks;
    QList<BusyBlock> blocks;
    QList<BusyBlock> free;
    std::optional<BusyBlock> chosen;
    bool clash = false;
    bool dayIsFree = true;
    QDateTime start; // fromHour o'clock of the day
    QDateTime end; // toHour o'clock, or the next day's start for 24
    QTimeZone zone;

    static constexpr qint64 quarterHour = 900; // seconds: the smallest gap and the snapping step

    // `lengthSeconds` must be finite and not negative.
    static BusyStrip make(const QDateTime& day, const QList<BusyBlock>& busy, const std::optional<QDateTime>& chosen,
        const QTimeZone& zone, double lengthSeconds);

    // The start to offer for a point of a free gap: the nearest quarter hour,
    // not before the gap's first quarter hour and leaving 15 minutes before
    // its end where the gap allows; the gap's start where it allows no such
    // quarter hour.
    static QDateTime freeStart(const BusyBlock& gap, double fraction);
    // The relative position of a moment along the window, 0 to 1.
    double fraction(const QDateTime& moment) const;
    // The moment of hour h of the window: h o'clock of the day by the wall
    // clock (so labels stay true on a day the clocks change), `end` for 24.
    QDateTime hourMoment(int hour) const;

    friend bool operator==(const BusyStrip&, const BusyStrip&) = default;
};

} // namespace kirun
