// Planned calls and busy days for local runs: the list of upcoming calls is
// made relative to the moment it is asked for (a call about to open, one
// tomorrow, a guest's call later in the week), busy days follow the asked day
// and zone, and the seeded rooms can be moved, cancelled, visited and
// answered.
#include "Features.h"
#include "StandIn.h"

#include <QDateTime>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTimeZone>
#include <QUrlQuery>

using namespace Qt::StringLiterals;

namespace {

QString stamp(const QDateTime& moment)
{
    return moment.toUTC().toString(u"yyyy-MM-dd'T'HH:mm:ss'Z'"_s);
}

QJsonObject planned(
    const QString& room, const QDateTime& start, int minutes, const QJsonObject& other, const QString& reply = {})
{
    QJsonObject call { { u"room"_s, room }, { u"url"_s, QString(u"https://kirun.app/c/"_s + room) },
        { u"starts_at"_s, stamp(start) }, { u"opens_at"_s, stamp(start.addSecs(-600)) }, { u"role"_s, u"host"_s },
        { u"minutes"_s, minutes } };
    if (!other.isEmpty())
        call.insert(u"other"_s, other);
    if (!reply.isEmpty())
        call.insert(u"reply"_s, reply);
    return call;
}

// `minutes` from now, on a five-minute mark; a UTC hour `days` days on.
QDateTime inMinutes(int minutes)
{
    const qint64 now = QDateTime::currentSecsSinceEpoch() + qint64 { minutes } * 60;
    return QDateTime::fromSecsSinceEpoch(now - now % 300, Qt::UTC);
}

QDateTime onDay(int days, int hourUtc, int minute = 0)
{
    return QDateTime(QDateTime::currentDateTimeUtc().date().addDays(days), QTime(hourUtc, minute), Qt::UTC);
}

kirun::standin::Answer json(const QJsonValue& value)
{
    const QByteArray wrapped = QJsonDocument(QJsonArray { value }).toJson(QJsonDocument::Compact);
    return kirun::standin::Answer::json(wrapped.mid(1, wrapped.size() - 2));
}

} // namespace

KIRUN_STANDIN_FEATURE(Scheduling)
{
    const QJsonObject lea { { u"id"_s, u"7d1c2a3b-1111-4000-8000-000000000001"_s }, { u"name"_s, u"Lea Martin"_s },
        { u"lang"_s, u"fr"_s }, { u"tz"_s, u"Europe/Paris"_s }, { u"has_app"_s, true } };
    const QJsonObject kenji { { u"id"_s, u"7d1c2a3b-1111-4000-8000-000000000002"_s }, { u"name"_s, u"Kenji Sato"_s },
        { u"lang"_s, u"ja"_s }, { u"tz"_s, u"Asia/Tokyo"_s }, { u"has_app"_s, true } };
    const QJsonObject anna { { u"name"_s, u"Guest Anna"_s }, { u"has_app"_s, false } };
    const QJsonObject omar { { u"id"_s, u"7d1c2a3b-1111-4000-8000-000000000003"_s }, { u"name"_s, u"Omar Haddad"_s },
        { u"lang"_s, u"ar"_s }, { u"tz"_s, u"America/New_York"_s }, { u"has_app"_s, true } };
    // A call Omar planned with the user: the user is the guest there.
    QJsonObject omarsCall = planned(u"omar-invites"_s, onDay(2, 14), 45, omar);
    omarsCall.insert(u"role"_s, u"guest"_s);

    server.setHandler("GET", "/calls/upcoming", [=](const kirun::standin::RecordedRequest&) {
        return json(QJsonArray { planned(u"lea-soon"_s, inMinutes(25), 45, lea),
            planned(u"kenji-tomorrow"_s, onDay(1, 8), 30, kenji),
            planned(u"anna-later"_s, onDay(3, 16, 30), 60, anna, u"coming"_s), omarsCall,
            planned(u"open-link"_s, onDay(5, 11), 30, {}) });
    });

    // Two meetings and a lunch on every asked day, in the asked zone.
    server.setHandler("GET", "/me/calendar/busy", [](const kirun::standin::RecordedRequest& request) {
        const QUrlQuery query(QString::fromUtf8(request.query));
        const QString day = query.queryItemValue(u"day"_s, QUrl::FullyDecoded);
        const QString tz = query.queryItemValue(u"tz"_s, QUrl::FullyDecoded);
        const QDate date = QDate::fromString(day, Qt::ISODate);
        const QTimeZone zone(tz.toUtf8());
        if (!date.isValid() || !zone.isValid())
            return kirun::standin::Answer::error(422, u"bad_day"_s);
        const auto local = [&](int hour, int minute) { return stamp(QDateTime(date, QTime(hour, minute), zone)); };
        const auto busy = [&](int h1, int m1, int h2, int m2) {
            return QJsonObject { { u"start"_s, local(h1, m1) }, { u"end"_s, local(h2, m2) } };
        };
        return json(QJsonObject { { u"day"_s, day }, { u"tz"_s, tz },
            { u"busy"_s, QJsonArray { busy(9, 0, 10, 30), busy(12, 30, 13, 15), busy(15, 0, 16, 0) } } });
    });

    const QJsonObject moved { { u"room"_s, u"lea-soon"_s }, { u"url"_s, u"https://kirun.app/c/lea-soon"_s } };
    const QJsonObject visit { { u"status"_s, u"scheduled"_s }, { u"host_name"_s, u"Lea Martin"_s },
        { u"host_lang"_s, u"fr"_s }, { u"host_tz"_s, u"Europe/Paris"_s } };
    for (const char* room :
        { "lea-soon", "kenji-tomorrow", "anna-later", "omar-invites", "open-link", "standin-room" }) {
        const QByteArray path = QByteArray("/rooms/") + room;
        server.answer("PATCH", path, json(moved));
        server.answer("POST", path + "/cancel", json(QJsonObject {}));
        server.answer("POST", path + "/visit", json(visit));
        server.setHandler("POST", path + "/reply", [](const kirun::standin::RecordedRequest& request) {
            const QString answer = QJsonDocument::fromJson(request.body).object().value(u"answer"_s).toString();
            if (answer != u"coming" && answer != u"cant")
                return kirun::standin::Answer::error(422, u"bad_answer"_s);
            return json(QJsonObject { { u"reply"_s, answer } });
        });
    }
}
