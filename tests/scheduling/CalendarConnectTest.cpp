/*
 * Runs the whole calendar sign-in over local HTTP. CalendarConnect takes the client id and scope
 * that a refresh left in BusyCalendar, the authorizer opens an address through the test's browser
 * and waits on its own listener for the redirect, and the server code it obtains is posted to the
 * service. The test server plays both the sign-in pages and the service, so its request list shows
 * how far a run got. A successful run therefore needs offerCalendar() and a queued answer for the
 * post beforehand. The last test checks how the web page's address is derived from the service's.
 */
#include "KirunKit/scheduling/CalendarConnect.h"

#include "Features.h"
#include "KirunKit/scheduling/BusyCalendar.h"
#include "KirunKit/scheduling/GoogleAuthorizer.h"
#include "SchedulingFixture.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QTcpSocket>
#include <QUrlQuery>

using namespace Qt::StringLiterals;

namespace kirun::test {
namespace {

using Failure = CalendarConnect::Failure;

// Runs the connection and hands back how it stopped.
std::optional<Failure> failureOf(QCoro::Task<void>&& task)
{
    // Only the connection's own error becomes a value. An APIError passes through, so the test of
    // a refused code uses errorOf instead.
    try {
        run(std::move(task));
    } catch (const CalendarConnect::Error& error) {
        return error.failure;
    }
    // Nothing was thrown: the connection ran to its end.
    return std::nullopt;
}

// Wires the authorizer to browse(), which acts as the user's browser, and records what was opened
// and how a foreign redirect was answered.
class CalendarConnectTest : public SignedInTest
{
protected:
    void SetUp() override
    {
        SignedInTest::SetUp();
        standin::installFeatures(server); // the stand-in Google
        busy = std::make_unique<BusyCalendar>(*session);
        // Both addresses point at the test server, so no request leaves the machine.
        GoogleEndpoints endpoints;
        endpoints.authorize = server.baseUrl().resolved(QUrl(u"/google/authorize"_s));
        endpoints.token = server.baseUrl().resolved(QUrl(u"/google/token"_s));
        google = std::make_shared<BrowserGoogleAuthorizer>(
            endpoints, [this](const QUrl& url) { return browse(url); }, nullptr, std::chrono::seconds(10));
    }

    // The test's browser: opens the address and follows redirects over
    // HTTP, first knocking at the app's listener with a stranger's state.
    bool browse(const QUrl& url)
    {
        // Recorded before anything else, so an empty list proves that no page was shown.
        opened.append(url);
        const QUrlQuery query(url);
        // The redirect address is itself percent-encoded inside the query; decoding it fully gives
        // a usable URL with the listener's port.
        const QUrl listener(query.queryItemValue(u"redirect_uri"_s, QUrl::FullyDecoded));
        if (idle) // a browser's spare connection, open and silent beside the redirect
            idle->connectToHost(QHostAddress::LocalHost, quint16(listener.port()));
        QUrl stranger = listener;
        // Same listener, but a state the authorizer never issued.
        stranger.setQuery(u"code=evil&state=not-ours"_s);
        QNetworkReply* probe = network.get(QNetworkRequest(stranger));
        // The real page is fetched only after the foreign redirect has been answered. The sign-in
        // can therefore succeed only if the listener keeps waiting after turning one away.
        QObject::connect(probe, &QNetworkReply::finished, probe, [this, probe, url] {
            strangerStatus = probe->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
            probe->deleteLater();
            QNetworkRequest follow(url);
            follow.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::NoLessSafeRedirectPolicy);
            QNetworkReply* page = network.get(follow);
            QObject::connect(page, &QNetworkReply::finished, page, &QObject::deleteLater);
        });
        // Reports the page as opened at once; the requests above finish later, in the event loop
        // that run() keeps going.
        return true;
    }

    // Passing nullptr leaves a key out of the answer, which is how the tests produce a service
    // without a client id or scope.
    void offerCalendar(const char* clientID = "web-client", const char* scope = "cal.read")
    {
        QJsonObject state { { u"available"_s, true }, { u"connected"_s, false } };
        if (clientID)
            state.insert(u"client_id"_s, QString::fromLatin1(clientID));
        if (scope)
            state.insert(u"scope"_s, QString::fromLatin1(scope));
        server.answerOnce("GET", "/me/calendar", standin::Answer::json(QJsonDocument(state).toJson()));
        run(busy->refresh());
    }

    qsizetype codesPosted() const { return server.count("POST", "/me/calendar/google"); }

    QNetworkAccessManager network;
    std::unique_ptr<BusyCalendar> busy;
    std::shared_ptr<BrowserGoogleAuthorizer> google;
    QList<QUrl> opened;
    // Stays 0 until the foreign redirect has been answered.
    int strangerStatus = 0;
    // Null unless a test sets it; browse() opens the silent connection when it exists.
    std::unique_ptr<QTcpSocket> idle;
};

TEST_F(CalendarConnectTest, TheServerCodeIsPostedOnceAndTheCacheEmpties)
{
    offerCalendar();
    const int generation = busy->generation();
    server.answerOnce("POST", "/me/calendar/google", standin::Answer::json(R"({"connected":true})"));
    // The spaces around the client id are trimmed; the query checked below carries "app-client".
    run(CalendarConnect::run(busy.get(), google, u"  app-client  "_s));

    EXPECT_TRUE(busy->connected());
    EXPECT_GT(busy->generation(), generation);
    EXPECT_EQ(codesPosted(), 1);
    EXPECT_EQ(
        server.requests().back().json().object(), QJsonObject({ { u"code"_s, u"server-code-for-web-client"_s } }));
    EXPECT_EQ(strangerStatus, 400); // a redirect with another state was turned away

    ASSERT_EQ(opened.size(), 1);
    const QUrlQuery asked(opened[0]);
    EXPECT_EQ(asked.queryItemValue(u"client_id"_s), u"app-client"_s);
    // Two ids are in play: the app signs in under its own, and the service's goes along as the
    // audience, which is why the code posted is the one for web-client.
    EXPECT_EQ(asked.queryItemValue(u"audience"_s), u"web-client"_s);
    EXPECT_EQ(asked.queryItemValue(u"code_challenge_method"_s), u"S256"_s);
    // The service's scope is appended after the others, separated by a space.
    EXPECT_TRUE(asked.queryItemValue(u"scope"_s, QUrl::FullyDecoded).endsWith(u" cal.read"_s));
    EXPECT_TRUE(asked.queryItemValue(u"redirect_uri"_s, QUrl::FullyDecoded).startsWith(u"http://127.0.0.1:"_s));
    // Nothing of Google's tokens reached the service.
    for (const auto& request : server.requests())
        EXPECT_FALSE(request.path.startsWith("/me") && request.body.contains("google-access"));
}

TEST_F(CalendarConnectTest, AnIdleConnectionBesideTheRedirectIsClosedAndHoldsNothingUp)
{
    offerCalendar();
    server.answerOnce("POST", "/me/calendar/google", standin::Answer::json(R"({"connected":true})"));
    // Has to exist before the run, because browse() looks for it when the page is opened.
    idle = std::make_unique<QTcpSocket>();
    run(CalendarConnect::run(busy.get(), google, u"app-client"_s));
    EXPECT_TRUE(busy->connected());
    EXPECT_EQ(codesPosted(), 1);
    EXPECT_EQ(strangerStatus, 400);
    // Waits, because the close may reach this socket after the connection itself has finished.
    EXPECT_TRUE(waitUntil([&] { return idle->state() == QAbstractSocket::UnconnectedState; }));
    EXPECT_EQ(idle->readAll(), QByteArray()); // closed without an answer it never asked for
}

// Every value is sent as it is: a "%" and two hex digits in the client id,
// the scope or Google's code are characters, not an escape.
TEST_F(CalendarConnectTest, PercentSignsInTheClientScopeAndCodeAreCharacters)
{
    offerCalendar("web-client", "cal%2Fread");
    server.answerOnce("POST", "/me/calendar/google", standin::Answer::json(R"({"connected":true})"));
    run(CalendarConnect::run(busy.get(), google, u"app%41client"_s));
    EXPECT_TRUE(busy->connected()); // Google's code "4/auth-%41-…" was redeemed as issued
    ASSERT_EQ(opened.size(), 1);
    const QUrlQuery asked(opened[0]);
    // The value has to travel as app%2541client. Sent without escaping the percent sign, it would
    // be read back as "appAclient".
    EXPECT_EQ(asked.queryItemValue(u"client_id"_s, QUrl::FullyDecoded), u"app%41client"_s);
    EXPECT_TRUE(asked.queryItemValue(u"scope"_s, QUrl::FullyDecoded).endsWith(u" cal%2Fread"_s));
}

TEST_F(CalendarConnectTest, MissingValuesStopBeforeAnythingIsShown)
{
    // No refresh has happened yet, so the calendar has neither a client id nor a scope.
    EXPECT_EQ(failureOf(CalendarConnect::run(busy.get(), google, u"app-client"_s)), Failure::notAvailable);
    offerCalendar(nullptr, "cal.read");
    EXPECT_EQ(failureOf(CalendarConnect::run(busy.get(), google, u"app-client"_s)), Failure::notAvailable);
    offerCalendar("web-client", nullptr);
    EXPECT_EQ(failureOf(CalendarConnect::run(busy.get(), google, u"app-client"_s)), Failure::notAvailable);
    offerCalendar();
    // The service's values are complete here; the app's client id is blank once trimmed, and that
    // alone stops the run.
    EXPECT_EQ(failureOf(CalendarConnect::run(busy.get(), google, u" \t "_s)), Failure::notAvailable);
    EXPECT_TRUE(opened.isEmpty());

    // An authorizer without a function to open pages. All values are present this time, so the
    // outcome is failed and not notAvailable.
    const auto noBrowser = std::make_shared<BrowserGoogleAuthorizer>(GoogleEndpoints::fromSettings(), nullptr);
    EXPECT_EQ(failureOf(CalendarConnect::run(busy.get(), noBrowser, u"app-client"_s)), Failure::failed);
    EXPECT_EQ(codesPosted(), 0);
}

TEST_F(CalendarConnectTest, DeniedOrCodelessSignInsSendNothing)
{
    offerCalendar();
    // The client id selects how the sign-in page behaves: one refuses, the other completes without
    // a server code. The two outcomes must stay distinct.
    EXPECT_EQ(failureOf(CalendarConnect::run(busy.get(), google, u"deny"_s)), Failure::cancelled);
    EXPECT_EQ(failureOf(CalendarConnect::run(busy.get(), google, u"no-server-code"_s)), Failure::failed);
    EXPECT_EQ(codesPosted(), 0);
    EXPECT_FALSE(busy->connected());
}

TEST_F(CalendarConnectTest, NoRedirectInTimeIsACancellation)
{
    offerCalendar();
    // Claims to have opened the page but never visits it, so the 300 ms limit runs out.
    const auto silent = std::make_shared<BrowserGoogleAuthorizer>(
        GoogleEndpoints::fromSettings(), [](const QUrl&) { return true; }, nullptr, std::chrono::milliseconds(300));
    EXPECT_EQ(failureOf(CalendarConnect::run(busy.get(), silent, u"app-client"_s)), Failure::cancelled);
}

TEST_F(CalendarConnectTest, TheServicesRefusalReachesTheCallerUnchanged)
{
    offerCalendar();
    server.answerOnce("POST", "/me/calendar/google", standin::Answer::error(409, u"calendar_scope_missing"_s));
    // The refusal comes from the service after the sign-in succeeded, so it arrives as an APIError
    // and not as the connection's own failure.
    const std::optional<APIError> refused = errorOf(CalendarConnect::run(busy.get(), google, u"app-client"_s));
    ASSERT_TRUE(refused);
    EXPECT_EQ(refused->kind(), APIError::Kind::conflict);
    EXPECT_FALSE(busy->connected());
    // A refused code is not posted a second time.
    EXPECT_EQ(codesPosted(), 1);
}

} // namespace
} // namespace kirun::test

namespace kirun::test {
namespace {

// The path, query and fragment of the service's address are dropped and "/#/calls" is put in their
// place; a port such as 8443 stays. Text that gives no usable address yields an empty URL.
TEST(CalendarConnect, TheWebCallsPageKeepsOnlySchemeHostAndPort)
{
    EXPECT_EQ(CalendarConnect::webCallsPage(QUrl(u"https://api.kirun.example:8443/v1/base?x=1#y"_s)),
        QUrl(u"https://api.kirun.example:8443/#/calls"_s));
    EXPECT_EQ(
        CalendarConnect::webCallsPage(QUrl(u"http://127.0.0.1:5000"_s)).toString(), u"http://127.0.0.1:5000/#/calls"_s);
    EXPECT_TRUE(CalendarConnect::webCallsPage(QUrl(u"not a url"_s)).isEmpty());
}

} // namespace
} // namespace kirun::test
