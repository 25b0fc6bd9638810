/*
 * Drives the model behind the settings screen with a signed-in account and a scripted server, and
 * checks what is sent, shown and kept. Destroying the model stands for leaving the screen, while
 * the app, the server and the clock live on in the fixture, so an unsaved edit can turn up again
 * in the next model. The fake clock is moved by hand past the save delay. Replies still arrive
 * through the event loop, which is why results are waited for.
 */
#include "KirunKit/setup/SettingsModel.h"

#include "AccountFixture.h"
#include "FakeClock.h"

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;
using namespace kirun;
using namespace kirun::test;
using standin::Answer;

namespace {

class SettingsModelTest : public AccountTest
{
protected:
    void SetUp() override
    {
        AccountTest::SetUp();
        server.answer("PATCH", "/me", Answer::json(compact(accountJson())));
        // Signing in does not fetch this; it is requested once a settings model exists.
        server.answer("GET", "/auth/providers",
            Answer::json(R"({"linkedin_client_id":"li-service","google_ios_client_id":null})"));
        signIn();
    }

    // One clock serves successive models of a test, so time runs on when a screen is left and
    // opened again.
    FakeClock clock;
};

TEST_F(SettingsModelTest, LeavingRightAfterAnEditStillSaves)
{
    auto settings = std::make_unique<SettingsModel>(*app, clock, 0);
    settings->profile()->setJobTitle(u"Cook"_s);
    // The model goes before the clock has moved, so the save cannot come from a delay that ran out
    // while the screen was open.
    settings.reset(); // another section was chosen
    clock.advance(700ms);
    ASSERT_TRUE(waitUntil([&] { return server.count("PATCH", "/me") == 1; }));
    // The body holds the edited field alone, not the whole profile.
    EXPECT_EQ(lastBody("PATCH", "/me"), (QJsonObject { { u"job_title"_s, u"Cook"_s } }));
}

// A change the service was away for, and whose screen was left: the next
// settings screen shows that change and its failure (not the service's older
// value), and it goes once the service answers. It never goes for another
// account.
TEST_F(SettingsModelTest, AChangeNotSavedIsShownAgainUntilItGoes)
{
    server.answer("PATCH", "/me", Answer::dropConnection());
    auto settings = std::make_unique<SettingsModel>(*app, clock, 0);
    settings->profile()->setJobTitle(u"Cook"_s);
    clock.advance(700ms);
    ASSERT_TRUE(waitUntil([&] { return !settings->saveError().isEmpty(); }));
    settings.reset();
    // Lets events left over from the destroyed model run before the next one is made.
    spin(20ms);

    settings = std::make_unique<SettingsModel>(*app, clock, 0);
    EXPECT_EQ(settings->profile()->jobTitle(), u"Cook"_s);
    EXPECT_FALSE(settings->saveError().isEmpty());
    // The answer is replaced before the retry, because the earlier one would drop the connection
    // again.
    server.answer("PATCH", "/me", Answer::json(compact(accountJson({ { u"job_title"_s, u"Cook"_s } }))));
    settings->retrySave();
    ASSERT_TRUE(waitUntil([&] { return settings->saved(); }));
    EXPECT_EQ(lastBody("PATCH", "/me"), (QJsonObject { { u"job_title"_s, u"Cook"_s } }));

    // Left behind, then the account ends: nothing goes for the next one.
    server.answer("PATCH", "/me", Answer::dropConnection());
    settings->profile()->setJobTitle(u"Chef"_s);
    clock.advance(700ms);
    ASSERT_TRUE(waitUntil([&] { return !settings->saveError().isEmpty(); }));
    settings.reset();
    // Counted before signing out, so a request sent during sign-out or the next sign-in would also
    // break the final comparison.
    const qsizetype sent = server.count("PATCH", "/me");
    run(app->signOut());
    signIn({ { u"id"_s, u"0b0c9a52-7a41-4d1e-9b3e-5c2f8d6a1e07"_s } });
    settings = std::make_unique<SettingsModel>(*app, clock, 0);
    EXPECT_NE(settings->profile()->jobTitle(), u"Chef"_s);
    EXPECT_TRUE(settings->saveError().isEmpty());
    // A request that must not happen cannot be waited for, so the event loop gets 50 ms in which
    // it could show up.
    spin(50ms);
    EXPECT_EQ(server.count("PATCH", "/me"), sent);
}

TEST_F(SettingsModelTest, ShowingTheSettingsLoadsTheSignInConfiguration)
{
    // A session restored at launch never showed the welcome card.
    EXPECT_EQ(app->linkedinClientId(), u""_s);
    const SettingsModel settings(*app, clock, 0);
    ASSERT_TRUE(waitUntil([&] { return app->linkedinClientId() == u"li-service"_s; }));
}

TEST_F(SettingsModelTest, TheFirstTabComesFromTheDeveloperSetting)
{
    // Each pair is the setting and the expected tab. A value out of range becomes -1, and paneOf
    // turns -1 into pane 0: 7 gives tab -1 and pane 0, while 3 stays 3 in both.
    const std::pair<qint64, int> cases[] = { { 0, 0 }, { 2, 2 }, { 3, 3 }, { -1, -1 }, { 7, -1 } };
    for (const auto& [value, tab] : cases) {
        const SettingsModel settings(*app, clock, value);
        EXPECT_EQ(settings.initialTab(), tab) << value;
        EXPECT_EQ(SettingsModel::paneOf(settings.initialTab()), tab < 0 ? 0 : tab);
    }
}

TEST_F(SettingsModelTest, ARefusedDeletionShowsItsMessageAndKeepsTheAccount)
{
    server.answer("DELETE", "/me", Answer::error(409, u"Cancel your planned calls first"_s));
    SettingsModel settings(*app, clock, 1);
    settings.deleteAccount();
    // Already true when the call returns, before the event loop has delivered a reply.
    EXPECT_TRUE(settings.deleting());
    ASSERT_TRUE(waitUntil([&] { return !settings.deleting(); }));
    EXPECT_EQ(settings.deleteError(), u"Cancel your planned calls first"_s);
    EXPECT_EQ(app->phase(), AppModel::Phase::Home);

    server.answer("DELETE", "/me", Answer::noContent());
    settings.deleteAccount();
    EXPECT_EQ(settings.deleteError(), u""_s); // cleared as the next try starts
    ASSERT_TRUE(waitUntil([&] { return app->phase() == AppModel::Phase::SignedOut; }));
}

} // namespace
