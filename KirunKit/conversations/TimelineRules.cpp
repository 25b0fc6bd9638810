/*
 * Computes the geometry of the drag that reveals message times, and words those times and the day
 * titles. A single reveal value, from 0 to maxReveal, ties the geometry together: dragged()
 * derives it from the gesture, and the other functions turn it into offsets and opacity.
 */
#include "KirunKit/conversations/TimelineRules.h"

#include "KirunKit/core/WallTime.h"
#include "KirunKit/design/DateWords.h"
#include "KirunKit/design/InterfaceLocale.h"

#include <algorithm>
#include <cmath>

namespace kirun {

namespace RevealMath {

namespace {

double sign(bool rightToLeft)
{
    return rightToLeft ? -1.0 : 1.0;
}

} // namespace

std::optional<double> dragged(double w, double h, bool rightToLeft)
{
    // With (-30, 10) the 30 exceeds 15 and the drag counts; with (-30, 20) it only equals 30 and
    // is ignored.
    if (std::hypot(w, h) < minDrag || !(std::abs(w) > dominance * std::abs(h)))
        return std::nullopt;
    const double toLeading = rightToLeft ? w : -w;
    // A drag toward the trailing edge is negative here and clamps to 0, which hides the times.
    return std::clamp(toLeading, 0.0, maxReveal);
}

double contentOffset(double reveal, bool slides, bool rightToLeft)
{
    // A row that does not slide moves in proportion: a reveal of 56 shifts it by 8 points.
    const double shift = slides ? reveal : reveal * nudge / maxReveal;
    return -shift * sign(rightToLeft);
}

double labelOffset(double reveal, bool rightToLeft)
{
    return sign(rightToLeft) * (maxReveal - reveal);
}

double labelOpacity(double reveal)
{
    return std::clamp(reveal / maxReveal, 0.0, 1.0);
}

} // namespace RevealMath

namespace TimelineTexts {

QString timeText(const QDateTime& at, const QString& localeID, const QTimeZone& zone)
{
    const QDateTime local = at.toTimeZone(zone);
    return DateWords::bySkeleton(local.date(), local.time(), localeID, u"MMMdjmm");
}

bool sameDay(const QDateTime& a, const QDateTime& b, const QTimeZone& zone)
{
    return dayIn(a, zone) == dayIn(b, zone);
}

QString dayTitle(const QDateTime& date, const QDateTime& now, const QString& localeID, const QTimeZone& zone)
{
    const QDate day = dayIn(date, zone);
    const QDate today = dayIn(now, zone);
    if (day == today)
        return interfaceText(StringTable::defaultTable, QT_TRANSLATE_NOOP("Default", "Today"));
    if (day == today.addDays(-1))
        return interfaceText(StringTable::defaultTable, QT_TRANSLATE_NOOP("Default", "Yesterday"));
    const qint64 daysAgo = day.daysTo(today);
    // Seven days ago would repeat today's weekday name, so it gets a date, as do future days. Noon
    // only fills the time argument; these skeletons print no time.
    if (daysAgo >= 0 && daysAgo < 7)
        return DateWords::bySkeleton(day, QTime(12, 0), localeID, u"EEEE");
    return DateWords::bySkeleton(day, QTime(12, 0), localeID, day.year() == today.year() ? u"dMMMM" : u"dMMMMy");
}

} // namespace TimelineTexts

} // namespace kirun
