// A call that really connects on a local run: every room's join answers
// with the loopback room server (tests/roomserver) and a token it accepts,
// and brings in the seeded person the call is with as the stand-in partner.
// The signed-in member is the seeded Sam Rivera (English); a guest joins
// with what the guest form sent.
#include "RoomJoin.h"

#include "StandIn.h"

#include <QCryptographicHash>
#include <QDateTime>
#include <QJsonDocument>
#include <QMessageAuthenticationCode>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QRegularExpression>
#include <QUrlQuery>

using namespace Qt::StringLiterals;

namespace kirun::standin::RoomJoin {

namespace {

// Read from the environment at each call, with an empty variable counting as unset. It becomes the
// "iss" claim, by which the room server finds the secret to check a token with, so both sides need
// the same pair.
QByteArray fixtureKey()
{
    const QByteArray chosen = qgetenv("KIRUN_ROOM_API_KEY");
    return chosen.isEmpty() ? QByteArrayLiteral("kirun-standin") : chosen;
}

QByteArray fixtureSecret()
{
    const QByteArray chosen = qgetenv("KIRUN_ROOM_API_SECRET");
    return chosen.isEmpty() ? QByteArrayLiteral("kirun-standin-room-secret-for-tests-only") : chosen;
}

// A JWT part uses "-" and "_" for "+" and "/" and drops the padding: the single byte "a" becomes
// "YQ", not "YQ==".
QByteArray base64url(const QByteArray& bytes)
{
    return bytes.toBase64(QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals);
}

// Builds header.payload.signature. The signature covers the encoded text of the first two parts,
// so the claims are serialized once and that same text is both signed and sent.
QString signedToken(const QJsonObject& claims)
{
    const QByteArray header = base64url(R"({"alg":"HS256","typ":"JWT"})");
    const QByteArray payload = base64url(QJsonDocument(claims).toJson(QJsonDocument::Compact));
    const QByteArray signingInput = header + '.' + payload;
    // The hash is the raw 32 bytes, not hex, as the token needs; encoded they take 43 characters.
    const QByteArray signature
        = QMessageAuthenticationCode::hash(signingInput, fixtureSecret(), QCryptographicHash::Sha256);
    return QString::fromLatin1(signingInput + '.' + base64url(signature));
}

// The seeded people a call can be with, by room.
struct Person
{
    QString identity;
    QString name;
    QString lang;
    QString gender;
    // Empty for a person without an account, as with Anna; joinAnswer then leaves "user" out of
    // the partner claim.
    QString user;
};

const Person lea { u"lea-martin"_s, u"Lea Martin"_s, u"fr"_s, u"f"_s, u"7d1c2a3b-1111-4000-8000-000000000001"_s };
const Person kenji { u"kenji-sato"_s, u"Kenji Sato"_s, u"ja"_s, u"m"_s, u"7d1c2a3b-1111-4000-8000-000000000002"_s };
const Person anna { u"guest-anna"_s, u"Guest Anna"_s, u"de"_s, u"f"_s, {} };

// The prefix of the room code chooses: "kenji-planned" gives Kenji, "anna-later" gives Anna, and
// any code without a rule, such as "meetnaw234", gives Lea. The reference stays valid because the
// people are constants of the whole run.
const Person& partnerIn(const QString& room)
{
    if (room.startsWith("kenji"_L1) || room == "guestpwd23"_L1)
        return kenji;
    if (room.startsWith("anna"_L1))
        return anna;
    return lea;
}

// Rooms a signed-in member was invited to; every other room is the member's own.
bool invited(const QString& room)
{
    return room == "meetnaw234"_L1;
}

// A body that does not parse, or is no object, gives an empty object, which a guest's join then
// answers with 422 for the missing name and language.
QJsonObject json(const QByteArray& body)
{
    return QJsonDocument::fromJson(body).object();
}

// Fills a Grant for the caller, puts the partner to bring in into its extra claims, and has
// token() sign it. The identity and role are repeated beside the token so that the app need not
// decode it.
Answer joinAnswer(const RecordedRequest& request, const QString& room)
{
    // Only the presence of the header counts: with any value in it the caller joins as Sam,
    // without it as a guest.
    const bool guest = request.header("Authorization").isEmpty();
    const Person& partner = partnerIn(room);
    Grant grant;
    grant.room = room;
    QString gender;
    if (guest) {
        const QJsonObject form = json(request.body);
        const QString name = form.value(u"name"_s).toString().trimmed();
        const QString lang = form.value(u"lang"_s).toString();
        if (name.isEmpty() || lang.isEmpty())
            return Answer::error(422, u"name_and_lang_required"_s);
        // The time in milliseconds, in base 36 to keep it short, gives guests who join at
        // different moments different identities. A room holds one participant per identity, so a
        // fixed one would make a second guest push out the first.
        grant.identity = u"guest-"_s + QString::fromLatin1(QByteArray::number(QDateTime::currentMSecsSinceEpoch(), 36));
        grant.name = name;
        grant.metadata = { { u"lang"_s, lang }, { u"keep"_s, form.value(u"keep"_s).toBool() } };
        // The default applies when the form has no "gender" or one that is not a string; an empty
        // string is kept as sent.
        gender = form.value(u"gender"_s).toString(u"f"_s);
    } else {
        grant.identity = u"sam-rivera"_s;
        grant.name = u"Sam Rivera"_s;
        grant.metadata
            = { { u"lang"_s, u"en"_s }, { u"user"_s, u"7d1c2a3b-0000-4000-8000-000000000000"_s }, { u"keep"_s, true } };
        gender = u"f"_s;
    }
    QJsonObject wanted { { u"identity"_s, partner.identity }, { u"name"_s, partner.name }, { u"lang"_s, partner.lang },
        { u"gender"_s, partner.gender }, { u"keep"_s, true } };
    if (!partner.user.isEmpty())
        wanted.insert(u"user"_s, partner.user);
    grant.extra = { { u"kirun"_s, QJsonObject { { u"partner"_s, wanted }, { u"gender"_s, gender } } } };
    const QString role = guest ? u"guest"_s : (invited(room) ? u"member"_s : u"host"_s);
    const QJsonObject answer { { u"url"_s, roomServerUrl().toString() }, { u"token"_s, token(grant) },
        { u"identity"_s, grant.identity }, { u"role"_s, role } };
    return Answer::json(QJsonDocument(answer).toJson(QJsonDocument::Compact));
}

// The service's end of a room: the room server tells everyone and closes it.
void endRoom(const QString& room)
{
    // Made at the first call and kept for the run, because a manager that went away with this
    // function would take the unfinished request with it.
    static QNetworkAccessManager* network = new QNetworkAccessManager;
    QUrl address = roomServerUrl();
    address.setScheme(address.scheme() == "wss"_L1 ? u"https"_s : u"http"_s);
    address.setPath(u"/twirp/livekit.RoomService/DeleteRoom"_s);
    QNetworkRequest request(address);
    request.setHeader(QNetworkRequest::ContentTypeHeader, u"application/json"_s);
    request.setRawHeader("Authorization", "Bearer " + adminToken().toLatin1());
    QNetworkReply* reply
        = network->post(request, QJsonDocument(QJsonObject { { u"room"_s, room } }).toJson(QJsonDocument::Compact));
    // Nobody waits for the result, and a failure goes unreported. The reply belongs to the caller
    // of post(), so it deletes itself once finished.
    QObject::connect(reply, &QNetworkReply::finished, reply, &QObject::deleteLater);
}

} // namespace

QUrl roomServerUrl()
{
    const QString chosen = qEnvironmentVariable("KIRUN_ROOM_URL");
    return QUrl(chosen.isEmpty() ? u"ws://127.0.0.1:7880"_s : chosen);
}

QString token(const Grant& grant)
{
    const qint64 now = QDateTime::currentSecsSinceEpoch();
    // Starts from the extra claims, so the ones inserted below win where a name occurs in both.
    QJsonObject claims = grant.extra;
    claims.insert(u"iss"_s, QString::fromLatin1(fixtureKey()));
    claims.insert(u"sub"_s, grant.identity);
    claims.insert(u"name"_s, grant.name);
    // Backdated by a minute so that a room server whose clock runs slightly behind still accepts a
    // fresh token.
    claims.insert(u"nbf"_s, now - 60);
    claims.insert(u"exp"_s, now + grant.validSeconds);
    // The claim is a string that holds JSON, not a nested object, because LiveKit passes metadata
    // on as plain text.
    if (!grant.metadata.isEmpty())
        claims.insert(u"metadata"_s, QString::fromUtf8(QJsonDocument(grant.metadata).toJson(QJsonDocument::Compact)));
    QJsonObject video { { u"room"_s, grant.room }, { u"canPublish"_s, true }, { u"canSubscribe"_s, true },
        { u"canPublishData"_s, true } };
    if (grant.roomJoin)
        video.insert(u"roomJoin"_s, true);
    claims.insert(u"video"_s, video);
    return signedToken(claims);
}

// Valid for ten minutes, which is enough as endRoom signs a new one for each request. It names no
// room, and deleting one rests on the roomCreate grant.
QString adminToken()
{
    const qint64 now = QDateTime::currentSecsSinceEpoch();
    return signedToken({ { u"iss"_s, QString::fromLatin1(fixtureKey()) }, { u"sub"_s, u"kirun-service"_s },
        { u"nbf"_s, now - 60 }, { u"exp"_s, now + 600 },
        { u"video"_s, QJsonObject { { u"roomAdmin"_s, true }, { u"roomCreate"_s, true } } } });
}

void install(StandIn& server)
{
    // Static because the handler runs long after install() has returned, and a static needs no
    // capture. The code may have 1 to 64 characters, and any action but join or end gets 404.
    static const QRegularExpression route(u"^/rooms/([A-Za-z0-9_-]{1,64})/(join|end)$"_s);
    const auto handler = [](const RecordedRequest& request) {
        const QRegularExpressionMatch match = route.match(QString::fromUtf8(request.path));
        if (!match.hasMatch())
            return Answer::error(404, u"Not Found"_s);
        const QString room = match.captured(1);
        if (match.captured(2) == "end"_L1) {
            // Only starts the request: the app gets its empty object before the room server has
            // closed the room.
            endRoom(room);
            return Answer::json("{}");
        }
        return joinAnswer(request, room);
    };
    server.setHandler("POST", "/rooms/*", handler);
    // The rooms the seeds answer with a fixed address where nothing listens
    // (their answers stay in the seeds as the shape of the service's).
    for (const char* room : { "standin-room", "hstmeet234", "meetnaw234", "guestnaw23", "kenji-planned", "lea-soon",
             "kenji-tomorrow", "anna-later", "omar-invites", "open-link" }) {
        // Exact paths such as "/rooms/standin-room/join" are replaced one by one, since the
        // wildcard above does not displace a seeded answer. A newly seeded room needs its code in
        // this list to connect.
        const QByteArray path = QByteArray("/rooms/") + room;
        server.replaceWithHandler("POST", path + "/join", handler);
        server.replaceWithHandler("POST", path + "/end", handler);
    }
}

} // namespace kirun::standin::RoomJoin
