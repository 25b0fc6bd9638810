/*
 * Builds the cells of a day's quarter-hour picker in time order, four to an hour, so hour h and
 * quarter q sit at index h * 4 + q. Each cell pairs its nominal hour and minute with the real
 * moment they resolve to in the given zone.
 */
#include "KirunKit/calls/TimeGridCells.h"

#include "KirunKit/core/WallTime.h"
#include "KirunKit/design/DateWords.h"

namespace kirun {

QList<TimeCell> timeGridCells(const QDateTime& day, std::optional<int> hour, std::optional<int> minute,
    const QDateTime& now, const QTimeZone& zone, const QString& localeID)
{
    static constexpr int minutes[] = { 0, 15, 30, 45 };
    const QDate date = dayIn(day, zone);
    QList<TimeCell> cells;
    cells.reserve(96);
    for (int h = 0; h < 24; ++h) {
        for (int m : minutes) {
            TimeCell cell;
            cell.hour = h;
            cell.minute = m;
            cell.moment = resolveWallTime(date, QTime(h, m), zone);
            if (!cell.moment.isValid())
                cell.moment = day;
            // The text comes from the resolved moment, so it can differ from hour and minute on a
            // day when the clocks change.
            const QDateTime local = cell.moment.toTimeZone(zone);
            cell.text = DateWords::shortTime(local.date(), local.time(), localeID);
            // An empty optional equals no number, so nothing is marked until both parts are
            // chosen.
            cell.chosen = hour == h && minute == m;
            cell.past = cell.moment <= now;
            cells << cell;
        }
    }
    return cells;
}

int timeGridOpeningHour(std::optional<int> hour)
{
    return hour.value_or(9);
}

} // namespace kirun
