// LinkedIn contacts for local runs. The account starts with nothing imported,
// so the screen shows its instructions. An upload is answered as the service
// reads it, from what the bytes look like: a ZIP archive that lists
// "Connections.csv", or a text with LinkedIn's connections header (first, or
// after LinkedIn's "Notes:" preamble), imports the contacts of
// seeds/linkedin.json; a ZIP archive without that file is LinkedIn's first
// archive ("no_connections_in_archive"); more than 50 MB is "too_big";
// anything else is not an export. The sixth upload of a run is refused for
// the day (429). Deleting empties the list again.
#include "Features.h"
#include "StandIn.h"

#include <QDateTime>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <algorithm>
#include <memory>

using namespace Qt::StringLiterals;

namespace {

using kirun::standin::Answer;
using kirun::standin::RecordedRequest;

struct Contacts
{
    QJsonObject seeded; // the list an import brings
    bool imported = false;
    int uploads = 0;
    QDateTime importedAt;
};

Answer json(const QJsonObject& object)
{
    return Answer::json(QJsonDocument(object).toJson(QJsonDocument::Compact));
}

// LinkedIn's Connections.csv: its header line, after LinkedIn's preamble (a
// "Notes:" line, a quoted note and a blank line) in the files it writes now.
bool isConnectionsTable(const QByteArray& body)
{
    const QList<QByteArray> lines = body.left(4096).split('\n');
    const qsizetype looked = std::min<qsizetype>(lines.size(), 12);
    for (qsizetype i = 0; i < looked; ++i) {
        QByteArray line = lines[i].trimmed();
        if (i == 0 && line.startsWith("\xEF\xBB\xBF"))
            line = line.mid(3);
        if (line.startsWith("First Name,Last Name,"))
            return true;
        if (i == 0 && !line.startsWith("Notes:"))
            return false;
    }
    return false;
}

Answer upload(Contacts& state, const RecordedRequest& request)
{
    if (++state.uploads > 5)
        return Answer::error(429, u"too_many_imports"_s);
    const QByteArray& body = request.body;
    if (body.size() > qsizetype(50) * 1000 * 1000)
        return Answer::error(422, u"too_big"_s);
    const bool archive = body.startsWith("PK\x03\x04");
    if (archive && !body.contains("Connections.csv"))
        return Answer::error(422, u"no_connections_in_archive"_s);
    if (!archive && !isConnectionsTable(body))
        return Answer::error(422, u"not_a_linkedin_export"_s);
    const qint64 total = state.seeded.value(u"contacts"_s).toArray().size();
    const bool before = state.imported;
    state.imported = true;
    state.importedAt = QDateTime::currentDateTimeUtc();
    return json({ { u"added"_s, before ? 0 : total }, { u"updated"_s, before ? total : 0 },
        { u"kept"_s, before ? qint64(2) : qint64(0) }, { u"total"_s, total } });
}

} // namespace

KIRUN_STANDIN_FEATURE(LinkedIn)
{
    auto state = std::make_shared<Contacts>();
    QFile seed(QStringLiteral(KIRUN_STANDIN_SEED_DIR "/seeds/linkedin.json"));
    if (!seed.open(QIODevice::ReadOnly))
        return;
    for (const QJsonValue& route : QJsonDocument::fromJson(seed.readAll()).object().value(u"routes"_s).toArray()) {
        if (route[u"method"_s] == u"GET"_s && route[u"path"_s] == u"/linkedin/contacts"_s)
            state->seeded = route[u"body"_s].toObject();
    }

    server.replaceWithHandler("GET", "/linkedin/contacts", [state](const RecordedRequest&) {
        QJsonObject list = state->seeded;
        if (!state->imported) {
            list.insert(u"contacts"_s, QJsonArray());
            list.insert(u"imported_at"_s, QJsonValue());
        } else {
            list.insert(u"imported_at"_s, state->importedAt.toString(Qt::ISODate));
        }
        return json(list);
    });
    server.replaceWithHandler(
        "POST", "/linkedin/contacts", [state](const RecordedRequest& request) { return upload(*state, request); });
    server.replaceWithHandler("DELETE", "/linkedin/contacts", [state](const RecordedRequest&) {
        const qint64 deleted = state->imported ? state->seeded.value(u"contacts"_s).toArray().size() : 0;
        state->imported = false;
        return json({ { u"ok"_s, true }, { u"deleted"_s, deleted } });
    });
}
