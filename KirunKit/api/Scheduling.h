#pragma once

#include <QDateTime>
#include <QList>
#include <QString>

#include <boost/describe/class.hpp>
#include <boost/describe/enum.hpp>

#include <optional>

namespace kirun {

// One planned call as the service lists it. Its identity in lists is `room`.
struct UpcomingCall
{
    // The other participant; absent for a link without a known participant.
    struct Other
    {
        std::optional<QString> id {}; // absent for a guest invited by name only
        QString name;
        std::optional<QString> lang {};
        std::optional<QString> tz {};
        bool hasApp = false; // the call is in their planner too

        friend bool operator==(const Other&, const Other&) = default;
    };

    QString room;
    QString url; // the call link the participants open
    QDateTime startsAt;
    QDateTime opensAt; // the room lets people in from here on
    QString role; // "host" when the user planned it
    std::optional<Other> other {};
    std::optional<qint64> minutes {};
    std::optional<QString> reply {}; // the invited guest's answer: "coming" or "cant"

    // The planned length: `minutes`, or 30 when none was given.
    qint64 length() const { return minutes.value_or(30); }
    QDateTime endsAt() const { return startsAt.addSecs(length() * 60); }

    friend bool operator==(const UpcomingCall&, const UpcomingCall&) = default;
};
BOOST_DESCRIBE_STRUCT(UpcomingCall::Other, (), (id, name, lang, tz, hasApp))
BOOST_DESCRIBE_STRUCT(UpcomingCall, (), (room, url, startsAt, opensAt, role, other, minutes, reply))

// A proposed call time between the user and one person.
struct CallProposal
{
    QString id;
    bool mine = false; // the user made it
    QDateTime startsAt;
    qint64 minutes = 0;

    friend bool operator==(const CallProposal&, const CallProposal&) = default;
};
BOOST_DESCRIBE_STRUCT(CallProposal, (), (id, mine, startsAt, minutes))

// An invitee's answer to a planned call, written as its value text.
enum class GuestReply { coming, cant };
BOOST_DESCRIBE_ENUM(GuestReply, coming, cant)

// The service's echo of a stored answer.
struct GuestReplyOut
{
    QString reply;

    friend bool operator==(const GuestReplyOut&, const GuestReplyOut&) = default;
};
BOOST_DESCRIBE_STRUCT(GuestReplyOut, (), (reply))

// One busy interval of the connected calendar, as sent (nothing makes the
// end come after the start).
struct BusyBlock
{
    QDateTime start;
    QDateTime end;

    friend bool operator==(const BusyBlock&, const BusyBlock&) = default;
};
BOOST_DESCRIBE_STRUCT(BusyBlock, (), (start, end))

// Whether the service offers calendar linking, whether a calendar is linked,
// and what the linking step must ask Google for.
struct CalendarState
{
    bool available = false;
    bool connected = false;
    std::optional<QString> clientId {}; // the service's OAuth client
    std::optional<QString> scope {};

    friend bool operator==(const CalendarState&, const CalendarState&) = default;
};
BOOST_DESCRIBE_STRUCT(CalendarState, (), (available, connected, clientId, scope))

// The busy intervals of one day in one zone; only `busy` is used.
struct BusyDay
{
    QString day; // "YYYY-MM-DD"
    QString tz;
    QList<BusyBlock> busy;

    friend bool operator==(const BusyDay&, const BusyDay&) = default;
};
BOOST_DESCRIBE_STRUCT(BusyDay, (), (day, tz, busy))

} // namespace kirun
