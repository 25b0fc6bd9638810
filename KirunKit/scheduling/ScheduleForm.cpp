/*
 * Turns the planning form's fields into a start time, a request and the invitee's local time.
 * start() resolves day, hour and minute in the form's zone, and isValid(), request() and
 * theirTime() build on it, so they agree on the instant. request() does not check the allowed
 * range; isValid() has to be asked for that.
 */
#include "KirunKit/scheduling/ScheduleForm.h"

#include "KirunKit/core/WallTime.h"
#include "KirunKit/design/Graphemes.h"
#include "KirunKit/scheduling/CallTimeText.h"

namespace kirun {

const QList<int>& ScheduleForm::lengths()
{
    static const QList<int> offered { 30, 45, 60, 90 };
    return offered;
}

std::optional<QDateTime> ScheduleForm::start() const
{
    if (when == When::now)
        return std::nullopt;
    const QDateTime resolved = resolveWallTime(dayIn(day, zone), QTime(hour.value_or(0), minute.value_or(0)), zone);
    if (!resolved.isValid())
        return std::nullopt;
    return resolved;
}

bool ScheduleForm::isValid(const QDateTime& now) const
{
    if (when == When::now)
        return true;
    const std::optional<QDateTime> at = start();
    // The start must be later than now, but the far end is included: exactly 7,776,000 seconds
    // ahead passes, one second more fails.
    return at && *at > now && *at <= now.addSecs(maxAheadSeconds);
}

ScheduleForm::Request ScheduleForm::request() const
{
    Request made;
    made.startsAt = start();
    // A chosen person takes precedence over a typed guest name, and their id over their name.
    if (person) {
        if (person->id)
            made.inviteeID = person->id;
        else
            made.inviteeName = person->name;
    } else {
        const QString trimmed = guestName.trimmed();
        // A blank guest name leaves both invitee fields absent.
        if (!trimmed.isEmpty())
            made.inviteeName = design::trimToLimit(trimmed, maxGuestNameLength);
    }
    if (made.startsAt)
        made.minutes = minutes;
    return made;
}

std::optional<QString> ScheduleForm::theirZone(const QList<UpcomingCall>& upcoming) const
{
    if (!person)
        return std::nullopt;
    if (person->tz)
        return person->tz;
    for (const UpcomingCall& call : upcoming) {
        if (!call.other)
            continue;
        const UpcomingCall::Other& other = *call.other;
        // With an id only the id counts. Without one, "Ann" matches "ANN", but not somebody of
        // that name who has an id.
        const bool same
            = person->id ? other.id == person->id : !other.id && other.name.toLower() == person->name.toLower();
        if (same)
            return other.tz;
    }
    return std::nullopt;
}

std::optional<QString> ScheduleForm::theirTime(const std::optional<QString>& zoneID, const QString& localeID) const
{
    const std::optional<QDateTime> at = start();
    if (!at || !zoneID)
        return std::nullopt;
    return ClockText::time(*at, *zoneID, localeID);
}

QList<QDateTime> ScheduleForm::days(const QDateTime& date, const QTimeZone& zone, int count)
{
    QList<QDateTime> starts;
    const QDate first = dayIn(date, zone);
    for (int i = 0; i < count; ++i) {
        // Days are stepped on the calendar, not by 24 hours, so a clock change cannot shift them.
        // A day without a valid start is left out, which makes the list shorter than count.
        const QDateTime start = startOfDay(first.addDays(i), zone);
        if (start.isValid())
            starts.append(start);
    }
    return starts;
}

} // namespace kirun
