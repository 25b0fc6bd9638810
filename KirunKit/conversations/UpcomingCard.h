#pragma once

#include "KirunKit/api/Scheduling.h"

#include <QDateTime>
#include <QString>
#include <QTimeZone>

#include <optional>

namespace kirun {

// What the card of the next planned call with the person shows at a moment:
// the day and time, a detail line (minutes left, the other person's clock,
// whether the link went to someone without the app) and its one control.
struct UpcomingCard
{
    enum class Control { None, Join, Again };

    Control control = Control::None;
    std::optional<qint64> minutes; // minutes left, once the start is near
    QString timeLine;
    QString detailLine;
    bool detailAccent = false; // the minutes style

    // Worded in the interface language `localeID`, the user's time in `zone`.
    static UpcomingCard of(
        const UpcomingCall& call, const QDateTime& now, const QString& localeID, const QTimeZone& zone);

    friend bool operator==(const UpcomingCard&, const UpcomingCard&) = default;
};

} // namespace kirun
