// Call links for a guest or a signed-in visitor on a local run: a planned
// room that opens ten minutes after the stand-in starts (its visit names a
// signed-in visitor the invitee), and a room whose join takes only the room
// password "tulip". The open room without a password is seeded.
#include "Features.h"
#include "RoomJoin.h"
#include "StandIn.h"

#include <QDateTime>
#include <QJsonDocument>
#include <QJsonObject>

using namespace Qt::StringLiterals;

namespace {

QString stamp(const QDateTime& moment)
{
    return moment.toUTC().toString(u"yyyy-MM-dd'T'HH:mm:ss'Z'"_s);
}

kirun::standin::Answer json(const QJsonObject& object)
{
    return kirun::standin::Answer::json(QJsonDocument(object).toJson(QJsonDocument::Compact));
}

} // namespace

KIRUN_STANDIN_FEATURE(Guest)
{
    const QDateTime opensAt = QDateTime::currentDateTimeUtc().addSecs(600);
    const QDateTime startsAt = opensAt.addSecs(600);
    const auto planned = [=](bool signedIn) {
        const bool open = QDateTime::currentDateTimeUtc() >= opensAt;
        QJsonObject room { { u"status"_s, open ? u"open"_s : u"scheduled"_s }, { u"host_name"_s, u"Lea Martin"_s },
            { u"host_lang"_s, u"fr"_s }, { u"host_tz"_s, u"Europe/Paris"_s }, { u"needs_password"_s, false },
            { u"starts_at"_s, stamp(startsAt) }, { u"opens_at"_s, stamp(opensAt) } };
        if (signedIn)
            room.insert(u"you_invitee"_s, true);
        return room;
    };
    server.setHandler(
        "GET", "/rooms/guestsvn23", [=](const kirun::standin::RecordedRequest&) { return json(planned(false)); });
    server.setHandler("POST", "/rooms/guestsvn23/visit", [=](const kirun::standin::RecordedRequest& request) {
        return json(planned(!request.header("Authorization").isEmpty()));
    });
    server.setHandler("POST", "/rooms/guestsvn23/join", &kirun::standin::RoomJoin::answer);

    server.setHandler("POST", "/rooms/guestpwd23/join", [](const kirun::standin::RecordedRequest& request) {
        const QJsonObject body = QJsonDocument::fromJson(request.body).object();
        if (body.value(u"password"_s).toString() != u"tulip")
            return kirun::standin::Answer::error(403, u"wrong_password"_s);
        return kirun::standin::RoomJoin::answer(request);
    });
}
