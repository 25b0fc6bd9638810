#pragma once

#include "KirunKit/api/Scheduling.h"

#include <QDateTime>
#include <QList>
#include <QString>
#include <QTimeZone>

#include <optional>

namespace kirun {

// The rules of the calls list: which call is next, how the upcoming calls
// are ordered and headed by day, the small timing line under a call's name,
// and where a new plan starts. Every rule takes "now", the device's zone and
// the locale it words in, so none of them reads the clock itself.
namespace CallsList {

// The call the user is about to have: of the calls that have not ended, the
// one starting first (the earlier in `calls` among equal starts). A call
// under way counts; none when every call has ended.
std::optional<qsizetype> nextCall(const QList<UpcomingCall>& calls, const QDateTime& now);

// One line of the upcoming list: its call and, for the first call of a day,
// that day's heading.
struct Line
{
    UpcomingCall call;
    std::optional<QString> heading {}; // "Today", "Tomorrow" or the date, as shown before capitals
    bool firstHeading = false; // the list's first heading (less space above it)
};

// The calls by start, equal starts keeping their order, each day (in the
// zone) headed once. Headings are worded in the interface language; dates in
// `localeID`.
QList<Line> lines(
    const QList<UpcomingCall>& calls, const QDateTime& now, const QTimeZone& zone, const QString& localeID);

// The timing line under a call's name.
struct Timing
{
    enum class Kind {
        soon, // "in N min" within the last hour before the start
        started, // "already started"
        detail, // their clock time and whether they have the app; may be empty
    };
    Kind kind = Kind::detail;
    QString text;

    friend bool operator==(const Timing&, const Timing&) = default;
};
// Whole minutes to the start are counted towards zero, so the last minute
// before the start and the first after it both read "in 1 min". "For them"
// compares the two zones' offsets now, not at the call's start.
Timing timing(const UpcomingCall& call, const QDateTime& now, const QTimeZone& zone, const QString& localeID);

// The next-call card's title: the name (or "Just a link"), the language in
// capitals, and the long start text, joined by " · ".
QString title(const UpcomingCall& call, const QTimeZone& zone, const QString& localeID);

// Whether the room lets people in at `now`.
bool canJoin(const UpcomingCall& call, const QDateTime& now);
// A click on a line edits the call: the user hosts it and it has not started.
bool canEdit(const UpcomingCall& call, const QDateTime& now);

// Where a new plan starts: an hour from now rounded up to the next :00 or :30
// (seconds kept), or that time of day on a chosen later day, then moved by
// half hours past the user's planned calls (a 45-minute window, at most 96
// moves).
QDateTime defaultStart(
    const std::optional<QDateTime>& day, const QList<UpcomingCall>& calls, const QDateTime& now, const QTimeZone& zone);

// What the change panel's form starts from besides the call's start: its
// length (30 without one; a length the form does not offer becomes 45) and,
// for a participant without an account, that name as the guest name.
struct ChangeSeed
{
    int minutes = 30;
    QString guestName;

    friend bool operator==(const ChangeSeed&, const ChangeSeed&) = default;
};
ChangeSeed changeSeed(const UpcomingCall& call);

} // namespace CallsList

} // namespace kirun
