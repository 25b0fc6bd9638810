/*
 * Describes the requests that read, create, join and end a call room. Reading a room and joining
 * as a guest go without authorization; the others require it. Both ways of joining post to the
 * same path and differ in authorization and in the profile fields a guest adds.
 */
#include "KirunKit/api/RoomEndpoints.h"

#include "KirunKit/api/PathSegment.h"
#include "KirunKit/api/Requests.h"

using namespace Qt::StringLiterals;

namespace kirun::Endpoints {

// Converts to UTC before formatting, since the quoted 'Z' is literal text and converts nothing:
// 14:30:05.900 at UTC+2 becomes 12:30:05Z.
QString serverTimeText(const QDateTime& time)
{
    return time.toUTC().toString(u"yyyy-MM-dd'T'HH:mm:ss'Z'"_s);
}

APIRequest<RoomInfo> room(const QString& roomID)
{
    return get<RoomInfo>(u"/rooms/"_s + pathSegment(roomID), false);
}

APIRequest<RoomLink> createRoom(const NewRoom& room)
{
    // Guards both starts_at and minutes: 30 minutes given without a start time are dropped, and
    // the room counts as one to talk in now.
    const bool planned = room.startsAt.has_value();
    return request<RoomLink>("POST", u"/rooms"_s, true,
        jsonBody({
            { u"password"_s, room.password && !room.password->isEmpty() ? room.password : std::nullopt },
            { u"starts_at"_s, planned ? std::optional(serverTimeText(*room.startsAt)) : std::nullopt },
            { u"invitee_id"_s, room.inviteeId },
            { u"invitee_name"_s, room.inviteeName },
            { u"minutes"_s, planned ? room.minutes : std::nullopt },
        }));
}

APIRequest<JoinResponse> joinRoom(
    const QString& roomID, const QString& installID, const std::optional<QString>& password)
{
    return request<JoinResponse>("POST", u"/rooms/"_s + pathSegment(roomID) + u"/join"_s, true,
        jsonBody({ { u"cid"_s, installID }, { u"password"_s, password } }));
}

APIRequest<JoinResponse> joinRoomAsGuest(const QString& roomID, const QString& installID, const GuestProfile& guest)
{
    // No account stands behind this call, so the body itself must say who joins: name, language,
    // gender and voice come from the guest profile.
    return request<JoinResponse>("POST", u"/rooms/"_s + pathSegment(roomID) + u"/join"_s, false,
        jsonBody({
            { u"cid"_s, installID },
            { u"name"_s, guest.name },
            { u"lang"_s, guest.lang },
            { u"gender"_s, guest.gender },
            { u"voice"_s, guest.voice },
            { u"password"_s, guest.password },
            { u"keep"_s, guest.keep },
        }));
}

APIRequest<Empty> endRoom(const QString& roomID)
{
    return request<Empty>("POST", u"/rooms/"_s + pathSegment(roomID) + u"/end"_s, true);
}

} // namespace kirun::Endpoints
