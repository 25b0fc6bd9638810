/*
 * Picks whose turn the stage shows from sound levels and the age of the partner's last text, and
 * shortens captions to their tail. Each decision depends on the one before, because the decider
 * keeps its last state and last activity time between calls.
 */
#include "KirunKit/call/CallTurn.h"

#include "KirunKit/design/Graphemes.h"

#include <QMetaEnum>
#include <QTimeZone>

namespace kirun {

QString rawValue(CallTurnState state)
{
    return QString::fromLatin1(QMetaEnum::fromType<CallTurnState>().valueToKey(int(state)));
}

std::optional<CallTurnState> callTurnState(QStringView raw)
{
    for (const CallTurnState state : allCallTurnStates) {
        if (rawValue(state) == raw)
            return state;
    }
    return std::nullopt;
}

QDateTime CallTurnDecider::distantPast()
{
    return QDateTime(QDate(1, 1, 1), QTime(0, 0), QTimeZone::utc());
}

namespace {

double secondsBetween(const QDateTime& from, const QDateTime& to)
{
    return double(from.msecsTo(to)) / 1000.0;
}

bool speaking(CallTurnState state)
{
    return state == CallTurnState::peer || state == CallTurnState::tr || state == CallTurnState::me;
}

} // namespace

// Order is priority: translation beats the partner, who beats the user. Early returns leave
// lastActive untouched.
CallTurnState CallTurnDecider::decide(const QDateTime& now, bool inCall, bool ready,
    const std::optional<QDateTime>& peerTextAt, float me, float translation, float peer)
{
    const auto active = [&](CallTurnState result) {
        lastActive = now;
        return state = result;
    };
    if (!inCall)
        return state = me > threshold ? CallTurnState::mic : CallTurnState::wait;
    if (!ready)
        return state = CallTurnState::connecting;
    // On equal levels the translation wins; a louder user falls through to the checks below.
    if (translation > threshold && me <= translation)
        return active(CallTurnState::tr);
    if ((peerTextAt && secondsBetween(*peerTextAt, now) < textWindow) || peer > threshold)
        return active(CallTurnState::peer);
    if (me > threshold)
        return active(CallTurnState::me);
    // Holding does not refresh lastActive, so it runs out: activity last at 10.0 s still holds at
    // 10.5 s but gives `you` at 10.8 s.
    if (speaking(state) && secondsBetween(lastActive, now) < hold)
        return state;
    return state = CallTurnState::you;
}

QString captionTail(const QString& text, int limit)
{
    const QString trimmed = text.trimmed();
    const QList<qsizetype> boundaries = design::graphemeBoundaries(trimmed);
    const qsizetype count = boundaries.size() - 1;
    if (limit >= count)
        return trimmed;
    // A negative limit counts as 0, leaving only the ellipsis.
    QString tail = trimmed.mid(boundaries.at(count - std::max(limit, 0)));
    // "hello big world" with limit 9 cuts to "big world", then becomes "…world"; a tail without
    // spaces stays as cut.
    for (qsizetype i = 0; i < tail.size(); ++i) {
        if (tail.at(i).isSpace()) {
            tail.remove(0, i + 1);
            break;
        }
    }
    return QChar(0x2026) + tail;
}

} // namespace kirun

#include "moc_CallTurn.cpp"
