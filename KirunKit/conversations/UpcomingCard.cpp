/*
 * Builds what the upcoming-call card shows from one call and the current time. RowState gives the
 * call's phase, from which minutesShown() takes a countdown; the countdown shapes the detail line,
 * and the phase and offersAgain() choose the button. The result is a snapshot and has to be built
 * again as time passes.
 */
#include "KirunKit/conversations/UpcomingCard.h"

#include "KirunKit/design/DateWords.h"
#include "KirunKit/design/InterfaceLocale.h"
#include "KirunKit/scheduling/CallDays.h"
#include "KirunKit/scheduling/CallTimeText.h"

#include <QStringList>
#include <QUrl>

using namespace Qt::StringLiterals;

namespace kirun {

namespace {

std::optional<qint64> minutesShown(const UpcomingCall& call, const RowState& state, const QDateTime& now)
{
    if (state.kind == RowState::Kind::soon)
        return state.minutes;
    if (state.kind == RowState::Kind::join) {
        const qint64 msecs = now.msecsTo(call.startsAt);
        // Rounds up, so the countdown does not reach 0 before the start: 61000 ms give 2, and 1 ms
        // gives 1. From the start on there is no countdown.
        if (msecs > 0)
            return (msecs + 59999) / 60000;
    }
    return std::nullopt;
}

bool offersAgain(const UpcomingCall& call)
{
    const QUrl url(call.url, QUrl::StrictMode);
    // A relative text can pass as a valid QUrl, so a scheme is required too.
    return call.role == u"host" && call.other && !call.other->hasApp && url.isValid() && !url.scheme().isEmpty();
}

} // namespace

UpcomingCard UpcomingCard::of(
    const UpcomingCall& call, const QDateTime& now, const QString& localeID, const QTimeZone& zone)
{
    UpcomingCard card;
    const RowState state = RowState::of(call, now);
    card.minutes = minutesShown(call, state, now);

    const QDateTime local = call.startsAt.toTimeZone(zone);
    const QString userTime = DateWords::shortTime(local.date(), local.time(), localeID);
    const QList<CallDay> days = callDays({ call }, now, zone);
    card.timeLine = days.isEmpty() ? userTime : days.constFirst().title.text() + u", "_s + userTime;

    QStringList parts;
    if (call.other && call.other->tz) {
        const std::optional<QString> theirs = ClockText::time(call.startsAt, *call.other->tz, localeID);
        // Compared as written, so a zone that shows the same clock time adds nothing.
        if (theirs && *theirs != userTime)
            parts.append(
                interfaceText(StringTable::defaultTable, QT_TRANSLATE_NOOP("Default", "their time %1")).arg(*theirs));
    }
    // Gives way to the countdown once there is one.
    if (!card.minutes && call.other && !call.other->hasApp)
        parts.append(interfaceText(StringTable::defaultTable, QT_TRANSLATE_NOOP("Default", "link sent")));
    const QString joined = parts.join(u" · "_s);
    if (card.minutes) {
        card.detailAccent = true;
        card.detailLine = interfaceText(StringTable::defaultTable, QT_TRANSLATE_NOOP("Default", "in %1 min"))
                              .arg(interfaceNumber(*card.minutes))
            + (joined.isEmpty() ? QString() : u" · "_s + joined);
    } else {
        card.detailLine = joined;
    }

    // Join is tested first, so it wins when the link could also be offered again.
    if (state.kind == RowState::Kind::join)
        card.control = Control::Join;
    else if (offersAgain(call))
        card.control = Control::Again;
    return card;
}

} // namespace kirun
