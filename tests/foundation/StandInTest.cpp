// The stand-in service speaks real HTTP and WebSocket on one loopback port.
#include "StandIn.h"

#include "Wait.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QWebSocket>

#include <gtest/gtest.h>

#include <memory>

using kirun::standin::Answer;
using kirun::standin::StandIn;
using kirun::test::waitUntil;

namespace {

// Googletest builds a new fixture object for each test, so scripted answers and recorded requests
// do not carry over from one test to the next. The server is declared before the network manager,
// so the client side is destroyed first.
class StandInTest : public ::testing::Test
{
protected:
    // A fatal failure here makes googletest skip the test body, so no test runs against a server
    // that did not start.
    void SetUp() override { ASSERT_TRUE(server.start()); }

    QUrl url(const QString& pathAndQuery) const
    {
        // Strict mode makes a malformed URL invalid, where the tolerant mode would repair it. The
        // encoding written in a test is therefore what the server is asked for.
        return QUrl(server.baseUrl().toString() + pathAndQuery, QUrl::StrictMode);
    }

    std::unique_ptr<QNetworkReply> post(const QString& pathAndQuery, const QByteArray& body)
    {
        QNetworkRequest request(url(pathAndQuery));
        request.setHeader(QNetworkRequest::ContentTypeHeader, QByteArrayLiteral("application/json"));
        // The manager is the reply's parent, but the unique_ptr deletes the reply first, when the
        // test body ends. A deleted child leaves its parent, so nothing is freed twice.
        return std::unique_ptr<QNetworkReply>(network.post(request, body));
    }

    StandIn server;
    QNetworkAccessManager network;
};

TEST_F(StandInTest, RecordsTheRawRequestAndServesTheScriptedAnswer)
{
    // The route is registered in its encoded form. Decoded, %2F would turn the one segment "a%2Fb"
    // into the two segments "a/b", which is another path.
    server.answer("POST", "/notes/a%2Fb", Answer::json(R"({"ok":true})", 201));

    // Decoding would change both query values: 1%2B1 would become 1+1, and %C3%A9 would become one
    // accented letter. The checks below expect the bytes as they were sent.
    auto reply = post(QStringLiteral("/notes/a%2Fb?q=1%2B1&x=%C3%A9"), R"({"text":"hi"})");
    ASSERT_TRUE(waitUntil([&] { return reply->isFinished(); }));

    EXPECT_EQ(reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt(), 201);
    EXPECT_EQ(reply->readAll(), QByteArray(R"({"ok":true})"));
    // This has to be fatal, because front() on an empty container is undefined.
    ASSERT_EQ(server.requests().size(), 1u);
    const auto& recorded = server.requests().front();
    EXPECT_EQ(recorded.method, "POST");
    EXPECT_EQ(recorded.path, "/notes/a%2Fb");
    EXPECT_EQ(recorded.query, "q=1%2B1&x=%C3%A9");
    EXPECT_EQ(recorded.body, R"({"text":"hi"})");
    EXPECT_EQ(recorded.header("content-type"), "application/json");
}

TEST_F(StandInTest, UnknownRoutesAnswer404WithDetail)
{
    std::unique_ptr<QNetworkReply> reply(network.get(QNetworkRequest(url(QStringLiteral("/nowhere")))));
    ASSERT_TRUE(waitUntil([&] { return reply->isFinished(); }));
    EXPECT_EQ(reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt(), 404);
    EXPECT_EQ(reply->readAll(), QByteArray(R"({"detail":"Not Found"})"));
}

TEST_F(StandInTest, OneShotAnswersComeFirstThenTheStandingOne)
{
    // The first request uses up the one-shot answer, so the three rounds give 401, 200 and 200.
    server.answerOnce("GET", "/me", Answer::error(401, QStringLiteral("expired")));
    server.answer("GET", "/me", Answer::json("{}"));

    QList<int> statuses;
    for (int i = 0; i < 3; ++i) {
        std::unique_ptr<QNetworkReply> reply(network.get(QNetworkRequest(url(QStringLiteral("/me")))));
        ASSERT_TRUE(waitUntil([&] { return reply->isFinished(); }));
        statuses << reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    }
    EXPECT_EQ(statuses, (QList<int> { 401, 200, 200 }));
}

TEST_F(StandInTest, HeldAnswerWaitsUntilReleased)
{
    server.answer("GET", "/slow", Answer::json(R"("late")").hold());

    std::unique_ptr<QNetworkReply> reply(network.get(QNetworkRequest(url(QStringLiteral("/slow")))));
    // The request must have reached the server before the pause means anything. Otherwise an
    // unfinished reply could just be one still on its way.
    ASSERT_TRUE(waitUntil([&] { return server.heldCount() == 1; }));
    kirun::test::spin(std::chrono::milliseconds(100));
    EXPECT_FALSE(reply->isFinished());

    server.releaseAll();
    ASSERT_TRUE(waitUntil([&] { return reply->isFinished(); }));
    EXPECT_EQ(reply->readAll(), QByteArray(R"("late")"));
}

TEST_F(StandInTest, LiveLineCarriesFramesBothWaysOnTheHttpPort)
{
    QWebSocket client;
    QList<QString> received;
    QObject::connect(&client, &QWebSocket::textMessageReceived, [&](const QString& text) { received << text; });
    // Only the scheme and the path change. Host and port stay those of the HTTP base URL, which is
    // what shows that both protocols share one port.
    QUrl live = server.baseUrl();
    live.setScheme(QStringLiteral("ws"));
    live.setPath(QStringLiteral("/live"));
    client.open(live);
    ASSERT_TRUE(waitUntil([&] { return client.state() == QAbstractSocket::ConnectedState; }));
    EXPECT_EQ(server.liveConnectionCount(), 1);

    client.sendTextMessage(QStringLiteral(R"({"token":"abc"})"));
    ASSERT_TRUE(waitUntil([&] { return !server.liveTextReceived().isEmpty(); }));
    EXPECT_EQ(server.liveTextReceived().constFirst(), QStringLiteral(R"({"token":"abc"})"));

    server.sendLiveText(QStringLiteral(R"({"t":"notes"})"));
    ASSERT_TRUE(waitUntil([&] { return !received.isEmpty(); }));
    EXPECT_EQ(received.constFirst(), QStringLiteral(R"({"t":"notes"})"));
}

TEST_F(StandInTest, ServerChosenCloseCodeReachesTheClient)
{
    // The close is tied to the client's first message, so the connection still opens normally
    // first. Codes from 4000 to 4999 are left to applications by the WebSocket standard.
    server.setLiveCloseOnHello(4001);
    QWebSocket client;
    QUrl live = server.baseUrl();
    live.setScheme(QStringLiteral("ws"));
    live.setPath(QStringLiteral("/live"));
    bool closed = false;
    QObject::connect(&client, &QWebSocket::disconnected, [&] { closed = true; });
    client.open(live);
    ASSERT_TRUE(waitUntil([&] { return client.state() == QAbstractSocket::ConnectedState; }));
    client.sendTextMessage(QStringLiteral(R"({"token":"abc"})"));

    ASSERT_TRUE(waitUntil([&] { return closed; }));
    EXPECT_EQ(int(client.closeCode()), 4001);
    // The server may notice the end of the connection later than the client does, so its count is
    // polled, not read once.
    EXPECT_TRUE(waitUntil([&] { return server.liveConnectionCount() == 0; }));
}

} // namespace
