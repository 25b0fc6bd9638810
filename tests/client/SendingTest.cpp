// One exchange on the wire: address, headers, answers and failures.
#include "SessionFixture.h"
#include "Unreachable.h"

#include <QProcess>

namespace {

using namespace kirun;
using namespace kirun::test;
using namespace Qt::StringLiterals;

using Sending = SessionTest;

// Headers Qt's HTTP client adds to every request by itself.
const QSet<QByteArray> transportHeaders { "host", "connection", "accept-encoding", "accept-language", "user-agent",
    "content-length" };

// Collects the lower-cased names of a recorded request's headers, leaving out those in
// transportHeaders. HTTP header names ignore case, so "Content-Type" and "content-type" count as
// one. The result is a set: a header sent twice shows once, and values have to be checked
// separately.
QSet<QByteArray> ownHeaders(const standin::RecordedRequest& request)
{
    QSet<QByteArray> names;
    for (const auto& [name, value] : request.headers) {
        if (!transportHeaders.contains(name.toLower()))
            names.insert(name.toLower());
    }
    return names;
}

TEST_F(Sending, ExactlyTwoHeadersOfOurOwn)
{
    // With a pair stored, the third request has a token it could send, so its missing
    // Authorization header comes from the request's own flag.
    storePair(oldPair);
    server.answer("GET", "/me", standin::Answer::json(userJson()));
    server.answer("POST", "/notes", standin::Answer::json("{}"));
    server.answer("POST", "/open", standin::Answer::json("{}"));

    // The body is set but holds no bytes, unlike the request from get(), which leaves the body
    // unset.
    const APIRequest<Empty> emptyBody { .method = "POST", .path = u"/notes"_s, .body = QByteArray() };
    const APIRequest<Empty> unauthorized {
        .method = "POST", .path = u"/open"_s, .body = "{}", .authorized = false, .contentType = u"audio/mp4"_s
    };
    run(session->send(get<Empty>("/me")));
    run(session->send(emptyBody));
    run(session->send(unauthorized));

    const auto& requests = server.requests();
    // An assertion rather than an expectation, because the indexing below would run past the end
    // if a request were missing.
    ASSERT_EQ(requests.size(), 3u);
    // No body: no Content-Type, although the request names one.
    EXPECT_EQ(ownHeaders(requests[0]), QSet<QByteArray> { "authorization" });
    EXPECT_EQ(requests[0].header("Authorization"), "Bearer old-access");
    // An empty body is still a body.
    EXPECT_EQ(ownHeaders(requests[1]), (QSet<QByteArray> { "authorization", "content-type" }));
    EXPECT_EQ(requests[1].header("Content-Type"), "application/json");
    // Unauthorized: never a token, even with one stored.
    EXPECT_EQ(ownHeaders(requests[2]), QSet<QByteArray> { "content-type" });
    EXPECT_EQ(requests[2].header("Content-Type"), "audio/mp4");
    EXPECT_EQ(requests[2].body, "{}");
}

TEST_F(Sending, PathsAreJoinedAndEncoded)
{
    struct Case
    {
        const char* base;
        const char* path;
        const char* wire;
    };
    // Joining must give one slash whether or not the base ends in one: "/api/" and "/me" make
    // "/api/me". A lone "%" is escaped to "%25", while an existing escape such as "%2F" stays as
    // it is and does not become "%252F". "?" and "#" in a path are data, so they are escaped and
    // start neither a query nor a fragment.
    const std::vector<Case> cases = {
        { "", "/me", "/me" },
        { "/api", "/me", "/api/me" },
        { "/api/", "/me", "/api/me" },
        { "", "/a b?c#d", "/a%20b%3Fc%23d" },
        { "", "/100%", "/100%25" },
        { "", "/rooms/a%2Fb/join", "/rooms/a%2Fb/join" }, // an id already made one segment
        { "", "/people/\u00e9", "/people/%C3%A9" },
    };
    server.answer("GET", "/*", standin::Answer::noContent());
    for (const Case& c : cases) {
        QUrl base = server.baseUrl();
        base.setPath(QString::fromUtf8(c.base));
        AuthSession s(base, store);
        // Each session lives for one case, and the request is unauthorized with no token passed,
        // so the address is all that varies.
        run(s.perform(get<Empty>(c.path, false), std::nullopt));
        EXPECT_EQ(server.requests().back().path, QByteArray(c.wire)) << c.base << " + " << c.path;
    }
}

TEST_F(Sending, QueryKeepsOrderAndSendsPlusEncoded)
{
    const QList<QueryItem> items = {
        { u"before"_s, u"2024-05-01T10:00:00+02:00"_s },
        { u"flag"_s, std::nullopt },
        { u"q"_s, u"a&b=c #%"_s },
        { u"name"_s, u"\u00e9\U0001F600"_s },
    };
    server.answer("GET", "/calls", standin::Answer::noContent());
    const APIRequest<Empty> calls { .method = "GET", .path = u"/calls"_s, .query = items };
    run(session->perform(calls, std::nullopt));
    const QByteArray query = server.requests().back().query;
    // A bare "+" is read as a blank by form decoders, so the offset's "+" goes out as "%2B", while
    // ":" may stay. An item without a value is its bare name, "flag", with no "=". Text is escaped
    // byte by byte in UTF-8, so the one accented letter becomes "%C3%A9".
    EXPECT_EQ(query, "before=2024-05-01T10:00:00%2B02:00&flag&q=a%26b%3Dc%20%23%25&name=%C3%A9%F0%9F%98%80");

    // An independent reader of the address gets every value back intact.
    QProcess node;
    node.start(u"node"_s,
        { QString::fromUtf8(KIRUN_TEST_SOURCE_DIR) + u"/tests/client/query-values.mjs"_s,
            u"http://h/calls?"_s + QString::fromLatin1(query) });
    // The wait also fails when the program could not be started at all, for instance where node is
    // not installed.
    ASSERT_TRUE(node.waitForFinished(30000)) << "node did not run";
    const QJsonArray pairs = QJsonDocument::fromJson(node.readAllStandardOutput()).array();
    ASSERT_EQ(pairs.size(), items.size()) << node.readAllStandardError().constData();
    for (qsizetype i = 0; i < items.size(); ++i) {
        EXPECT_EQ(pairs[i].toArray()[0].toString(), items[i].name);
        // A reader of the address cannot tell a missing value from an empty one, so "flag" is
        // expected back as an empty string.
        EXPECT_EQ(pairs[i].toArray()[1].toString(), items[i].value.value_or(QString()));
    }
}

TEST_F(Sending, AnswerTypesDecideHowTheBodyIsRead)
{
    server.answer("GET", "/empty", standin::Answer::noContent());
    // The length is given because the data begins with a zero byte; without it the array would end
    // there and be empty. The six bytes are 0x00, 0xff, a blank and "raw".
    server.answer("GET", "/bytes", standin::Answer { 200, QByteArray("\x00\xff raw", 6), {}, false });
    server.answer("GET", "/nothing", standin::Answer { 200, {}, {}, false });
    server.answer("GET", "/null", standin::Answer::json("null"));
    server.answer("GET", "/flags", standin::Answer::json(R"({"ok":"yes"})"));

    EXPECT_NO_THROW(run(session->perform(get<Empty>("/empty"), std::nullopt)));
    EXPECT_EQ(run(session->perform(get<RawBytes>("/bytes"), std::nullopt)).data, QByteArray("\x00\xff raw", 6));
    EXPECT_EQ(run(session->perform(get<RawBytes>("/nothing"), std::nullopt)).data, QByteArray());
    EXPECT_EQ(run(session->perform(get<std::optional<User>>("/null"), std::nullopt)), std::nullopt);

    // Two ways for an answer to be unreadable despite a success status: no body where a User is
    // required, and the text "yes" where a bool is required. Both requests run while the list is
    // built, before the first check.
    for (const auto& error : { errorOf(session->perform(get<User>("/empty"), std::nullopt)),
             errorOf(session->perform(get<QMap<QString, bool>>("/flags"), std::nullopt)) }) {
        ASSERT_TRUE(error.has_value());
        EXPECT_EQ(error->kind(), APIError::Kind::http);
        EXPECT_TRUE(error->message().startsWith(u"Unexpected response: "_s)) << error->what();
    }
    // The error keeps the status that came with the unreadable answer.
    EXPECT_EQ(errorOf(session->perform(get<User>("/empty"), std::nullopt))->status(), 204);
}

TEST_F(Sending, RefusedAnswersBecomeTheirError)
{
    server.answer("GET", "/gone", standin::Answer::error(404, u"Room gone"_s));
    server.answer("GET", "/rooms/x", standin::Answer::error(401, u"no"_s));
    // A refresh token is at hand, so the absence of a renewal below is not for want of one.
    storePair(oldPair);
    EXPECT_EQ(errorOf(session->send(get<Empty>("/gone"))), APIError::notFound(u"Room gone"_s));
    // 401 to an unauthorized request: raised at once, no renewal.
    EXPECT_EQ(errorOf(session->send(get<Empty>("/rooms/x", false))), APIError::http(401, u"no"_s));
    EXPECT_EQ(server.count("POST", "/auth/refresh"), 0);
    EXPECT_EQ(storedPair(), oldPair);
}

TEST_F(Sending, TransportFailureIsNetworkWithTheSystemText)
{
    AuthSession unreachable(kirun::test::withClosedPort(server.baseUrl()), store);
    const auto error = errorOf(unreachable.perform(get<Empty>("/me"), std::nullopt));
    ASSERT_TRUE(error.has_value());
    EXPECT_EQ(error->kind(), APIError::Kind::network);
    // The wording comes from the system and can differ between machines, so only its presence is
    // checked; the text for the user is fixed.
    EXPECT_FALSE(error->message().isEmpty());
    EXPECT_EQ(error->userMessage(), u"No connection. Check the internet and try again."_s);
}

TEST_F(Sending, EachRequestHasItsOwnTimeLimit)
{
    // The answer is held back until releaseAll(), which leaves the time limit as what ends the
    // request.
    server.answer("GET", "/slow", standin::Answer::noContent().hold());
    APIRequest<Empty> quick = get<Empty>("/slow", false);
    quick.timeout = 0.2;
    const auto error = errorOf(session->perform(quick, std::nullopt));
    ASSERT_TRUE(error.has_value());
    EXPECT_EQ(error->kind(), APIError::Kind::network);
    EXPECT_EQ(error->message(), u"The request timed out."_s);
    server.releaseAll();
}

TEST_F(Sending, AGivenUpRequestIsCancelledNotANetworkFailure)
{
    server.answer("GET", "/slow", standin::Answer::noContent().hold());
    auto owner = std::make_unique<QObject>();
    const auto outcome = std::make_shared<Outcome>();
    auto task = sendInBackground(session.get(), get<Empty>("/slow", false), owner.get(), outcome);
    // The request must have reached the service before its owner goes, so that it is given up in
    // flight and not before it was sent.
    ASSERT_TRUE(waitUntil([&] { return server.heldCount() == 1; }));
    // The owner was passed to send() as the context; destroying it ends the request with the
    // cancelled error.
    owner.reset();
    ASSERT_TRUE(waitUntil([&] { return outcome->done; }));
    EXPECT_EQ(outcome->error, APIError::cancelled());
    EXPECT_TRUE(outcome->error->userMessage().isEmpty());
    server.releaseAll();
}

standin::Answer redirectTo(const QString& location)
{
    return standin::Answer { 302, {}, { { "Location", location.toUtf8() } }, false };
}

TEST_F(Sending, RedirectsAreFollowedOnlyWithinTheServicesOrigin)
{
    storePair(oldPair);
    standin::StandIn elsewhere;
    ASSERT_TRUE(elsewhere.start());
    elsewhere.answer("GET", "/*", standin::Answer::noContent());
    server.answer("GET", "/landing", standin::Answer::noContent());

    // Within the origin the redirect is followed, token and all.
    server.answer("GET", "/moved", redirectTo(u"/landing"_s));
    EXPECT_NO_THROW(run(session->send(get<Empty>("/moved"))));
    // The count by token shows that the Authorization header went along to the new address, not
    // just that the address was fetched.
    EXPECT_EQ(countWithToken("/landing", oldPair.accessToken), 1);

    // Another port, another host name for the same machine: never followed,
    // with or without a token.
    const QUrl otherPort = elsewhere.baseUrl().resolved(QUrl(u"/landing"_s));
    QUrl otherHost = server.baseUrl().resolved(QUrl(u"/landing"_s));
    otherHost.setHost(u"localhost"_s);
    for (const QUrl& target : { otherPort, otherHost }) {
        SCOPED_TRACE(target.toString().toStdString());
        // Drops the "/landing" request of the first part and those of the previous target, so the
        // zero counts below speak for this target alone.
        server.clearRequests();
        server.answer("GET", "/away", redirectTo(target.toString()));
        for (bool authorized : { true, false }) {
            const auto error = errorOf(session->send(get<Empty>("/away", authorized)));
            ASSERT_TRUE(error.has_value());
            // A redirect that is not followed comes back as an error with its own status.
            EXPECT_EQ(error->status(), 302) << error->what();
        }
        // A followed redirect to the other host name would arrive at this same server, one to the
        // other port at the second; both are checked for each target.
        EXPECT_EQ(server.count("GET", "/landing"), 0);
        EXPECT_TRUE(elsewhere.requests().empty());
    }
}

TEST_F(Sending, AnAddressThatCannotBeFormedFailsAndSendsNothing)
{
    // The bracket of the IPv6 host is never closed, so QUrl holds no valid address.
    AuthSession broken(QUrl(u"http://[::1"_s), store);
    const APIRequest<Empty> clearHistory {
        .method = "DELETE", .path = u"/notes/history"_s, .query = { { u"person"_s, u"p1"_s } }
    };
    const auto error = errorOf(broken.perform(clearHistory, std::nullopt));
    ASSERT_TRUE(error.has_value());
    EXPECT_EQ(error->kind(), APIError::Kind::http);
    // No answer was received, so there is no HTTP status to report, although the kind is still
    // http and not network.
    EXPECT_EQ(error->status(), 0);
    EXPECT_TRUE(server.requests().empty());
}

} // namespace
