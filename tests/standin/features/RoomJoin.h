#pragma once

#include <QJsonObject>
#include <QString>
#include <QUrl>

namespace kirun::standin {

class StandIn;

// Joining a call's media room through the stand-in: the join answers with
// the loopback room server's address (KIRUN_ROOM_URL, ws://127.0.0.1:7880
// when unset) and an access token signed with the room server's fixture key,
// naming the seeded person who joins as the partner; the host's end asks the
// room server to end the room. The key and secret are test fixtures
// (KIRUN_ROOM_API_KEY / KIRUN_ROOM_API_SECRET override them, as for the room
// server).
namespace RoomJoin {

QUrl roomServerUrl();

struct Grant
{
    QString room;
    QString identity;
    QString name;
    QJsonObject metadata; // {"lang", "user", "keep"}
    QJsonObject extra; // further claims ("kirun": the partner to bring in)
    qint64 validSeconds = qint64 { 6 } * 3600;
    bool roomJoin = true;
};

// An HS256 access token as a LiveKit server reads it.
QString token(const Grant& grant);
// A token of the service itself, allowed to administer rooms.
QString adminToken();

// Routes POST /rooms/<code>/join and /rooms/<code>/end on the server: for
// every room no seed or feature answers, and in place of the seeded answers
// of the rooms a local run opens. Installed after every other feature.
void install(StandIn& server);

} // namespace RoomJoin

} // namespace kirun::standin
