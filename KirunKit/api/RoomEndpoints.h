#pragma once

#include "KirunKit/api/Rooms.h"
#include "KirunKit/client/APIRequest.h"

#include <QDateTime>
#include <QString>

#include <optional>

namespace kirun::Endpoints {

// What a new room is made with; everything optional. Nothing given: a room to
// talk now, without password.
struct NewRoom
{
    std::optional<QString> password {}; // sent only when not empty; never trimmed
    std::optional<QDateTime> startsAt {}; // a planned call
    std::optional<QString> inviteeId {};
    std::optional<QString> inviteeName {};
    std::optional<qint64> minutes {}; // sent only together with startsAt
};

// GET "/rooms/<room>": the public state of a room, without a token.
APIRequest<RoomInfo> room(const QString& roomID);
// POST "/rooms".
APIRequest<RoomLink> createRoom(const NewRoom& room = {});
// POST "/rooms/<room>/join" as the signed-in user; an empty password is sent as given.
APIRequest<JoinResponse> joinRoom(
    const QString& roomID, const QString& installID, const std::optional<QString>& password = {});
// POST "/rooms/<room>/join" as a guest, without a token.
APIRequest<JoinResponse> joinRoomAsGuest(const QString& roomID, const QString& installID, const GuestProfile& guest);

// POST "/rooms/<room>/end": the host ends the call for everyone. No body.
APIRequest<Empty> endRoom(const QString& roomID);

// A time as the service reads it in request bodies: UTC "YYYY-MM-DDTHH:MM:SSZ",
// fractions of a second dropped.
QString serverTimeText(const QDateTime& time);

} // namespace kirun::Endpoints
