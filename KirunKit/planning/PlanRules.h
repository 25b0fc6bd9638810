#pragma once

#include "KirunKit/api/People.h"
#include "KirunKit/api/Scheduling.h"
#include "KirunKit/scheduling/ScheduleForm.h"

#include <QDateTime>
#include <QList>
#include <QString>
#include <QTimeZone>

#include <optional>

namespace kirun {

// Where a holder wants a new plan to start. A bare day says so explicitly:
// a start at 00:00 is a time like any other (a call at midnight opens at
// midnight), and only a day handed over without a time takes the default
// start's clock time.
struct PlanStart
{
    QDateTime at;
    bool dayOnly = false;
};

// The rules of the plan-a-call form that do not need a screen.
namespace PlanRules {

// The first :00 or :30 at or after one hour from now, read in the zone; the
// seconds of now stay.
QDateTime defaultStart(const QDateTime& now, const QTimeZone& zone);

// The form a plan opens with: later, the preset person, the zone, no guest
// name, 45 minutes, and the handed-in start when it lies after now (a bare
// day at the default start's clock time), else the default start.
ScheduleForm initialForm(const std::optional<Person>& preset, const std::optional<PlanStart>& start,
    const QDateTime& now, const QTimeZone& zone);

// The form of a planned call being changed takes the call's length (30 when
// it has none, 45 when it is none of the offered ones) and, for a guest or a
// bare link, the name it was planned for.
void fitToCall(ScheduleForm& form, const UpcomingCall& call);

// The guest name to send with a move: none for a call with an account
// person, or when the trimmed name equals the call's own (case counts);
// clearing a name gives the empty text.
std::optional<QString> changedGuestName(const ScheduleForm& form, const UpcomingCall& call);
// Something differs from the call: the start (a missing start counts), the
// length or the guest name.
bool hasChanges(const ScheduleForm& form, const UpcomingCall& call);

// The title of the new-plan button, in the interface language.
QString submitTitle(const ScheduleForm& form);

// Under "by your time": the zone's city and its offset at the moment,
// joined by ", ", leaving out what is unknown.
QString zoneCaption(const QTimeZone& zone, const QDateTime& at, const QString& localeID);

// What the zone line says of the other person's clock: their name and
// their clock time (with their city); none means the fixed sentence.
struct TheirClock
{
    QString name;
    QString clock;
    friend bool operator==(const TheirClock&, const TheirClock&) = default;
};
std::optional<TheirClock> theirClock(
    const ScheduleForm& form, const QList<UpcomingCall>& upcoming, const QString& localeID);

// The detail after a person's name in the search field and its chip:
// "DE · in KIRUN", "without KIRUN".
QString personDetails(const Person& person);

// The people the field offers: one entry per account, the preset in front
// when it is not among them.
QList<Person> choices(const QList<Person>& people, const std::optional<Person>& preset);

// The title of a date picker's month ("December 2026", "Dezember 2026") in
// the locale's words, as a title stands alone.
QString monthTitle(QDate month, const QString& localeID);

} // namespace PlanRules

} // namespace kirun
