// Held answers for the tour, which drives the stand-in from outside: the
// next text note is answered only when the tour says so, so that the app can
// be seen while its answer is out.
//   POST /_standin/hold-note {"text": ...}  the next POST /notes waits
//   POST /_standin/release                  every waiting answer goes out
#include "Features.h"
#include "StandIn.h"

#include <QDateTime>
#include <QJsonDocument>
#include <QJsonObject>
#include <QUuid>

using namespace Qt::StringLiterals;
using kirun::standin::Answer;
using kirun::standin::RecordedRequest;

KIRUN_STANDIN_FEATURE(Holding)
{
    server.setHandler("POST", "/_standin/hold-note", [&server](const RecordedRequest& request) {
        const QString text = request.json().object().value(u"text"_s).toString();
        const QJsonObject note { { u"id"_s, QUuid::createUuid().toString(QUuid::WithoutBraces) },
            { u"kind"_s, u"text"_s }, { u"translated"_s, QString(u"⟨"_s + text + u"⟩"_s) },
            { u"created_at"_s, QDateTime::currentDateTimeUtc().toString(Qt::ISODateWithMs) } };
        server.answerOnce("POST", "/notes", Answer::json(QJsonDocument(note).toJson(QJsonDocument::Compact)).hold());
        return Answer::json(R"({"ok":true})");
    });
    server.setHandler("POST", "/_standin/release", [&server](const RecordedRequest&) {
        server.releaseAll();
        return Answer::json(R"({"ok":true})");
    });
}
