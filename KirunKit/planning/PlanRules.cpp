/*
 * Computes the values and texts of the plan form purely from its arguments and keeps no state of
 * its own. initialForm builds a fresh form on top of defaultStart; fitToCall adapts a form to an
 * existing call, and hasChanges and changedGuestName compare the two. The text functions join
 * whichever parts are known and leave out the others.
 */
#include "KirunKit/planning/PlanRules.h"

#include "KirunKit/api/ChatKey.h"
#include "KirunKit/core/WallTime.h"
#include "KirunKit/design/DateWords.h"
#include "KirunKit/design/InterfaceLocale.h"
#include "KirunKit/scheduling/CallTimeText.h"

#include <algorithm>

using namespace Qt::StringLiterals;

namespace kirun::PlanRules {

QDateTime defaultStart(const QDateTime& now, const QTimeZone& zone)
{
    const QDateTime inAnHour = now.addSecs(3600);
    // The minute is read in the zone because some offsets are not whole hours. At 14:10:20 the
    // hour ahead is 15:10:20, so 20 minutes are added and the result is 15:30:20; at 14:00 it is
    // 15:00 as it stands.
    const int minute = inAnHour.toTimeZone(zone).time().minute();
    if (minute % 30 == 0)
        return inAnHour;
    return inAnHour.addSecs(qint64(30 - minute % 30) * 60);
}

ScheduleForm initialForm(const std::optional<Person>& preset, const std::optional<PlanStart>& start,
    const QDateTime& now, const QTimeZone& zone)
{
    const QDateTime fallback = defaultStart(now, zone);
    QDateTime chosen = fallback;
    if (start && start->at.isValid()) {
        const QDateTime given = start->at.toTimeZone(zone);
        // A bare Friday handed in on Monday at 14:10 becomes Friday 15:30, the clock time of the
        // default start.
        const QTime clock = start->dayOnly ? fallback.toTimeZone(zone).time() : given.time();
        QDateTime candidate = resolveWallTime(given.date(), QTime(clock.hour(), clock.minute()), zone);
        // When the wall time cannot be resolved in the zone, the instant as handed in is used.
        if (!candidate.isValid())
            candidate = start->at;
        // A bare day can fall behind now. At 23:10 the default start is 00:30 tomorrow, so today
        // as a bare day would mean 00:30 this morning, and the default start stands.
        if (candidate > now)
            chosen = candidate;
    }
    const QDateTime local = chosen.toTimeZone(zone);
    ScheduleForm form;
    form.when = ScheduleForm::When::later;
    form.day = startOfDay(local.date(), zone);
    // The form keeps hour and minute apart from the day, so the seconds that defaultStart carries
    // along end here.
    form.hour = local.time().hour();
    form.minute = local.time().minute();
    form.person = preset;
    form.zone = zone;
    form.guestName.clear();
    form.minutes = ScheduleForm::defaultMinutes;
    return form;
}

void fitToCall(ScheduleForm& form, const UpcomingCall& call)
{
    const int minutes = int(call.minutes.value_or(30));
    form.minutes = ScheduleForm::lengths().contains(minutes) ? minutes : ScheduleForm::defaultMinutes;
    // A call without another person empties the guest name, one with an account leaves the field
    // as it was.
    if (!call.other || !call.other->id)
        form.guestName = call.other ? call.other->name : QString();
}

std::optional<QString> changedGuestName(const ScheduleForm& form, const UpcomingCall& call)
{
    if (call.other && call.other->id)
        return std::nullopt;
    const QString trimmed = form.guestName.trimmed();
    // A call without another person counts as having the empty name, so an untouched bare link is
    // no change. For a call with "Anna", " Anna " gives none and "anna" gives "anna".
    if (trimmed == (call.other ? call.other->name : QString()))
        return std::nullopt;
    return trimmed;
}

bool hasChanges(const ScheduleForm& form, const UpcomingCall& call)
{
    const std::optional<QDateTime> start = form.start();
    if (!start || *start != call.startsAt)
        return true;
    if (form.minutes != call.length())
        return true;
    return changedGuestName(form, call).has_value();
}

QString submitTitle(const ScheduleForm& form)
{
    if (form.when == ScheduleForm::When::later)
        return interfaceText(StringTable::defaultTable, QT_TRANSLATE_NOOP("Default", "Schedule"));
    // Reached when the call is to start now. A person without an account id gets the link title,
    // just like no person at all.
    if (form.person && form.person->id)
        return interfaceText(StringTable::defaultTable, QT_TRANSLATE_NOOP("Default", "Call with translation"));
    return interfaceText(StringTable::defaultTable, QT_TRANSLATE_NOOP("Default", "Create link"));
}

QString zoneCaption(const QTimeZone& zone, const QDateTime& at, const QString& localeID)
{
    const QString id = QString::fromUtf8(zone.id());
    QStringList parts;
    if (const std::optional<QString> city = ClockText::city(id, localeID))
        parts.append(*city);
    if (const std::optional<QString> offset = ClockText::offset(id, at))
        parts.append(*offset);
    return parts.join(u", "_s);
}

std::optional<TheirClock> theirClock(
    const ScheduleForm& form, const QList<UpcomingCall>& upcoming, const QString& localeID)
{
    if (!form.person)
        return std::nullopt;
    const std::optional<QString> zone = form.theirZone(upcoming);
    const std::optional<QDateTime> start = form.start();
    if (!zone || !start)
        return std::nullopt;
    // The time is required and the city is not: "15:30" and "Berlin" give "15:30, Berlin", and
    // without a city "15:30" stands alone.
    const std::optional<QString> time = ClockText::time(*start, *zone, localeID);
    if (!time)
        return std::nullopt;
    const std::optional<QString> city = ClockText::city(*zone, localeID);
    return TheirClock { form.person->name, city ? *time + u", "_s + *city : *time };
}

QString personDetails(const Person& person)
{
    QStringList parts;
    if (person.lang && !person.lang->isEmpty())
        parts.append(person.lang->toUpper());
    parts.append(person.id ? interfaceText(StringTable::defaultTable, QT_TRANSLATE_NOOP("Default", "in KIRUN"))
                           : interfaceText(StringTable::defaultTable, QT_TRANSLATE_NOOP("Default", "without KIRUN")));
    return parts.join(u" · "_s);
}

QList<Person> choices(const QList<Person>& people, const std::optional<Person>& preset)
{
    QList<Person> offered = ChatKey::distinctPeople(people);
    if (preset) {
        // Compared by chat key and not by the whole record: a preset that differs in other members
        // still counts as listed, and the listed record is the one offered.
        const QString key = preset->chatKey();
        const bool listed = std::any_of(
            offered.cbegin(), offered.cend(), [&](const Person& person) { return person.chatKey() == key; });
        if (!listed)
            offered.prepend(*preset);
    }
    return offered;
}

QString monthTitle(QDate month, const QString& localeID)
{
    // Noon keeps the reading on that day whatever ICU does with it.
    return DateWords::capitalisedFirst(DateWords::bySkeleton(month, QTime(12, 0), localeID, u"yMMMM"));
}

} // namespace kirun::PlanRules
