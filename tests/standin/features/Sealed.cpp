// The sealed notes for local runs: the account starts without a notes key
// (the app registers its own and imports its history, which later pulls bring
// back), two browsers are already linked, and one more waits to be approved
// with the link text
//   KIRUN-LINK:UEDPVXV7HV:BEreV9W3HFisY02y0Sln36B/CUPI6IKBOhxs7I7lDb/8gkD4z77Tl4lFx1GJAi7nw6qc2rN7aqjWE/kN23h7Vko=
// or the bare code UEDPVXV7HV (seeds/sealed.json answers its look-up).
#include "Features.h"
#include "SealedNotesService.h"
#include "StandIn.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

using namespace Qt::StringLiterals;

KIRUN_STANDIN_FEATURE(Sealed)
{
    auto* notes = new kirun::standin::SealedNotesService(server);
    const QDateTime now = QDateTime::currentDateTimeUtc();
    notes->addBrowser(u"b-chrome-work"_s, u"Chrome on the work laptop"_s, now.addDays(-9));
    notes->addBrowser(u"b-safari-home"_s, u"Safari at home"_s, now.addDays(-2));

    // The browsers waiting in the seed can be approved here.
    QFile seed(QStringLiteral(KIRUN_STANDIN_SEED_DIR "/seeds/sealed.json"));
    if (!seed.open(QIODevice::ReadOnly))
        return;
    for (const QJsonValue& route : QJsonDocument::fromJson(seed.readAll()).object().value(u"routes"_s).toArray()) {
        const QJsonObject body = route[u"body"_s].toObject();
        if (route[u"method"_s] == u"GET"_s && route[u"path"_s].toString().startsWith(u"/notes/link/"_s))
            notes->addBrowserLink(body[u"public_key"_s].toString(), body[u"label"_s].toString());
    }
}
