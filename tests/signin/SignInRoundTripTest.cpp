// Whole sign-ins, one table: the sign-in card runs a provider in a test
// browser against fake providers beside the stand-in service, whose callback
// pages send the browser back to the app; the answer travels through the
// opened-link router to the waiting sign-in and on to the service.
#include "KirunKit/app/AppModel.h"
#include "KirunKit/client/AuthSession.h"
#include "KirunKit/client/TokenStore.h"
#include "KirunKit/setup/MonotonicClock.h"
#include "KirunKit/setup/SettingsModel.h"
#include "KirunKit/setup/SignInsModel.h"
#include "KirunKit/shell/OpenedUrlRouter.h"
#include "KirunKit/signin/SignInCard.h"
#include "KirunKit/signin/SignInFlows.h"
#include "KirunKit/signin/SignInRedirects.h"
#include "ScopedEnvironment.h"
#include "SignInProviders.h"
#include "StandIn.h"
#include "TestBrowser.h"
#include "Wait.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QSettings>
#include <QTcpSocket>
#include <QUrlQuery>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace kirun;
using Phase = AppModel::Phase;
using Provider = SignInCard::Provider;

namespace {

// Holds one signed-out app with its card, flows, redirects and router, wired to a local server in
// place of the service and the providers. A link from the browser goes to the router, from there
// to the app or the waiting sign-in, and the resulting request is read back from the server.
class SignInRoundTrip : public testing::Test
{
public:
    void SetUp() override
    {
        // A fatal failure in SetUp makes the framework skip the test body, so no test runs against
        // a half-built fixture.
        ASSERT_TRUE(server.start());
        providers = standin::installSignInProviders(server);
        // The address is known only after the server has started, and the variables below are
        // built from it, so this order has to stay.
        const QByteArray base = server.baseUrl().toString().toUtf8();
        environment.set("KIRUNBaseURL", base);
        environment.set("KIRUNAppleAuthorizeURL", base + standin::SignInProviders::appleAuthorizePath);
        environment.set("KIRUNLinkedInAuthorizeURL", base + standin::SignInProviders::linkedInAuthorizePath);
        environment.set("KIRUNGoogleAuthorizeURL", base + standin::SignInProviders::googleAuthorizePath);
        environment.set("KIRUNGoogleTokenURL", base + standin::SignInProviders::googleTokenPath);
        environment.set("GIDClientID", "test-google-client");
        environment.set("LinkedInClientID", "test-linkedin-client");
        // A secret from the surrounding environment would add a client_secret item to Google's
        // token request, and the trips check that it is absent unless they set one.
        environment.unset("GIDClientSecret");
        // Settings outlast a single test, so a sign-in recorded by an earlier one has to be
        // removed.
        QSettings().remove(QString::fromLatin1(AppModel::signedInViaKey));

        session = std::make_unique<AuthSession>(server.baseUrl(), std::make_shared<MemoryTokenStore>());
        app = std::make_unique<AppModel>(*session);
        app->apply(std::nullopt);
        // Both handlers see links through one router. A room link has to be handled by the app
        // without ending a sign-in that waits in redirects, which is tested below.
        router.addHandler([this](const QString& link) { return app->open(link, AppModel::LinkOrigin::Outside); });
        router.addHandler([this](const QString& link) { return redirects.take(link); });
        flows = std::make_unique<SignInFlows>(browser, redirects, session->network());
        card = std::make_unique<SignInCard>(*app, *flows);
        card->setAccepted(true);
    }

    // A sign-in sends the device's time zone in the background: let it end
    // before the next step or the end of the test.
    void settle()
    {
        // Without a sign-in no such request is sent, and waiting for it would only run into the
        // time limit.
        if (app->phase() == Phase::SignedOut)
            return;
        test::waitUntil([&] { return server.count("PATCH", "/me") > 0; });
        // The request is counted when it arrives at the server; the short extra spin leaves time
        // for its answer to get back to the app.
        test::spin(std::chrono::milliseconds(50));
    }

    // The service's sign-in requests that arrived, by path.
    QList<QJsonObject> signIns(const QByteArray& path) const
    {
        QList<QJsonObject> bodies;
        for (const auto& request : server.requests()) {
            // The method is compared as well as the path, so other requests to the same path don't
            // count as sign-ins.
            if (request.method == "POST" && request.path == path)
                bodies.append(request.json().object());
        }
        return bodies;
    }
    // Covers the three paths a signed-out person can use. Linking LinkedIn to an existing account
    // goes to /me/linkedin and is not counted.
    qsizetype anySignIns() const
    {
        return signIns("/auth/apple").size() + signIns("/auth/google").size() + signIns("/auth/linkedin").size();
    }

    // Members are destroyed from the bottom up. The card goes before the flows and the app it was
    // built from, and the server goes last, so keep each member below the ones it uses.
    standin::StandIn server;
    standin::SignInProviders* providers = nullptr;
    test::ScopedEnvironment environment;
    std::unique_ptr<AuthSession> session;
    std::unique_ptr<AppModel> app;
    SignInRedirects redirects;
    OpenedUrlRouter router;
    // The lambda reads router only when the browser hands over a link, long after all members have
    // been built.
    test::TestBrowser browser { [this](const QString& link) { router.route(link); } };
    std::unique_ptr<SignInFlows> flows;
    std::unique_ptr<SignInCard> card;
};

// Replaces every match of the pattern in the link, not only the first. A pattern that matches no
// text inserts instead: "$" appends at the end.
QByteArray replaced(QByteArray link, const char* pattern, const char* with)
{
    return QString::fromUtf8(link)
        .replace(QRegularExpression(QString::fromUtf8(pattern)), QString::fromUtf8(with))
        .toUtf8();
}

// One row of the table: what is set up, which button the provider's page gets, and what must be
// true afterwards. A row that fills in a path expects exactly one sign-in request there, even when
// the service then refuses it.
struct Trip
{
    const char* name;
    Provider provider;
    QString button;
    // Runs after the loop has reset everything. Variables must be changed through the environment
    // passed in, which is undone at the end of the trip.
    std::function<void(SignInRoundTrip&, standin::SignInProviders&, test::ScopedEnvironment&)> arrange;
    Phase phase; // SignedOut: no sign-in
    QString error; // the card's error line
    QByteArray path; // the sign-in request the service receives; empty: none
    QStringList keys; // exactly the keys of its body
    // May be left empty when the keys alone are enough.
    std::function<void(const QJsonObject& body, const QString& base)> checkBody;
};

TEST_F(SignInRoundTrip, EachProviderSignsInOrEndsAsItShould)
{
    const auto nothing = [](SignInRoundTrip&, standin::SignInProviders&, test::ScopedEnvironment&) {};
    // Builds an arrange step that edits the provider's answer on its way back to the app. For
    // example, "#" replaced by "#error=user_cancelled&" puts an error in front of the genuine
    // items. The patterns are kept as pointers, so pass string literals.
    const auto rewrite = [](const char* pattern, const char* with) {
        return [pattern, with](SignInRoundTrip&, standin::SignInProviders& p, test::ScopedEnvironment&) {
            p.rewriteAnswer = [pattern, with](const QByteArray& link) { return replaced(link, pattern, with); };
        };
    };
    // The name is sent only when Apple gave one, hence two key lists. An empty code is still sent,
    // so authorization_code is in both.
    const QStringList apple { u"identity_token"_s, u"authorization_code"_s };
    const QStringList appleNamed { u"identity_token"_s, u"full_name"_s, u"authorization_code"_s };
    const QString noToken = u"Apple did not return a sign-in token."_s;
    const QString noGoogleToken = u"Google did not return a token."_s;
    const QString notSetUp = u"This sign-in method is not set up yet."_s;

    const Trip trips[] = {
        { "apple, the seeded account", Provider::Apple, u"press"_s, nothing, Phase::Home, {}, "/auth/apple", apple,
            [](const QJsonObject& body, const QString&) {
                EXPECT_TRUE(body[u"identity_token"].toString().startsWith(u"apple-id-token-"));
                EXPECT_TRUE(body[u"authorization_code"].toString().startsWith(u"apple-code-"));
            } },
        { "apple, a newcomer with a name", Provider::Apple, u"newcomer"_s, nothing, Phase::Setup, {}, "/auth/apple",
            appleNamed,
            [](const QJsonObject& body, const QString&) {
                EXPECT_EQ(body[u"full_name"].toString(), u"Ada Lovelace"_s);
            } },
        { "apple, a plus sign in the name stays", Provider::Apple, u"newcomer"_s, rewrite("Ada%20", "Ada+"),
            Phase::Setup, {}, "/auth/apple", appleNamed,
            [](const QJsonObject& body, const QString&) {
                // In the fragment a plus sign is an ordinary character. Reading it the way a form
                // does would store "Ada Lovelace" and change the name.
                EXPECT_EQ(body[u"full_name"].toString(), u"Ada+Lovelace"_s);
            } },
        { "apple, empty name and code", Provider::Apple, u"newcomer"_s, rewrite("&code=[^&]*|name=[^&]*", "&code="),
            Phase::Setup, {}, "/auth/apple", apple,
            [](const QJsonObject& body, const QString&) { EXPECT_EQ(body[u"authorization_code"].toString(), u""_s); } },
        { "apple, denied", Provider::Apple, u"deny"_s, nothing, Phase::SignedOut, {}, {}, {}, {} },
        { "apple, cancelled by its error", Provider::Apple, u"press"_s, rewrite("#", "#error=user_cancelled&"),
            Phase::SignedOut, {}, {}, {}, {} },
        { "apple, an error beside a token", Provider::Apple, u"press"_s, rewrite("$", "&error=server_error"),
            Phase::SignedOut, u"server_error"_s, {}, {}, {} },
        { "apple, no token", Provider::Apple, u"press"_s, rewrite("&id_token=[^&]*", ""), Phase::SignedOut, noToken, {},
            {}, {} },
        { "apple, the service refuses", Provider::Apple, u"press"_s,
            [](SignInRoundTrip& t, standin::SignInProviders&, test::ScopedEnvironment&) {
                // The request does reach the service here, so this row has a path and keys
                // although it ends signed out.
                t.server.answerOnce("POST", "/auth/apple", standin::Answer::error(403, u"This account is closed."_s));
            },
            Phase::SignedOut, u"This account is closed."_s, "/auth/apple", apple, {} },

        { "linkedin, the seeded account", Provider::LinkedIn, u"press"_s, nothing, Phase::Home, {}, "/auth/linkedin",
            { u"code"_s, u"redirect_uri"_s },
            [](const QJsonObject& body, const QString& base) {
                // The code LinkedIn issued and the very address it saw.
                EXPECT_TRUE(body[u"code"].toString().startsWith(u"linkedin-code-"));
                EXPECT_EQ(body[u"redirect_uri"].toString(), base + u"/auth/linkedin/callback"_s);
            } },
        { "linkedin, a newcomer", Provider::LinkedIn, u"newcomer"_s, nothing, Phase::Setup, {}, "/auth/linkedin",
            { u"code"_s, u"redirect_uri"_s }, {} },
        { "linkedin, denied", Provider::LinkedIn, u"deny"_s, nothing, Phase::SignedOut, {}, {}, {}, {} },
        { "linkedin, an empty code", Provider::LinkedIn, u"press"_s, rewrite("code=[^&]*", "code="), Phase::SignedOut,
            {}, {}, {}, {} },
        { "linkedin, no client id", Provider::LinkedIn, u"press"_s,
            [](SignInRoundTrip&, standin::SignInProviders&, test::ScopedEnvironment& e) {
                // An empty client id has to count as not set up. The Google row further down
                // removes its variable altogether, and both must end with the same text.
                e.set("LinkedInClientID", "");
            },
            Phase::SignedOut, notSetUp, {}, {}, {} },

        { "google, the seeded account", Provider::Google, u"press"_s, nothing, Phase::Home, {}, "/auth/google",
            { u"id_token"_s },
            [](const QJsonObject& body, const QString&) {
                EXPECT_TRUE(body[u"id_token"].toString().startsWith(u"google-id-token-"));
            } },
        { "google, a newcomer with a client secret", Provider::Google, u"newcomer"_s,
            [](SignInRoundTrip&, standin::SignInProviders&, test::ScopedEnvironment& e) {
                // The token check at the end of the loop expects a secret exactly when the button
                // is "newcomer". A further Google row with that button must set the secret too.
                e.set("GIDClientSecret", "desktop-secret");
            },
            Phase::Setup, {}, "/auth/google", { u"id_token"_s }, {} },
        { "google, denied", Provider::Google, u"deny"_s, nothing, Phase::SignedOut, {}, {}, {}, {} },
        { "google, another attempt's state", Provider::Google, u"press"_s, rewrite("state=[^&]*", "state=X"),
            Phase::SignedOut, {}, {}, {}, {} },
        { "google, the code refused", Provider::Google, u"press"_s,
            [](SignInRoundTrip&, standin::SignInProviders& p, test::ScopedEnvironment&) { p.refuseTokens = true; },
            Phase::SignedOut, noGoogleToken, {}, {}, {} },
        { "google, no id token", Provider::Google, u"press"_s,
            [](SignInRoundTrip&, standin::SignInProviders& p, test::ScopedEnvironment&) { p.omitIdToken = true; },
            Phase::SignedOut, noGoogleToken, {}, {}, {} },
        { "google, no client id", Provider::Google, u"press"_s,
            [](SignInRoundTrip&, standin::SignInProviders&, test::ScopedEnvironment& e) { e.unset("GIDClientID"); },
            Phase::SignedOut, notSetUp, {}, {}, {} },
        { "no browser to open", Provider::Apple, u"press"_s,
            [](SignInRoundTrip& t, standin::SignInProviders&, test::ScopedEnvironment&) {
                t.browser.refuseToOpen = true;
            },
            Phase::SignedOut, u"The web browser could not be opened to sign in."_s, {}, {}, {} },
    };

    const QString base = server.baseUrl().toString();
    for (const Trip& trip : trips) {
        SCOPED_TRACE(trip.name);
        // A fresh start for each trip: signed out, nothing recorded.
        app->apply(std::nullopt);
        QSettings().remove(QString::fromLatin1(AppModel::signedInViaKey));
        // Cleared before the run so that the requests found afterwards belong to this trip alone.
        server.clearRequests();
        // Removes the previous row's rewriting and refusals. The count of verified challenges is
        // expected to be 1 for each Google sign-in, so it has to start again here as well.
        providers->resetKnobs();
        browser.button = trip.button;
        browser.refuseToOpen = false;
        browser.opened.clear();
        // Destroyed at the end of each pass, also when the pass leaves by continue, which puts the
        // fixture's client ids back for the next row.
        test::ScopedEnvironment changes;
        // Must follow the resets above, or they would undo what the row sets up.
        trip.arrange(*this, *providers, changes);

        test::run(card->run(trip.provider));
        settle();
        EXPECT_FALSE(card->busy());
        EXPECT_FALSE(redirects.waiting());
        EXPECT_EQ(card->error(), trip.error);
        EXPECT_EQ(app->phase(), trip.phase);
        // Dropping the six characters of "/auth/" turns "/auth/apple" into "apple", the value
        // stored after a sign-in. The phase decides, not the path: a sign-in the service refused
        // has a path but must leave nothing stored.
        const QString via = trip.phase == Phase::SignedOut ? QString() : QString::fromLatin1(trip.path).mid(6);
        EXPECT_EQ(QSettings().value(QString::fromLatin1(AppModel::signedInViaKey)).toString(), via);
        if (trip.error == notSetUp) {
            EXPECT_TRUE(browser.opened.isEmpty()) << "no browser without a client id";
        }
        // A sign-in that failed before the service was asked must have sent nothing to any of the
        // three paths, and there is no body left to check.
        if (trip.path.isEmpty()) {
            EXPECT_EQ(anySignIns(), 0);
            continue;
        }
        const QList<QJsonObject> bodies = signIns(trip.path);
        ASSERT_EQ(bodies.size(), 1);
        QStringList keys = bodies[0].keys();
        QStringList expected = trip.keys;
        // The table lists keys in any order, so both lists are sorted first. An extra key fails as
        // surely as a missing one.
        keys.sort();
        expected.sort();
        EXPECT_EQ(keys, expected);
        if (trip.checkBody)
            trip.checkBody(bodies[0], base);
        if (trip.provider == Provider::Google) {
            // The fake provider checked the S256 challenge and the one
            // redirect address at both steps.
            EXPECT_EQ(providers->googleChallengesVerified, 1) << providers->googleRefusals.join(u',').toStdString();
            for (const auto& request : server.requests()) {
                if (request.path == standin::SignInProviders::googleTokenPath) {
                    // The secret belongs in the exchange only when one is configured, and the
                    // fixture unsets it for all other rows.
                    EXPECT_EQ(QUrlQuery(QString::fromLatin1(request.body)).hasQueryItem(u"client_secret"_s),
                        trip.button == u"newcomer");
                }
            }
        }
    }
}

// The port the Google flow listens on, from the address it opened.
quint16 loopbackPort(const QUrl& opened)
{
    return quint16(QUrl(QUrlQuery(opened).queryItemValue(u"redirect_uri"_s, QUrl::FullyDecoded)).port());
}

// Only connects and sends nothing, so the check can't be taken for the browser's answer. The
// socket closes when the function returns.
bool accepts(quint16 port)
{
    QTcpSocket socket;
    socket.connectToHost(u"127.0.0.1"_s, port);
    return socket.waitForConnected(2000);
}

TEST_F(SignInRoundTrip, CancelWhileWaitingShowsNothingAndClosesTheLoopback)
{
    browser.button = QString(); // the person leaves the provider's page open
    // The task is kept instead of awaited, because the test has to act while the sign-in is still
    // waiting.
    QCoro::Task<> signIn = card->run(Provider::Google);
    // Waiting alone is not enough: the port is read from the opened address, so the browser must
    // have received it and come to rest.
    ASSERT_TRUE(test::waitUntil([&] { return card->waiting() && browser.idle() && !browser.opened.isEmpty(); }));
    const quint16 port = loopbackPort(browser.opened.first());
    ASSERT_NE(port, 0);
    EXPECT_TRUE(accepts(port));

    card->cancel();
    // Awaiting the task after the cancel shows that it really ends, and that all checks below see
    // the final state.
    test::run(std::move(signIn));
    EXPECT_FALSE(card->busy());
    EXPECT_FALSE(card->waiting());
    EXPECT_EQ(card->error(), QString());
    EXPECT_EQ(app->phase(), Phase::SignedOut);
    // The same port that accepted a connection before must now refuse it, so a late redirect finds
    // no listener.
    EXPECT_FALSE(accepts(port));
    EXPECT_EQ(anySignIns(), 0);
}

TEST_F(SignInRoundTrip, ARoomLinkWhileWaitingGoesToTheRoomAndTheSignInStillEnds)
{
    browser.button = QString();
    QCoro::Task<> signIn = card->run(Provider::LinkedIn);
    ASSERT_TRUE(test::waitUntil([&] { return card->waiting() && browser.idle() && !browser.opened.isEmpty(); }));

    EXPECT_TRUE(router.route(u"kirun://c/abcdefghjk"_s));
    // Nobody is signed in yet, so the room is only remembered. After the sign-in it has to turn up
    // as homeRoom.
    EXPECT_EQ(app->pendingRoom(), u"abcdefghjk"_s);
    EXPECT_TRUE(card->waiting());

    browser.button = u"press"_s;
    // The empty button left the provider's page open, so the press is now made by hand to produce
    // the genuine answer.
    browser.press(u"press"_s);
    test::run(std::move(signIn));
    settle();
    EXPECT_EQ(app->phase(), Phase::Home);
    EXPECT_EQ(app->homeRoom(), u"abcdefghjk"_s);
    EXPECT_EQ(card->error(), QString());
}

// A "kirun:" answer that is not this attempt's (a tab left from an earlier
// attempt, or a forged link) is dropped; the sign-in keeps waiting and the
// genuine answer that follows signs in.
TEST_F(SignInRoundTrip, AStaleOrForgedAnswerIsIgnoredAndTheGenuineOneSignsIn)
{
    // Wherever these links carry a token or a code, its value is "forged". The last check searches
    // the request body for that word.
    const struct
    {
        const char* name;
        Provider provider;
        QString forged;
        QByteArray path;
    } cases[] = {
        { "apple, another attempt's state", Provider::Apple,
            u"kirun://auth/apple#state=web.mac.00000000-0000-0000-0000-000000000000&id_token=forged"_s, "/auth/apple" },
        { "apple, no state", Provider::Apple, u"kirun://auth/apple#id_token=forged&code=forged"_s, "/auth/apple" },
        { "apple, a cancel without state", Provider::Apple, u"kirun://auth/apple#error=user_cancelled_authorize"_s,
            "/auth/apple" },
        { "linkedin, another attempt's state", Provider::LinkedIn, u"kirun://auth/linkedin?code=forged&state=X"_s,
            "/auth/linkedin" },
        { "linkedin, no state", Provider::LinkedIn, u"kirun://auth/linkedin?code=forged"_s, "/auth/linkedin" },
        // The service's answer puts its items in the query; in the fragment
        // they are not its answer.
        { "linkedin, items in the fragment", Provider::LinkedIn, u"kirun://auth/linkedin#code=forged&state=X"_s,
            "/auth/linkedin" },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        app->apply(std::nullopt);
        server.clearRequests();
        browser.button = QString(); // the provider's page stays open
        browser.opened.clear();
        QCoro::Task<> signIn = card->run(c.provider);
        ASSERT_TRUE(test::waitUntil([&] { return card->waiting() && browser.idle() && !browser.opened.isEmpty(); }));

        // The router reports the link as handled although the sign-in ignores it: it was taken by
        // the waiting side and then found not to match.
        EXPECT_TRUE(router.route(c.forged));
        // Nothing is supposed to happen, so there is no event to wait for. The pause gives a wrong
        // reaction time to show before the checks.
        test::spin(std::chrono::milliseconds(100));
        EXPECT_TRUE(card->waiting());
        EXPECT_TRUE(redirects.waiting());
        EXPECT_EQ(card->error(), QString());
        EXPECT_EQ(anySignIns(), 0);

        browser.button = u"press"_s;
        browser.press(u"press"_s);
        test::run(std::move(signIn));
        settle();
        EXPECT_EQ(app->phase(), Phase::Home);
        EXPECT_EQ(card->error(), QString());
        const QList<QJsonObject> bodies = signIns(c.path);
        ASSERT_EQ(bodies.size(), 1);
        // The whole body is searched, so a forged value can't slip in under a key nobody compares.
        EXPECT_FALSE(QJsonDocument(bodies[0]).toJson().contains("forged"));
    }
}

TEST_F(SignInRoundTrip, ANewSignInEndsTheWaitingOneQuietly)
{
    browser.button = QString();
    QCoro::Task<> first = card->run(Provider::Apple);
    ASSERT_TRUE(test::waitUntil([&] { return card->waiting() && browser.idle(); }));
    // A second card over the same flows, and so over the same redirects, which hold a single wait.
    // That is why starting it ends the first card's sign-in.
    SignInCard other(*app, *flows);
    other.setAccepted(true);
    // Changed only once the first page is open; set earlier, it would have completed the Apple
    // sign-in.
    browser.button = u"press"_s;
    test::run(other.run(Provider::LinkedIn));
    // Nothing answers the first sign-in any more, so it ends here only because the second one
    // cancelled its wait.
    test::run(std::move(first));
    settle();
    EXPECT_EQ(card->error(), QString());
    EXPECT_FALSE(card->busy());
    EXPECT_EQ(app->phase(), Phase::Home);
    // Together with the Home phase this shows that LinkedIn signed the person in, and that Apple's
    // attempt never reached the service.
    EXPECT_EQ(signIns("/auth/apple").size(), 0);
}

TEST_F(SignInRoundTrip, ARestoredSessionLinksLinkedInThroughTheSettings)
{
    // Only the service names a LinkedIn client, and this launch restored the
    // account from stored tokens, so no welcome card ever loaded it.
    environment.set("LinkedInClientID", "");
    server.answer("GET", "/auth/providers", standin::Answer::json(R"({"linkedin_client_id":"li-service"})"));
    // "linkedin_linked" holds the only "false" in this text. The linked answer below is made by
    // replacing that word, so another false field would be turned over with it.
    const QByteArray user = R"({"id":"7d1c2a3b-0000-4000-8000-000000000000","name":"Sam Rivera",
        "email":"sam@example.com","ui_lang":"en","onboarded":true,"linkedin_linked":false})";
    server.answer("GET", "/me", standin::Answer::json(user));
    server.answer(
        "POST", "/me/linkedin", standin::Answer::json("{\"user\":" + QByteArray(user).replace("false", "true") + "}"));
    auto tokens = std::make_shared<MemoryTokenStore>();
    // The tokens are stored before the session is built over them, which lets start find an
    // account without any sign-in.
    test::run(tokens->save(TokenPair { u"access"_s, u"refresh"_s, 3600 }));
    AuthSession restoredSession(server.baseUrl(), tokens);
    // A model of its own, apart from the fixture's signed-out app. The browser, the redirects and
    // the flows are still the fixture's.
    AppModel restored(restoredSession);
    test::run(restored.start());
    ASSERT_EQ(restored.phase(), Phase::Home);
    // Checks the starting point: restoring alone doesn't load the client id, so its arrival below
    // is the work of the settings.
    ASSERT_EQ(restored.linkedinClientId(), QString());

    const SettingsModel settings(restored, MonotonicClock::system(), 0);
    ASSERT_TRUE(test::waitUntil([&] { return restored.linkedinClientId() == u"li-service"_s; }));
    // This local hides the fixture's signIns method for the rest of the test, so the request is
    // searched for by hand further down.
    SignInsModel signIns(
        restored, [this](std::optional<QString> clientId) { return flows->linkedIn(std::move(clientId)); });
    // Drops the requests made while restoring and loading, leaving just those of the linking.
    server.clearRequests();
    // An empty result means that the linking ended without a failure.
    EXPECT_EQ(test::run(signIns.linkLinkedIn()), std::nullopt);

    // The provider saw the service's client; the service got the code it
    // issued with the one address LinkedIn saw; the account shows the link.
    ASSERT_EQ(browser.opened.size(), 1);
    EXPECT_EQ(QUrlQuery(browser.opened.first()).queryItemValue(u"client_id"_s), u"li-service"_s);
    // Returns the first matching body, or an empty object when no such request came; the checks
    // that follow then fail on missing values.
    const QJsonObject body = [&] {
        for (const auto& request : server.requests()) {
            if (request.method == "POST" && request.path == "/me/linkedin")
                return request.json().object();
        }
        return QJsonObject();
    }();
    EXPECT_TRUE(body[u"code"].toString().startsWith(u"linkedin-code-"));
    EXPECT_EQ(body[u"redirect_uri"].toString(), server.baseUrl().toString() + u"/auth/linkedin/callback"_s);
    ASSERT_TRUE(restored.user().has_value());
    // Started as false in the restored account, so true can only come from the user in the answer
    // to the linking request.
    EXPECT_TRUE(restored.user()->linkedinLinked);
    EXPECT_FALSE(redirects.waiting());
}

} // namespace
