#include "KirunKit/conversations/TimelineRules.h"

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
    if (std::hypot(w, h) < minDrag || !(std::abs(w) > dominance * std::abs(h)))
        return std::nullopt;
    const double toLeading = rightToLeft ? w : -w;
    return std::clamp(toLeading, 0.0, maxReveal);
}

double contentOffset(double reveal, bool slides, bool rightToLeft)
{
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

QDate localDay(const QDateTime& moment, const QTimeZone& zone)
{
    // The zone's offset at the moment added to UTC: the same day as a
    // conversion into the zone, without building a zoned date-time per note.
    return moment.toUTC().addSecs(zone.offsetFromUtc(moment)).date();
}

bool sameDay(const QDateTime& a, const QDateTime& b, const QTimeZone& zone)
{
    return localDay(a, zone) == localDay(b, zone);
}

QString dayTitle(const QDateTime& date, const QDateTime& now, const QString& localeID, const QTimeZone& zone)
{
    const QDate day = localDay(date, zone);
    const QDate today = localDay(now, zone);
    if (day == today)
        return interfaceText(StringTable::defaultTable, QT_TRANSLATE_NOOP("Default", "Today"));
    if (day == today.addDays(-1))
        return interfaceText(StringTable::defaultTable, QT_TRANSLATE_NOOP("Default", "Yesterday"));
    const qint64 daysAgo = day.daysTo(today);
    if (daysAgo >= 0 && daysAgo < 7)
        return DateWords::bySkeleton(day, QTime(12, 0), localeID, u"EEEE");
    return DateWords::bySkeleton(day, QTime(12, 0), localeID, day.year() == today.year() ? u"dMMMM" : u"dMMMMy");
}

} // namespace TimelineTexts

} // namespace kirun
