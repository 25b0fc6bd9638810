// Renewal of the token pair, the signed-in state and its races.
#include "KirunKit/client/LiveLine.h"
#include "SessionFixture.h"

namespace {

using namespace kirun;
using namespace kirun::test;
using namespace Qt::StringLiterals;

using Renewal = SessionTest;
using Lifecycle = SessionTest;

// "/me" answers the account to the new token and 401 to any other.
void answerMeOnlyWithNewToken(standin::StandIn& server)
{
    // The answer depends on the token in the header, not on how many calls came before. A request
    // with the old token is refused and the same request resent after a renewal succeeds, however
    // many requests overlap. The name "Renewed" marks an account that was read with the new token.
    server.setHandler("GET", "/me", [](const standin::RecordedRequest& r) {
        return r.header("Authorization") == "Bearer new-access" ? standin::Answer::json(userJson("Renewed"))
                                                                : standin::Answer::error(401, u"expired"_s);
    });
}

// One send goes through three requests: "/me" with the old token gets 401, "/auth/refresh" hands
// out the new pair, and "/me" is resent with it. The caller sees just the final account; the first
// 401 does not surface.
TEST_F(Renewal, A401IsRenewedOnceAndResent)
{
    storePair(oldPair);
    answerMeOnlyWithNewToken(server);
    server.answer("POST", "/auth/refresh", standin::Answer::json(pairJson(newPair)));

    const User user = run(session->send(Endpoints::me()));
    EXPECT_EQ(user.name, u"Renewed"_s);
    EXPECT_EQ(session->currentUser(), user); // the resend's account is kept
    EXPECT_EQ(storedPair(), newPair);

    // Requests are recorded in order of arrival, so index 0 is the refused "/me", 1 the renewal
    // and 2 the resend. An extra request before the renewal would shift this index.
    const auto& refresh = server.requests()[1];
    EXPECT_EQ(refresh.path, "/auth/refresh");
    EXPECT_EQ(refresh.json().object().value(u"refresh_token"_s).toString(), u"old-refresh"_s);
    // The renewal identifies itself by the refresh token in its body. The expired access token is
    // not sent along.
    EXPECT_FALSE(refresh.hasHeader("Authorization"));
    EXPECT_EQ(countWithToken("/me", u"new-access"_s), 1);
}

// "/me" refuses every token here, so the resend fails as well. One renewal and two reads show that
// the second 401 goes to the caller instead of starting another round, which would otherwise never
// end against this server.
TEST_F(Renewal, ASecond401IsFinal)
{
    storePair(oldPair);
    server.answer("GET", "/me", standin::Answer::error(401, u"still no"_s));
    server.answer("POST", "/auth/refresh", standin::Answer::json(pairJson(newPair)));
    EXPECT_EQ(errorOf(session->send(Endpoints::me())), APIError::http(401, u"still no"_s));
    EXPECT_EQ(server.count("POST", "/auth/refresh"), 1);
    EXPECT_EQ(server.count("GET", "/me"), 2);
    EXPECT_EQ(session->currentUser(), std::nullopt);
}

TEST_F(Renewal, AHundredConcurrent401sShareOneRenewal)
{
    storePair(oldPair);
    answerMeOnlyWithNewToken(server);
    // Holding the renewal's answer keeps it pending until releaseAll(). Without the hold it could
    // finish while some of the hundred requests were still on their way, and those might go out
    // with the new token at once and never meet the 401 under test.
    server.answer("POST", "/auth/refresh", standin::Answer::json(pairJson(newPair)).hold());

    constexpr int count = 100;
    std::vector<std::shared_ptr<Outcome>> outcomes;
    std::vector<QCoro::Task<>> tasks;
    for (int i = 0; i < count; ++i) {
        // Each request gets its own Outcome, shared between the background coroutine that fills it
        // and the test that polls it, so one failure among the hundred is not hidden by the
        // others.
        outcomes.push_back(std::make_shared<Outcome>());
        tasks.push_back(sendInBackground(session.get(), Endpoints::me(), nullptr, outcomes.back()));
    }
    // Every request has been refused and waits for the one renewal.
    ASSERT_TRUE(waitUntil([&] { return countWithToken("/me", u"old-access"_s) == count && server.heldCount() == 1; }));
    // The count above shows that the server has seen all the requests, not that the client has
    // handled all the refusals. Running the event loop for another 50 ms gives a surplus renewal
    // the time to show up before the held one is released.
    spin(std::chrono::milliseconds(50));
    server.releaseAll();
    ASSERT_TRUE(waitUntil([&] { return std::ranges::all_of(outcomes, [](const auto& o) { return o->done; }); }));
    EXPECT_TRUE(std::ranges::none_of(outcomes, [](const auto& o) { return o->error.has_value(); }));
    // In total the server sees 100 refused reads, 1 renewal and 100 resends. A renewal per request
    // would make this count 100.
    EXPECT_EQ(server.count("POST", "/auth/refresh"), 1);
    EXPECT_EQ(countWithToken("/me", u"new-access"_s), count);
}

// The call passes the refused pair directly to refresh(). The store already holds a different one,
// so that pair is returned and nothing is sent. A second renewal here would spend the new refresh
// token for no reason.
TEST_F(Renewal, A401AfterAFinishedRenewalUsesTheStoredPair)
{
    storePair(newPair);
    answerMeOnlyWithNewToken(server);
    // The request was refused with the pair that a renewal has since replaced.
    EXPECT_EQ(run(session->refresh(oldPair)), newPair);
    EXPECT_EQ(server.count("POST", "/auth/refresh"), 0);
}

TEST_F(Renewal, RefusedRenewalSignsOutOnce)
{
    storePair(oldPair);
    server.answer("GET", "/me", standin::Answer::error(401, u"expired"_s));
    // A 403 from the renewal means the refresh token itself is refused, which ends the session.
    // The answer is held so that all three requests wait on the same renewal before it fails.
    server.answer("POST", "/auth/refresh", standin::Answer::error(403, u"revoked"_s).hold());
    std::vector<int> calls;
    session->onSignedOut([&] { calls.push_back(1); });
    session->onSignedOut([&] { calls.push_back(2); });

    std::vector<std::shared_ptr<Outcome>> outcomes;
    std::vector<QCoro::Task<>> tasks;
    for (int i = 0; i < 3; ++i) {
        outcomes.push_back(std::make_shared<Outcome>());
        tasks.push_back(sendInBackground(session.get(), Endpoints::me(), nullptr, outcomes.back()));
    }
    ASSERT_TRUE(waitUntil([&] { return server.heldCount() == 1 && server.count("GET", "/me") == 3; }));
    server.releaseAll();
    ASSERT_TRUE(waitUntil([&] { return std::ranges::all_of(outcomes, [](const auto& o) { return o->done; }); }));
    for (const auto& outcome : outcomes)
        EXPECT_EQ(outcome->error, APIError::signedOut());
    // Handlers run in the order they were registered, once for the shared failure. Signing out
    // once per waiting request would give 1, 2, 1, 2, 1, 2.
    EXPECT_EQ(calls, (std::vector<int> { 1, 2 }));
    EXPECT_EQ(storedPair(), std::nullopt);
    EXPECT_EQ(session->currentUser(), std::nullopt);
    EXPECT_EQ(server.count("POST", "/auth/refresh"), 1);
}

// A 503 says nothing about whether the refresh token is still good, so the pair stays, no handler
// runs and the caller gets the renewal's own error rather than the 401 that led to it. Compare the
// 403 in RefusedRenewalSignsOutOnce.
TEST_F(Renewal, AFailedRenewalKeepsThePair)
{
    storePair(oldPair);
    server.answer("GET", "/me", standin::Answer::error(401, u"expired"_s));
    server.answer("POST", "/auth/refresh", standin::Answer::error(503, u"busy"_s));
    bool called = false;
    session->onSignedOut([&] { called = true; });
    EXPECT_EQ(errorOf(session->send(Endpoints::me())), APIError::http(503, u"busy"_s));
    EXPECT_EQ(storedPair(), oldPair);
    EXPECT_FALSE(called);
    // The next 401 tries a new renewal.
    EXPECT_TRUE(errorOf(session->send(Endpoints::me())).has_value());
    // Two sends made one renewal each: the failure of the first is not remembered, so the session
    // can recover once the service does.
    EXPECT_EQ(server.count("POST", "/auth/refresh"), 2);
}

TEST_F(Renewal, ARenewalEndingAfterSignOutSavesNothing)
{
    storePair(oldPair);
    server.answer("GET", "/me", standin::Answer::error(401, u"expired"_s));
    server.answer("POST", "/auth/refresh", standin::Answer::json(pairJson(newPair)).hold());
    // Unlike the renewal, the logout is answered at once, because run() below waits for the
    // sign-out to finish while the renewal is still held.
    server.answer("POST", "/auth/logout", standin::Answer::noContent());

    const auto outcome = std::make_shared<Outcome>();
    auto task = sendInBackground(session.get(), Endpoints::me(), nullptr, outcome);
    ASSERT_TRUE(waitUntil([&] { return server.heldCount() == 1; }));
    // The order matters: the renewal is in flight, the sign-out completes, and only then does the
    // new pair arrive. Saving that pair would sign the user back in, and resending with it would
    // act for someone who has left.
    run(session->signOut());
    server.releaseAll();
    ASSERT_TRUE(waitUntil([&] { return outcome->done; }));
    EXPECT_EQ(outcome->error, APIError::signedOut());
    EXPECT_EQ(storedPair(), std::nullopt);
    EXPECT_EQ(countWithToken("/me", u"new-access"_s), 0);
}

TEST_F(Renewal, ARequestIsNeverResentWithAnotherAccountsToken)
{
    storePair(oldPair);
    // Account A's request is refused late, after B has signed in.
    server.answer("GET", "/people", standin::Answer::error(401, u"expired"_s).hold());
    // The renewal is scripted to succeed, so the count of 0 below shows that it was not attempted,
    // rather than that it failed.
    server.answer("POST", "/auth/refresh", standin::Answer::json(pairJson(newPair)));
    const auto outcome = std::make_shared<Outcome>();
    auto task = sendInBackground(session.get(), get<Empty>("/people"), nullptr, outcome);
    ASSERT_TRUE(waitUntil([&] { return server.heldCount() == 1; }));

    const TokenPair pairB { u"b-access"_s, u"b-refresh"_s, 60 };
    SignInResponse b;
    b.tokens = pairB;
    b.user = apiDecoder.decode<User>(userJson("Bea"));
    // adopt() replaces the stored pair and the account while the first account's request is still
    // held. When its 401 arrives, the stored pair differs from the one it was sent with, but here
    // that means another account and not a finished renewal.
    run(session->adopt(b));
    // From here on a resend would succeed, so a request wrongly repeated with the second account's
    // token would end without an error and be counted by the checks below.
    server.answer("GET", "/people", standin::Answer::json("{}"));
    server.releaseAll();

    ASSERT_TRUE(waitUntil([&] { return outcome->done; }));
    EXPECT_EQ(outcome->error, APIError::signedOut());
    EXPECT_EQ(countWithToken("/people", u"b-access"_s), 0);
    EXPECT_EQ(server.count("POST", "/auth/refresh"), 0);
    EXPECT_EQ(storedPair(), pairB);
    EXPECT_EQ(session->currentUser()->name, u"Bea"_s);
}

// Nothing is scripted on the server: with an empty store the send fails before any request is
// made.
TEST_F(Lifecycle, AuthorizedRequestWithoutTokensIsSignedOutAndNotSent)
{
    EXPECT_EQ(errorOf(session->send(Endpoints::me())), APIError::signedOut());
    EXPECT_TRUE(server.requests().empty());
}

TEST_F(Lifecycle, RestoreReadsTheAccountOrSaysNobody)
{
    EXPECT_EQ(run(session->restore()), std::nullopt); // empty store: nothing sent
    EXPECT_TRUE(server.requests().empty());

    storePair(oldPair);
    server.answer("GET", "/me", standin::Answer::json(userJson()));
    const std::optional<User> user = run(session->restore());
    ASSERT_TRUE(user.has_value());
    EXPECT_EQ(session->currentUser(), user);

    // A refused renewal during restore: nobody signed in.
    server.answer("GET", "/me", standin::Answer::error(401, u"expired"_s));
    server.answer("POST", "/auth/refresh", standin::Answer::error(401, u"no"_s));
    // A 401 from the renewal counts as a refusal just as a 403 does. restore() turns it into
    // "nobody" instead of raising, and the useless pair is cleared.
    EXPECT_EQ(run(session->restore()), std::nullopt);
    EXPECT_EQ(storedPair(), std::nullopt);
}

TEST_F(Lifecycle, RestoreWithoutNetworkRaisesAndKeepsThePair)
{
    // Nothing is expected to listen on port 1 of the local machine, so the connection fails at
    // once. This session shares the fixture's store, which lets storePair() and storedPair() work
    // on the pair it uses.
    AuthSession offline(QUrl(u"http://127.0.0.1:1"_s), store);
    storePair(oldPair);
    const auto error = errorOf(offline.restore());
    ASSERT_TRUE(error.has_value());
    EXPECT_EQ(error->kind(), APIError::Kind::network);
    EXPECT_EQ(storedPair(), oldPair);
}

TEST_F(Lifecycle, SignOutAlwaysForgetsAndNeverCallsHandlers)
{
    bool called = false;
    session->onSignedOut([&] { called = true; });
    run(session->signOut()); // empty store: nothing sent
    EXPECT_TRUE(server.requests().empty());

    storePair(oldPair);
    server.answer("POST", "/auth/logout", standin::Answer::error(500, u"down"_s));
    server.answer("GET", "/me", standin::Answer::json(userJson()));
    // Restoring first sets the current user, without which the check that sign-out clears it would
    // pass trivially. The sign-out then succeeds although the logout gets a 500: forgetting
    // locally does not depend on the service.
    run(session->restore());
    run(session->signOut());
    EXPECT_EQ(server.requests().back().json().object().value(u"refresh_token"_s).toString(), u"old-refresh"_s);
    EXPECT_FALSE(server.requests().back().hasHeader("Authorization"));
    EXPECT_EQ(storedPair(), std::nullopt);
    EXPECT_EQ(session->currentUser(), std::nullopt);
    EXPECT_FALSE(called);
}

// Signs out without waiting; `done` is shared with the test, the session is
// the test's and outlives the sign-out.
QCoro::Task<> signOutInBackground(AuthSession* session, std::shared_ptr<bool> done)
{
    // The flag is set after signOut() has returned. If it threw, the flag would stay false and the
    // waiting test would time out.
    co_await session->signOut();
    *done = true;
}

TEST_F(Lifecycle, ARequestDuringSignOutDoesNotBringTheAccountBack)
{
    const struct
    {
        const char* name;
        std::shared_ptr<TokenStore> store;
    } rows[] = { { "in memory", std::make_shared<MemoryTokenStore>() }, { "keychain", freshKeychainStore() } };
    server.answer("GET", "/me", standin::Answer::json(userJson()));
    // The scripted answers stay in place for both rows, while clearRequests() resets what was
    // recorded, so the counts below hold for each row on its own.
    server.answer("POST", "/auth/logout", standin::Answer::noContent().hold());
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        server.clearRequests();
        run(row.store->save(oldPair));
        AuthSession s(server.baseUrl(), row.store);
        ASSERT_TRUE(run(s.restore()).has_value());
        AccountLiveLine live(s, [](const QString&) {});
        ASSERT_TRUE(live.line().isRunning());

        const auto signedOut = std::make_shared<bool>(false);
        auto signingOut = signOutInBackground(&s, signedOut);
        // One request while the tokens are read, one while the service is told.
        const auto early = std::make_shared<Outcome>();
        const auto late = std::make_shared<Outcome>();
        auto first = sendInBackground(&s, Endpoints::me(), nullptr, early);
        ASSERT_TRUE(waitUntil([&] { return server.heldCount() == 1; }));
        auto second = sendInBackground(&s, Endpoints::me(), nullptr, late);
        // Both requests must end while the logout is still held. They are refused on the spot and
        // do not wait for the service to confirm the sign-out.
        ASSERT_TRUE(waitUntil([&] { return early->done && late->done; }));
        server.releaseAll();
        ASSERT_TRUE(waitUntil([&] { return *signedOut; }));

        EXPECT_EQ(early->error, APIError::signedOut());
        EXPECT_EQ(late->error, APIError::signedOut());
        EXPECT_EQ(server.count("GET", "/me"), 1); // the restore's alone
        EXPECT_EQ(s.currentUser(), std::nullopt);
        EXPECT_EQ(run(row.store->load()), std::nullopt);
        EXPECT_FALSE(live.line().isRunning());
        // The service heard of it with the signed-out pair.
        EXPECT_EQ(server.requests().back().json().object().value(u"refresh_token"_s).toString(), u"old-refresh"_s);
    }
}

TEST_F(Lifecycle, DeleteAccountForgetsOnlyOnSuccess)
{
    storePair(oldPair);
    bool called = false;
    session->onSignedOut([&] { called = true; });
    // The first deletion is refused, so the account still exists and the pair must stay usable for
    // another try. The second succeeds and clears the pair without running the handlers, as with a
    // sign-out the user asked for.
    server.answerOnce("DELETE", "/me", standin::Answer::error(500, u"boom"_s));
    EXPECT_EQ(errorOf(session->deleteAccount()), APIError::http(500, u"boom"_s));
    EXPECT_EQ(storedPair(), oldPair);

    server.answer("DELETE", "/me", standin::Answer::noContent());
    run(session->deleteAccount());
    EXPECT_EQ(storedPair(), std::nullopt);
    EXPECT_FALSE(called);
}

TEST_F(Lifecycle, SignInSavesThePairAndKeepsTheAccount)
{
    storePair(oldPair);
    const SignInEndpoint dev { SignIn::Dev { u"code"_s, u"Ann"_s } };
    server.answerOnce("POST", "/dev/login", standin::Answer::error(403, u"bad code"_s));
    EXPECT_EQ(errorOf(session->signIn(dev)), APIError::forbidden(u"bad code"_s));
    EXPECT_EQ(storedPair(), oldPair); // a failed sign-in leaves the pair alone

    server.answer("POST", "/dev/login",
        standin::Answer::json("{\"tokens\":" + pairJson(newPair) + ",\"user\":" + userJson() + ",\"created\":true}"));
    const SignInResponse response = run(session->signIn(dev));
    EXPECT_TRUE(response.created);
    EXPECT_EQ(storedPair(), newPair);
    EXPECT_EQ(session->currentUser(), response.user);
    // A pair was stored during this sign-in, yet its token is not sent: signing in does not depend
    // on an earlier session.
    EXPECT_FALSE(server.requests().back().hasHeader("Authorization"));
}

// A store whose Secret Service is locked.
class LockedStore : public TokenStore
{
public:
    // The co_return after the throw is not reached, but it makes the function a coroutine. The
    // error is therefore kept in the task and raised where it is awaited, as with a real
    // asynchronous store, instead of escaping from the call itself.
    QCoro::Task<std::optional<TokenPair>> load() override
    {
        throw KeychainError(u"locked"_s);
        co_return std::nullopt;
    }
    QCoro::Task<> save(TokenPair) override
    {
        throw KeychainError(u"locked"_s);
        co_return;
    }
    QCoro::Task<> clear() override
    {
        throw KeychainError(u"locked"_s);
        co_return;
    }
};

TEST_F(Lifecycle, ALockedKeychainIsReportedNotTakenForSignedOut)
{
    AuthSession locked(server.baseUrl(), std::make_shared<LockedStore>());
    server.answer("POST", "/dev/login",
        standin::Answer::json("{\"tokens\":" + pairJson(newPair) + ",\"user\":" + userJson() + ",\"created\":false}"));
    const SignInEndpoint dev { SignIn::Dev { u"code"_s, u"Ann"_s } };
    // The service accepts the sign-in, but the pair cannot be saved. The caller gets the store's
    // error and no account is kept, since a session without a stored pair could not send anything.
    EXPECT_EQ(errorOf(locked.signIn(dev)), APIError::keychainUnavailable(u"locked"_s));
    EXPECT_EQ(locked.currentUser(), std::nullopt);
    EXPECT_EQ(errorOf(locked.send(Endpoints::me())), APIError::keychainUnavailable(u"locked"_s));
    EXPECT_EQ(errorOf(locked.restore()), APIError::keychainUnavailable(u"locked"_s));
    // These two swallow the store's error: accessToken() answers that there is no token, and
    // signOut() completes even though the store cannot be cleared. The calls above report it
    // instead.
    EXPECT_EQ(run(locked.accessToken()), std::nullopt);
    EXPECT_NO_THROW(run(locked.signOut()));
}

} // namespace
