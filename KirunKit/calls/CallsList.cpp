/*
 * Free functions that derive what the calls list shows and allows from their arguments, keeping
 * nothing between calls. Moments are compared as instants; the zone matters only where a day, a
 * wall time or an offset is needed. nextCall() returns an index into the list as handed in, while
 * lines() sorts a copy, so that index does not address the lines.
 */
#include "KirunKit/calls/CallsList.h"

#include "KirunKit/core/WallTime.h"
#include "KirunKit/core/ZoneID.h"
#include "KirunKit/design/DayTitle.h"
#include "KirunKit/design/InterfaceLocale.h"
#include "KirunKit/scheduling/CallTimeText.h"
#include "KirunKit/scheduling/ScheduleForm.h"

#include <QCoreApplication>

#include <algorithm>
#include <numeric>

using namespace Qt::StringLiterals;

namespace kirun::CallsList {

namespace {

const QString separator = u" · "_s;

QString macText(const char* key)
{
    return interfaceText(StringTable::mac, key);
}

} // namespace

std::optional<qsizetype> nextCall(const QList<UpcomingCall>& calls, const QDateTime& now)
{
    std::optional<qsizetype> next;
    for (qsizetype i = 0; i < calls.size(); ++i) {
        // A call ending exactly at `now` has ended.
        if (calls[i].endsAt() <= now)
            continue;
        if (!next || calls[i].startsAt < calls[*next].startsAt)
            next = i;
    }
    return next;
}

QList<Line> lines(
    const QList<UpcomingCall>& calls, const QDateTime& now, const QTimeZone& zone, const QString& localeID)
{
    QList<UpcomingCall> sorted = calls;
    // Sorting brings the calls of one day together, so comparing each day with the previous one is
    // enough to head it once.
    std::stable_sort(sorted.begin(), sorted.end(),
        [](const UpcomingCall& a, const UpcomingCall& b) { return a.startsAt < b.startsAt; });
    const QDate today = dayIn(now, zone);
    QList<Line> result;
    result.reserve(sorted.size());
    std::optional<QDate> previous;
    for (const UpcomingCall& call : sorted) {
        Line line { call };
        const QDate day = dayIn(call.startsAt, zone);
        if (day != previous) {
            if (day == today)
                line.heading = DayTitle::today().text();
            else if (day == today.addDays(1))
                line.heading = DayTitle::tomorrow().text();
            else
                line.heading = dayTitleDate(day, localeID);
            // Read before `previous` is set below; afterwards every heading would look like a
            // later one.
            line.firstHeading = !previous.has_value();
            previous = day;
        }
        result.append(std::move(line));
    }
    return result;
}

Timing timing(const UpcomingCall& call, const QDateTime& now, const QTimeZone& zone, const QString& localeID)
{
    // 59 min 59 s before the start gives 59 and is still "soon", while a full hour gives 60 and is
    // not. From 59 s before to 59 s after the start the result is 0, shown as 1, so this check has
    // to come before the one for started calls.
    const qint64 minutes = now.secsTo(call.startsAt) / 60; // towards zero
    if (minutes >= 0 && minutes <= 59)
        return { Timing::Kind::soon,
            interfaceText(StringTable::mac, QT_TRANSLATE_NOOP("Mac", "in %1 min"))
                .arg(interfaceNumber(std::max<qint64>(minutes, 1))) };
    if (now >= call.startsAt)
        return { Timing::Kind::started, macText(QT_TRANSLATE_NOOP("Mac", "already started")) };
    QStringList parts;
    if (call.other) {
        const QString theirID = call.other->tz.value_or(QString());
        const std::optional<QTimeZone> theirs = zoneNamed(theirID);
        // Differently named zones with equal offsets add no clock time, and neither does a zone
        // that cannot be resolved. Without another participant the whole detail text stays empty.
        if (theirs && theirs->offsetFromUtc(now) != zone.offsetFromUtc(now)) {
            if (const std::optional<QString> time = ClockText::time(call.startsAt, theirID, localeID))
                parts << macText(QT_TRANSLATE_NOOP("Mac", "for them %1")).arg(*time);
        }
        parts << (call.other->hasApp ? macText(QT_TRANSLATE_NOOP("Mac", "in KIRUN"))
                                     : macText(QT_TRANSLATE_NOOP("Mac", "without KIRUN")));
    }
    return { Timing::Kind::detail, parts.join(separator) };
}

QString title(const UpcomingCall& call, const QTimeZone& zone, const QString& localeID)
{
    QStringList parts;
    if (call.other) {
        parts << call.other->name;
        if (call.other->lang && !call.other->lang->isEmpty())
            parts << call.other->lang->toUpper();
    } else {
        parts << interfaceText(StringTable::defaultTable, QT_TRANSLATE_NOOP("Default", "Just a link"));
    }
    parts << WhenText::longText(call.startsAt, localeID, zone);
    return parts.join(separator);
}

bool canJoin(const UpcomingCall& call, const QDateTime& now)
{
    // A call without a valid opening time cannot be joined; the comparison alone would not settle
    // that case.
    return call.opensAt.isValid() && now >= call.opensAt;
}

bool canEdit(const UpcomingCall& call, const QDateTime& now)
{
    return call.role == u"host" && now < call.startsAt;
}

QDateTime defaultStart(
    const std::optional<QDateTime>& day, const QList<UpcomingCall>& calls, const QDateTime& now, const QTimeZone& zone)
{
    QDateTime base = now.addSecs(3600);
    // The minute is taken in the zone because some offsets are not whole hours. At 10:10:20 the
    // base is 11:10:20, and 20 minutes more make 11:30:20.
    const int minute = base.toTimeZone(zone).time().minute();
    if (minute % 30 != 0)
        base = base.addSecs(qint64(30 - minute % 30) * 60);

    QDateTime candidate = base;
    // A chosen day that is today or already past is ignored. On a later day only the hour and
    // minute carry over, and if that wall time gives no valid moment, the chosen moment itself is
    // used.
    if (day && day->isValid() && *day > now && dayIn(*day, zone) != dayIn(now, zone)) {
        const QTime wall = base.toTimeZone(zone).time();
        const QDateTime placed = resolveWallTime(dayIn(*day, zone), QTime(wall.hour(), wall.minute()), zone);
        candidate = placed.isValid() ? placed : *day;
    }

    // The cap limits the search to 48 hours of half-hour steps; after the last move the candidate
    // is returned without another check.
    for (int moves = 0; moves < 96; ++moves) {
        const QDateTime windowEnd = candidate.addSecs(2700);
        // Calls that merely touch the window do not clash. With a call from 15:30 to 16:00, a
        // 15:00 candidate clashes through its window to 15:45, 15:30 clashes too, and 16:00 is
        // free.
        const bool clash = std::any_of(calls.begin(), calls.end(),
            [&](const UpcomingCall& call) { return call.startsAt < windowEnd && call.endsAt() > candidate; });
        if (!clash)
            break;
        candidate = candidate.addSecs(1800);
    }
    return candidate;
}

ChangeSeed changeSeed(const UpcomingCall& call)
{
    ChangeSeed seed;
    seed.minutes = int(call.minutes.value_or(30));
    if (!ScheduleForm::lengths().contains(seed.minutes))
        seed.minutes = ScheduleForm::defaultMinutes;
    // A participant with an account, or no participant at all, leaves the guest name empty.
    if (call.other && !call.other->id)
        seed.guestName = call.other->name;
    return seed;
}

} // namespace kirun::CallsList
