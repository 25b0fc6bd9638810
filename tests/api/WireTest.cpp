// A handful of built requests sent through AuthSession to the stand-in
// service: what arrives on the wire is exactly what the builders made, and
// the answers read back into the records.
#include "KirunKit/api/Endpoints.h"
#include "KirunKit/client/AuthSession.h"
#include "KirunKit/client/TokenStore.h"
#include "StandIn.h"
#include "Wait.h"

#include <QUrl>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace kirun;
using kirun::test::run;
namespace E = kirun::Endpoints;

namespace {

// Each test gets its own service, token store and session. A test scripts an answer, sends a built
// request through the session and then reads the recorded request with last(), which needs at
// least one request to have arrived.
class Wire : public testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(server.start());
        // The tokens go into the store before the session exists, so requests that need an account
        // carry "Bearer tok-1".
        run(store->save(TokenPair { u"tok-1"_s, u"ref-1"_s, 3600 }));
        session = std::make_unique<AuthSession>(server.baseUrl(), store);
    }

    const standin::RecordedRequest& last() const { return server.requests().back(); }

    // The query's values as the service reads them, in order.
    static QList<std::pair<QString, QString>> queryItems(const QByteArray& raw)
    {
        // Splitting comes before decoding, so an escaped & or = inside a value cannot be taken for
        // a separator. A plus sign is left as it is by fromPercentEncoding, so this helper cannot
        // tell a raw plus from an escaped one.
        QList<std::pair<QString, QString>> items;
        for (const QByteArray& part : raw.split('&')) {
            const qsizetype eq = part.indexOf('=');
            items.append({ QUrl::fromPercentEncoding(part.left(eq)), QUrl::fromPercentEncoding(part.mid(eq + 1)) });
        }
        return items;
    }

    // Members go in reverse order, so the session ends before the store and the service it talks
    // to.
    standin::StandIn server;
    std::shared_ptr<MemoryTokenStore> store = std::make_shared<MemoryTokenStore>();
    std::unique_ptr<AuthSession> session;
};

TEST_F(Wire, QueriesKeepTheirOrderAndEveryPlusIsEscaped)
{
    server.answer("GET", "/calls", standin::Answer::json(R"({"items":[{"id":"1","room_id":"r","role":"host",
        "started_at":"2024-05-01 10:00:00","duration_seconds":61,"status":"live"}],"next":"2024+next"})"));
    const auto page = run(session->send(E::calls(20, u"2024-05-01T10:00:00+02:00"_s)));
    ASSERT_EQ(page.items.size(), 1);
    // The record's helpers are checked on read values: status "live" makes isLive true, and 61
    // seconds become one minute and one second, "01:01".
    EXPECT_TRUE(page.items[0].isLive());
    EXPECT_EQ(page.items[0].durationText(), u"01:01"_s);
    EXPECT_EQ(page.next, u"2024+next"_s);

    EXPECT_EQ(last().method, "GET");
    EXPECT_EQ(last().path, "/calls");
    // Checked on the raw bytes because many services read a plus in a query as a space, which
    // would turn the +02:00 offset into " 02:00".
    EXPECT_FALSE(last().query.contains('+')) << last().query.constData();
    EXPECT_TRUE(last().query.contains("%2B02")) << last().query.constData();
    EXPECT_EQ(queryItems(last().query),
        (QList<std::pair<QString, QString>> {
            { u"limit"_s, u"20"_s }, { u"before"_s, u"2024-05-01T10:00:00+02:00"_s } }));
    EXPECT_EQ(last().header("Authorization"), "Bearer tok-1");
    EXPECT_FALSE(last().hasHeader("Content-Type")) << "no body, no content type";
    EXPECT_TRUE(last().body.isEmpty());

    server.answer("GET", "/people/find", standin::Answer::json(R"({"id":"U1","nick":"a+b","name":"A"})"));
    // The nick holds the characters that would break a query if sent raw: plus, space, the two
    // separators, a non-ASCII letter and the fragment sign. It must come back as one single item.
    const QString nick = u"a+b c&d=\u00e9#"_s;
    EXPECT_EQ(run(session->send(E::findPerson(nick))).person().nick, u"a+b"_s);
    EXPECT_EQ(queryItems(last().query), (QList<std::pair<QString, QString>> { { u"nick"_s, nick } }));
}

TEST_F(Wire, BodiesAndHeadersArriveExactlyAsBuilt)
{
    // The pattern answers both joins below. The member "extra" is not part of the record and must
    // not stop the answer from being read.
    server.answer("POST", "/rooms/*", standin::Answer::json(R"({"url":"wss://m","token":"t","identity":"me",
        "role":"host","extra":1})"));

    // A member join with a hostile room code: the code stays one segment.
    const auto member = E::joinRoom(u"ab/../c?d#e"_s, u"a1"_s, u""_s);
    const JoinResponse joined = run(session->send(member));
    EXPECT_TRUE(joined.isHost());
    EXPECT_EQ(last().path, "/rooms/ab%2F..%2Fc%3Fd%23e/join");
    EXPECT_TRUE(last().query.isEmpty());
    EXPECT_EQ(last().body, *member.body);
    EXPECT_EQ(last().header("Content-Type"), "application/json");
    EXPECT_EQ(last().header("Authorization"), "Bearer tok-1");

    // A guest join goes without a token although one is stored.
    const auto guest = E::joinRoomAsGuest(u"abc"_s, u"a1"_s, { u"Lea"_s, u"fr"_s, {}, {}, {}, true });
    run(session->send(guest));
    EXPECT_EQ(last().path, "/rooms/abc/join");
    EXPECT_FALSE(last().hasHeader("Authorization"));
    EXPECT_EQ(last().body, *guest.body);

    // The export file and the picture go out byte for byte with their own types.
    const QByteArray archive("PK\x03\x04\x00\xff\r\n", 8);
    server.answer("POST", "/linkedin/contacts", standin::Answer::json(R"({"added":1,"updated":0,"kept":0,"total":1})"));
    EXPECT_EQ(run(session->send(E::importLinkedInContacts(archive))).total, 1);
    EXPECT_EQ(last().body, archive);
    EXPECT_EQ(last().header("Content-Type"), "application/octet-stream");

    // The length is given because the data holds a zero byte, at which a plain C string would end;
    // the 12 bytes are four, then two, then the four letters, then two.
    const QByteArray jpeg("\xff\xd8\xff\xe0\x00\x10JFIF\xff\xd9", 12);
    const auto logo = E::uploadPageLogo(u"P1"_s, jpeg);
    server.answer("POST", "/me/pages/P1/logo", standin::Answer::json(R"({"logo_url":"https://p/l.jpg"})"));
    EXPECT_EQ(run(session->send(logo)).logoUrl, u"https://p/l.jpg"_s);
    EXPECT_EQ(last().body, *logo.body);
    EXPECT_EQ(QString::fromLatin1(last().header("Content-Type")), logo.contentType);

    // A post without a body carries no content type; the acknowledgement is read strictly.
    server.answer("POST", "/people/U%201/block", standin::Answer::json(R"({"ok":true})"));
    // The space in the id reaches the service as %20, which is why the scripted path above is
    // spelled that way.
    EXPECT_EQ(run(session->send(E::blockPerson(u"U 1"_s))).value(u"ok"_s), true);
    EXPECT_FALSE(last().hasHeader("Content-Type"));
    EXPECT_TRUE(last().body.isEmpty());
    server.answer("POST", "/people/U1/report", standin::Answer::json(R"({"ok":true,"note":"thanks"})"));
    // Caught by hand rather than with EXPECT_THROW, because the error's fields matter: an answer
    // that cannot be read counts as an http error and keeps the status it came with, here 200.
    try {
        run(session->send(E::reportPerson(u"U1"_s, u"spam"_s)));
        ADD_FAILURE() << "an acknowledgement with a text member must not read";
    } catch (const APIError& error) {
        EXPECT_EQ(error.kind(), APIError::Kind::http);
        EXPECT_EQ(error.status(), 200);
        EXPECT_TRUE(error.message().startsWith(u"Unexpected response: "_s));
    }
}

} // namespace
