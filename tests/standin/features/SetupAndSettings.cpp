// The signed-in account as one record that changes: a newcomer who finishes
// the setup becomes onboarded, settings changes stick, LinkedIn can be linked,
// and the sign-ins list follows. Seeds alone cannot remember anything.
#include "Features.h"
#include "StandIn.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

using namespace Qt::StringLiterals;

namespace {

using kirun::standin::Answer;
using kirun::standin::RecordedRequest;

QJsonObject parse(const char* json)
{
    return QJsonDocument::fromJson(json).object();
}

// The seeded account of seed.json.
QJsonObject seededAccount()
{
    return parse(R"({"id": "7d1c2a3b-0000-4000-8000-000000000000", "name": "Sam Rivera",
        "email": "sam@example.com", "photo_url": null, "speaking_lang": "en", "ui_lang": "en", "gender": "f",
        "voice": null, "job_title": null, "onboarded": true, "linkedin_linked": false, "keep_transcripts": true,
        "time_zone": "Europe/Berlin", "nick": "sam"})");
}

// Someone who signed in for the first time and has not set up yet.
QJsonObject newcomerAccount()
{
    return parse(R"({"id": "7d1c2a3b-0000-4000-8000-0000000000aa", "name": "",
        "email": "new@example.com", "photo_url": null, "speaking_lang": null, "ui_lang": "en", "gender": null,
        "voice": null, "job_title": null, "onboarded": false, "linkedin_linked": false, "keep_transcripts": true,
        "time_zone": null, "nick": null})");
}

struct Accounts
{
    QJsonObject current = seededAccount();
    QJsonObject newcomer = newcomerAccount();
    bool newcomerSignedIn = false;

    QJsonObject& me() { return newcomerSignedIn ? newcomer : current; }

    QJsonArray identities()
    {
        QJsonArray list;
        if (newcomerSignedIn) {
            list.append(QJsonObject { { u"provider"_s, u"google"_s }, { u"email"_s, u"new@example.com"_s } });
        } else {
            list.append(QJsonObject { { u"provider"_s, u"apple"_s }, { u"email"_s, u"sam@privaterelay.example"_s },
                { u"linked_at"_s, u"2025-11-02T10:00:00Z"_s } });
            list.append(QJsonObject { { u"provider"_s, u"google"_s }, { u"email"_s, u"sam@example.com"_s },
                { u"linked_at"_s, u"2025-11-03T09:00:00Z"_s } });
        }
        if (me().value(u"linkedin_linked"_s).toBool())
            list.append(QJsonObject { { u"provider"_s, u"linkedin"_s }, { u"email"_s, me().value(u"email"_s) } });
        return list;
    }
};

Answer json(const QJsonValue& value)
{
    const QJsonDocument document = value.isArray() ? QJsonDocument(value.toArray()) : QJsonDocument(value.toObject());
    return Answer::json(document.toJson(QJsonDocument::Compact));
}

} // namespace

KIRUN_STANDIN_FEATURE(SetupAndSettings)
{
    auto accounts = std::make_shared<Accounts>();
    // Who signs in: the stand-in's provider pages offer the seeded account or
    // a newcomer; the testers' sign-in is the seeded account.
    QObject::connect(&server, &kirun::standin::StandIn::requestRecorded, &server, [accounts](const RecordedRequest& r) {
        if (r.path == "/dev/login" || r.query.contains("who=seeded"))
            accounts->newcomerSignedIn = false;
        else if (r.query.contains("who=new"))
            accounts->newcomerSignedIn = true;
    });
    server.replaceWithHandler("GET", "/me", [accounts](const RecordedRequest&) { return json(accounts->me()); });
    // The sign-ins answer with the account as kept here, as the service does.
    server.setProperty("seededAccount", accounts->current);
    server.replaceWithHandler("PATCH", "/me", [accounts, &server](const RecordedRequest& r) {
        const QJsonObject changes = r.json().object();
        QJsonObject& me = accounts->me();
        for (auto it = changes.begin(); it != changes.end(); ++it)
            me.insert(it.key(), it.value());
        server.setProperty("seededAccount", accounts->current);
        // Set up once a name, a spoken language and a voice gender are known.
        if (!me.value(u"name"_s).toString().trimmed().isEmpty() && me.value(u"speaking_lang"_s).isString()
            && me.value(u"gender"_s).isString())
            me.insert(u"onboarded"_s, true);
        return json(me);
    });
    server.replaceWithHandler("GET", "/me/identities", [accounts](const RecordedRequest&) {
        return json(QJsonObject { { u"identities"_s, accounts->identities() } });
    });
    server.replaceWithHandler("POST", "/me/linkedin", [accounts, &server](const RecordedRequest& r) {
        const QJsonObject body = r.json().object();
        if (body.value(u"code"_s).toString().isEmpty())
            return Answer::error(422, u"code is missing"_s);
        accounts->me().insert(u"linkedin_linked"_s, true);
        server.setProperty("seededAccount", accounts->current);
        return json(QJsonObject { { u"user"_s, accounts->me() } });
    });
}
