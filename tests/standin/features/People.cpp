// The conversations of the stand-in: sending, editing and deleting notes
// (voice messages are the sealed notes' own), calls now, the archive, blocking, reporting, guests,
// declining requests, the badge and nickname lookups, answered as the
// service would. The inbox is seeded and not drained: every read lists the
// same waiting notes, which the app stores once.
#include "Features.h"
#include "StandIn.h"

#include <QDateTime>
#include <QJsonArray>
#include <QJsonObject>
#include <QUrlQuery>
#include <QUuid>

#include <memory>

using namespace Qt::StringLiterals;
using kirun::standin::Answer;
using kirun::standin::RecordedRequest;

namespace {

QByteArray compact(const QJsonObject& object)
{
    return QJsonDocument(object).toJson(QJsonDocument::Compact);
}

// WithoutBraces leaves the plain 36-character form, the same shape as the seeded ids such as
// 7d1c2a3b-1111-4000-8000-000000000001.
QString newId()
{
    return QUuid::createUuid().toString(QUuid::WithoutBraces);
}

QString now()
{
    return QDateTime::currentDateTimeUtc().toString(Qt::ISODateWithMs);
}

// A made-up translation, so the app shows both sides of a note.
QString translated(const QString& text)
{
    return u"⟨"_s + text + u"⟩"_s;
}

// The query arrives as raw bytes, so percent escapes are decoded here: nick=lea%5Fmartin reads as
// lea_martin. A name that is absent gives an empty string, not an error.
QString queryValue(const RecordedRequest& request, const QString& name)
{
    return QUrlQuery(QString::fromLatin1(request.query)).queryItemValue(name, QUrl::FullyDecoded);
}

const QByteArray ok = R"({"ok":true})";

} // namespace

KIRUN_STANDIN_FEATURE(People)
{
    server.setHandler("POST", "/notes", [](const RecordedRequest& request) {
        const QJsonObject body = request.json().object();
        // A missing, empty or non-string "to" reads as an empty string here, so one test turns
        // them all away.
        if (body.value(u"to"_s).toString().isEmpty())
            return Answer::error(422, u"to is required"_s);
        QJsonObject answer { { u"id"_s, newId() }, { u"created_at"_s, now() } };
        // The presence of the key decides, whatever its value. A call's answer carries no
        // "translated", since there is no text to show on two sides.
        if (body.contains(u"room_id"_s)) {
            answer.insert(u"kind"_s, u"call"_s);
        } else {
            answer.insert(u"kind"_s, u"text"_s);
            answer.insert(u"translated"_s, translated(body.value(u"text"_s).toString()));
        }
        return Answer::json(compact(answer));
    });
    server.setHandler("PATCH", "/notes/*", [](const RecordedRequest& request) {
        const QString text = request.json().object().value(u"text"_s).toString();
        // Cuts the seven characters of "/notes/" off the path, so "/notes/abc" gives "abc". The id
        // is echoed without a lookup: an edit of any id succeeds.
        const QString id = QString::fromLatin1(request.path.mid(int(qstrlen("/notes/"))));
        return Answer::json(compact({ { u"id"_s, id }, { u"text"_s, text }, { u"translated"_s, translated(text) } }));
    });
    server.setHandler("DELETE", "/notes/*", [](const RecordedRequest&) { return Answer::json(ok); });
    server.setHandler("DELETE", "/people/guest", [](const RecordedRequest&) { return Answer::json(ok); });
    server.setHandler("POST", "/people/*", [](const RecordedRequest& request) {
        // The wildcard matches more than these two actions, so the ending picks them out; the
        // person named in between is not checked.
        if (request.path.endsWith("/block") || request.path.endsWith("/report"))
            return Answer::json(ok);
        return Answer::error(404, u"Not Found"_s);
    });
    server.setHandler("POST", "/devices/badge", [](const RecordedRequest&) { return Answer::json(ok); });
    server.setHandler("POST", "/requests/*", [](const RecordedRequest& request) {
        return request.path.endsWith("/decline") ? Answer::noContent() : Answer::error(404, u"Not Found"_s);
    });

    // The archive lives as long as the stand-in.
    auto archived = std::make_shared<QJsonObject>();
    // Both archive handlers capture the pointer by value and so share one object, which outlives
    // this function. A reference to the local would dangle by the first request.
    server.setHandler("PUT", "/people/archive", [archived](const RecordedRequest& request) {
        const QJsonObject body = request.json().object();
        // One entry per person and page: "p1" and "de" give "p1#de", and without a page the key is
        // "p1#". Archiving the same pair again replaces its entry with a new "at", and removing an
        // absent key changes nothing.
        const QString key = body.value(u"person"_s).toString() + u'#' + body.value(u"page"_s).toString();
        if (body.value(u"archived"_s).toBool())
            archived->insert(key,
                QJsonObject { { u"person"_s, body.value(u"person"_s) }, { u"page"_s, body.value(u"page"_s) },
                    { u"at"_s, now() } });
        else
            archived->remove(key);
        return Answer::json(ok);
    });
    server.setHandler("GET", "/people/archive", [archived](const RecordedRequest&) {
        QJsonArray items;
        // The entries come out in key order, by person and then page, not by when they were
        // archived. as_const keeps the loop from detaching the shared data.
        for (const QJsonValue& item : std::as_const(*archived))
            items.append(item);
        return Answer::json(compact({ { u"items"_s, items } }));
    });

    server.setHandler("GET", "/people/find", [](const RecordedRequest& request) {
        const QString nick = queryValue(request, u"nick"_s);
        // The match is exact and case-sensitive. The id is the one RoomJoin gives Lea as a
        // partner, so both features mean the same person.
        if (nick == u"lea_martin")
            return Answer::json(compact({ { u"id"_s, u"7d1c2a3b-1111-4000-8000-000000000001"_s }, { u"nick"_s, nick },
                { u"name"_s, u"Lea Martin"_s }, { u"lang"_s, u"fr"_s }, { u"line"_s, u"Illustrator in Lyon"_s } }));
        return Answer::error(404, u"not_found"_s);
    });
}
