#pragma once

#include <QDateTime>
#include <QString>

#include <boost/describe/class.hpp>

#include <optional>

namespace kirun {

// A call link the service created; also the answer of changing a planned call
// and of accepting a call proposal.
struct RoomLink
{
    QString room; // the room code of the link
    QString url; // shown, copied and shared unchanged
    std::optional<QDateTime> startsAt {}; // absent for a link to talk now
    std::optional<QString> inviteText {};

    friend bool operator==(const RoomLink&, const RoomLink&) = default;
};
BOOST_DESCRIBE_STRUCT(RoomLink, (), (room, url, startsAt, inviteText))

// The public state of a room as a visitor sees it before joining. Only
// `status` is required; absent flags stay absent (neither true nor false).
struct RoomInfo
{
    QString status; // "scheduled", "open", "ended", "expired", "full", "cancelled", …
    std::optional<QString> hostName {};
    std::optional<QString> hostLang {};
    std::optional<bool> needsPassword {};
    std::optional<QDateTime> startsAt {};
    std::optional<QDateTime> opensAt {};
    std::optional<QString> hostTz {};
    std::optional<bool> youInvitee {};
    std::optional<bool> cancelled {}; // true: the link is gone, whatever the status
    std::optional<QString> reply {}; // the invitee's answer: "coming" or "cant"
    std::optional<bool> youHost {};

    friend bool operator==(const RoomInfo&, const RoomInfo&) = default;
};
BOOST_DESCRIBE_STRUCT(RoomInfo, (),
    (status, hostName, hostLang, needsPassword, startsAt, opensAt, hostTz, youInvitee, cancelled, reply, youHost))

// What joining a room returns.
struct JoinResponse
{
    QString url; // the media room server
    QString token; // access token for the media room
    QString identity; // this participant's identity in the room
    QString role; // exactly "host" for the host

    bool isHost() const { return role == u"host"; }

    friend bool operator==(const JoinResponse&, const JoinResponse&) = default;
};
BOOST_DESCRIBE_STRUCT(JoinResponse, (), (url, token, identity, role))

// What a guest joins a call with, as the guest form fills it in.
struct GuestProfile
{
    QString name;
    QString lang;
    std::optional<QString> gender {}; // "f" or "m"
    std::optional<QString> voice {};
    std::optional<QString> password {}; // the room password
    bool keep = false; // consent that the text of the call may be kept

    friend bool operator==(const GuestProfile&, const GuestProfile&) = default;
};
BOOST_DESCRIBE_STRUCT(GuestProfile, (), (name, lang, gender, voice, password, keep))

} // namespace kirun
