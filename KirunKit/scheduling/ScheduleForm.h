#pragma once

#include "KirunKit/api/People.h"
#include "KirunKit/api/Scheduling.h"

#include <QDateTime>
#include <QList>
#include <QString>
#include <QTimeZone>

#include <optional>

namespace kirun {

// The state of a plan-a-call form: now or later, the day and clock time read
// in a zone, the invitee (one of the user's people, or a guest by typed
// name) and the length. The screen that makes one chooses every value but
// the guest name.
struct ScheduleForm
{
    enum class When { now, later };

    // What the form sends to create a call.
    struct Request
    {
        std::optional<QDateTime> startsAt {}; // absent for a call now
        std::optional<QString> inviteeID {};
        std::optional<QString> inviteeName {}; // for an invitee without an account
        std::optional<qint64> minutes {}; // only together with startsAt

        friend bool operator==(const Request&, const Request&) = default;
    };

    When when = When::later;
    QDateTime day; // any instant of the chosen day, read in `zone`
    std::optional<int> hour {}; // missing counts as 0
    std::optional<int> minute {};
    std::optional<Person> person {};
    QTimeZone zone;
    QString guestName {};
    int minutes = defaultMinutes;

    static constexpr int defaultMinutes = 45;
    static constexpr qint64 maxAheadSeconds = 7'776'000; // 90 days
    static constexpr int maxGuestNameLength = 80; // user-perceived characters
    // The lengths the planning screens offer, in minutes.
    static const QList<int>& lengths();

    // The chosen day at the chosen time in `zone` (a skipped time gives the
    // end of the gap, a repeated one its first occurrence); none for a call now.
    std::optional<QDateTime> start() const;
    // Now, or a start after `now` and at most 90 days ahead of it.
    bool isValid(const QDateTime& now) const;
    Request request() const;
    // The invitee's zone: their own, else that of the first upcoming call
    // with them (which may have none).
    std::optional<QString> theirZone(const QList<UpcomingCall>& upcoming) const;
    // The start's short clock time in another zone.
    std::optional<QString> theirTime(const std::optional<QString>& zoneID, const QString& localeID) const;

    // The starts of `count` consecutive days from the day of `date` in the
    // zone: each the first instant of its own day.
    static QList<QDateTime> days(const QDateTime& date, const QTimeZone& zone, int count);
};

} // namespace kirun
