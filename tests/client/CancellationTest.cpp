// A request whose context goes away while it waits (for the keychain, for a
// shared renewal, for the service) raises `cancelled` and sends nothing more.
#include "SessionFixture.h"

namespace {

using namespace kirun;
using namespace kirun::test;
using namespace Qt::StringLiterals;

using Cancellation = SessionTest;

// The context is destroyed between the start of the store's load and the send. The canned /me
// answer would let the request succeed, so an empty request list shows that it was never sent.
TEST_F(Cancellation, AContextGoneWhileTheTokenIsReadSendsNothing)
{
    // With a pair already saved, a missing token can't be the reason nothing is sent.
    const auto keychain = freshKeychainStore();
    run(keychain->save(oldPair));
    AuthSession overKeychain(server.baseUrl(), keychain);
    server.answer("GET", "/me", standin::Answer::json(userJson()));

    // Held by pointer so that reset() destroys the context at a chosen moment, while the task is
    // still waiting.
    auto owner = std::make_unique<QObject>();
    const auto outcome = std::make_shared<Outcome>();
    auto task = sendInBackground(&overKeychain, Endpoints::me(), owner.get(), outcome);
    ASSERT_FALSE(outcome->done); // waiting for the keychain
    owner.reset();
    ASSERT_TRUE(waitUntil([&] { return outcome->done; }));
    EXPECT_EQ(outcome->error, APIError::cancelled());
    EXPECT_TRUE(server.requests().empty());
    EXPECT_EQ(overKeychain.currentUser(), std::nullopt);
    run(keychain->clear());
}

// Two requests meet a 401 and share one refresh; only one of them loses its context.
TEST_F(Cancellation, AContextGoneDuringASharedRenewalIsNotResent)
{
    storePair(oldPair);
    server.setHandler("GET", "/me", [](const standin::RecordedRequest& r) {
        return r.header("Authorization") == "Bearer new-access" ? standin::Answer::json(userJson())
                                                                : standin::Answer::error(401, u"expired"_s);
    });
    // Held back until releaseAll(), so the context goes while the refresh is still open.
    server.answer("POST", "/auth/refresh", standin::Answer::json(pairJson(newPair)).hold());

    auto owner = std::make_unique<QObject>();
    const auto given = std::make_shared<Outcome>();
    const auto kept = std::make_shared<Outcome>();
    auto givenUp = sendInBackground(session.get(), Endpoints::me(), owner.get(), given);
    auto waiting = sendInBackground(session.get(), Endpoints::me(), nullptr, kept);
    ASSERT_TRUE(waitUntil([&] { return server.heldCount() == 1 && server.count("GET", "/me") == 2; }));
    owner.reset();
    server.releaseAll();
    ASSERT_TRUE(waitUntil([&] { return given->done && kept->done; }));

    EXPECT_EQ(given->error, APIError::cancelled());
    // The renewal still ends for the request that waits on it.
    EXPECT_EQ(kept->error, std::nullopt);
    // The single GET with the new token is the kept request's resend; a count of 2 would mean the
    // cancelled one was resent too.
    EXPECT_EQ(storedPair(), newPair);
    EXPECT_EQ(countWithToken("/me", u"new-access"_s), 1);
}

} // namespace
