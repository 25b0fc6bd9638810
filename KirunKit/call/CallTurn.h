#pragma once

#include <QDateTime>
#include <QObject>
#include <QString>

#include <array>
#include <optional>

namespace kirun {

namespace CallTurn {
Q_NAMESPACE
// Whose turn it is in a call, as the stage shows it. The raw texts are the
// names below.
enum class State {
    wait, // not in a call with the partner yet; the user is silent
    mic, // not in a call with the partner yet; the user's microphone carries voice
    connecting, // in the call, but no common language and no translator yet
    peer, // the partner speaks, or the partner's words just arrived
    tr, // the translation is playing to the user
    you, // nobody speaks: the user's turn
    me, // the user speaks
};
Q_ENUM_NS(State)
} // namespace CallTurn

using CallTurnState = CallTurn::State;

inline constexpr std::array allCallTurnStates { CallTurnState::wait, CallTurnState::mic, CallTurnState::connecting,
    CallTurnState::peer, CallTurnState::tr, CallTurnState::you, CallTurnState::me };

QString rawValue(CallTurnState state);
std::optional<CallTurnState> callTurnState(QStringView raw);

// The memory of the turn rule: the state decided last and when activity was
// last found. The hold keeps a speaking state briefly through the gaps
// between words so the stage does not flicker.
struct CallTurnDecider
{
    static constexpr float threshold = 0.03f; // a level strictly above counts as voice
    static constexpr double textWindow = 1.3; // seconds a partner's words keep the turn
    static constexpr double hold = 0.8; // seconds peer, tr or me outlast the last activity

    CallTurnState state = CallTurnState::wait;
    QDateTime lastActive = distantPast();

    CallTurnState decide(const QDateTime& now, bool inCall, bool ready, const std::optional<QDateTime>& peerTextAt,
        float me, float translation, float peer);

    static QDateTime distantPast();
    friend bool operator==(const CallTurnDecider&, const CallTurnDecider&) = default;
};

// The end of a long live caption: at most `limit` user-perceived characters,
// starting after the first break inside the tail (so no word is cut), led by
// "…". Trimmed text that fits is returned whole.
QString captionTail(const QString& text, int limit);

} // namespace kirun
