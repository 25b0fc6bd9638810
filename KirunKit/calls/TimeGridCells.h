#pragma once

#include <QDateTime>
#include <QList>
#include <QString>
#include <QTimeZone>

#include <optional>

namespace kirun {

// One quarter hour of the time picker of a day.
struct TimeCell
{
    int hour = 0;
    int minute = 0;
    QDateTime moment; // the wall time on the day (a skipped time: where the gap ends)
    QString text; // short clock time of `moment` in the interface language
    bool chosen = false;
    bool past = false; // at or before now: disabled, chosen or not

    friend bool operator==(const TimeCell&, const TimeCell&) = default;
};

// The 96 quarter hours of `day` (0:00 … 23:45), with the chosen hour and
// minute marked.
QList<TimeCell> timeGridCells(const QDateTime& day, std::optional<int> hour, std::optional<int> minute,
    const QDateTime& now, const QTimeZone& zone, const QString& localeID);
// The row the picker opens on: the chosen hour, else 9.
int timeGridOpeningHour(std::optional<int> hour);

} // namespace kirun
