#pragma once

#include <QMetaType>
#include <QString>

#include <optional>
#include <variant>

namespace kirun {

// One thing that happened in a call's media room, as the call model applies
// it. Most come from the room itself; `Transcript` and `CallEnded` arrive as
// call messages on the room's data channel (CallMessage).
namespace call {

// The other person is in the room (repeated announcements are updates).
struct PartnerJoined
{
    QString name;
    std::optional<QString> lang;
    std::optional<QString> user; // absent for a guest
    bool keep = false; // the other person allows keeping the text of the call
    friend bool operator==(const PartnerJoined&, const PartnerJoined&) = default;
};

// One new piece of live text: `kind` is "original" (the speaker's own words)
// or "translation" (meant for `listener`); `delta` is appended to the pieces
// before it.
struct Transcript
{
    QString speaker;
    QString speakerName;
    QString listener;
    QString kind;
    QString delta;
    friend bool operator==(const Transcript&, const Transcript&) = default;
};

// One sample of audio levels, each a fraction of full scale.
struct Levels
{
    float me = 0;
    float translation = 0;
    float peer = 0;
    friend bool operator==(const Levels&, const Levels&) = default;
};

struct Translator
{
    bool present = false;
    friend bool operator==(const Translator&, const Translator&) = default;
};

struct PartnerLeft
{
    friend bool operator==(const PartnerLeft&, const PartnerLeft&) = default;
};
struct Reconnecting
{
    friend bool operator==(const Reconnecting&, const Reconnecting&) = default;
};
struct Reconnected
{
    friend bool operator==(const Reconnected&, const Reconnected&) = default;
};
// The connection ended without this user leaving.
struct Disconnected
{
    friend bool operator==(const Disconnected&, const Disconnected&) = default;
};
// The service ended the call for everyone.
struct CallEnded
{
    friend bool operator==(const CallEnded&, const CallEnded&) = default;
};

} // namespace call

using CallEvent = std::variant<call::PartnerJoined, call::Transcript, call::Levels, call::Translator, call::PartnerLeft,
    call::Reconnecting, call::Reconnected, call::Disconnected, call::CallEnded>;

// For logs and test output.
QString describe(const CallEvent& event);

} // namespace kirun

Q_DECLARE_METATYPE(kirun::CallEvent)
