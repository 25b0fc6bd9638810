#include "KirunKit/app/AppModel.h"

#include "KirunKit/app/DeepLink.h"
#include "KirunKit/app/LaunchTiming.h"
#include "KirunKit/client/APIError.h"
#include "KirunKit/client/AuthSession.h"
#include "KirunKit/client/Keychain.h"
#include "KirunKit/client/TokenStore.h"
#include "Printers.h"
#include "StandIn.h"
#include "Wait.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSettings>
#include <QSignalSpy>
#include <QUuid>

#include <gtest/gtest.h>

#include <cmath>
#include <deque>
#include <limits>
#include <memory>

using namespace Qt::StringLiterals;
using namespace kirun;
using standin::Answer;
using Phase = AppModel::Phase;

namespace {

// Both account ids are well-formed UUIDs, because the model's user id is compared with a QUuid
// built from them.
const QString accountA = u"6a1f2a4e-58f5-4b43-9c21-9d1f1a7b0a01"_s;
const QString accountB = u"0b2c3d4e-1111-4222-8333-944455566677"_s;
const QString roomCode = u"abcdefghjk"_s;
const QString roomLinkText = u"https://"_s + DeepLink::webHost() + u"/c/abcdefghjk"_s;

// An account as the service would send it. Without a time zone the member is still written, as
// null, which reads back as no zone.
QByteArray userJson(
    const QString& id, bool onboarded, const std::optional<QString>& timeZone = {}, const QString& name = u"Ann"_s)
{
    QJsonObject user {
        { u"id"_s, id },
        { u"name"_s, name },
        { u"ui_lang"_s, u"en"_s },
        { u"onboarded"_s, onboarded },
        { u"time_zone"_s, timeZone ? QJsonValue(*timeZone) : QJsonValue(QJsonValue::Null) },
    };
    return QJsonDocument(user).toJson(QJsonDocument::Compact);
}

// The account is built by userJson and parsed again so that it nests as an object, not as a text.
// The token texts contain the id, so two accounts never get the same tokens.
QByteArray signInJson(const QString& id, bool onboarded, const std::optional<QString>& timeZone = {})
{
    const QJsonObject tokens {
        { u"access_token"_s, QString(u"access-"_s + id) },
        { u"refresh_token"_s, QString(u"refresh-"_s + id) },
        { u"expires_in"_s, 3600 },
    };
    const QJsonObject answer {
        { u"tokens"_s, tokens },
        { u"user"_s, QJsonDocument::fromJson(userJson(id, onboarded, timeZone)).object() },
        { u"created"_s, false },
    };
    return QJsonDocument(answer).toJson(QJsonDocument::Compact);
}

// The system zone's IANA id, such as Europe/Berlin. An account that already carries it gives the
// model nothing to update, which keeps PATCH requests out of the counts.
QString deviceZone()
{
    return QString::fromUtf8(QTimeZone::systemTimeZone().id());
}

// The root model over a real session that talks HTTP to the stand-in service.
class AppModelTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The service was started by a member initializer, where a fatal assertion cannot stop the
        // test, so the result is checked here.
        ASSERT_TRUE(serviceStarted);
        // QSettings outlives a single test, so a provider remembered by an earlier case would
        // otherwise show up in this one.
        QSettings().remove(QString::fromLatin1(AppModel::signedInViaKey));
        // The account's zone is the device's unless a case says otherwise, so
        // the sync after start and sign-in stays quiet.
        service.answer("PATCH", "/me", Answer::json(userJson(accountA, true, deviceZone())));
        service.answer("POST", "/auth/logout", Answer::noContent());
    }

    // Call this before startModel() when a case needs an account restored: with an empty store,
    // start ends signed out without asking the service.
    void storeTokens() { test::run(store->save(TokenPair { u"access"_s, u"refresh"_s, 3600 })); }

    // Runs start (or launch) to its end.
    void startModel() { test::run(model.start()); }

    qsizetype patches() const { return service.count("PATCH", "/me"); }

    // The order of these members matters at both ends. Each one uses those above it, and
    // destruction runs backwards, so the model goes before its session and the session before the
    // store and the service.
    standin::StandIn service;
    bool serviceStarted = service.start(); // before the session takes its address
    std::shared_ptr<MemoryTokenStore> store = std::make_shared<MemoryTokenStore>();
    AuthSession session { service.baseUrl(), store };
    AppModel model { session };
};

TEST_F(AppModelTest, StartSetsThePhaseFromTheRestoredAccount)
{
    // An empty "me" means that no answer is scripted, since without tokens no request may be sent.
    // The last row is a 200 whose account lacks required members: it counts as unreachable, not as
    // signed out, just as a server error does.
    const struct
    {
        const char* name;
        bool tokens;
        std::optional<Answer> me;
        Phase phase;
        bool hasUser;
    } rows[] = {
        { "no tokens", false, std::nullopt, Phase::SignedOut, false },
        { "onboarded", true, Answer::json(userJson(accountA, true, deviceZone())), Phase::Home, true },
        { "not onboarded", true, Answer::json(userJson(accountA, false, deviceZone())), Phase::Setup, true },
        { "server error", true, Answer::error(500, u"down"_s), Phase::Unreachable, false },
        { "unreadable account", true, Answer::json(R"({"id":"x"})"), Phase::Unreachable, false },
    };
    // Every row has its own service, store and model, so request counts start at zero and no
    // answer leaks from one row into the next.
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        standin::StandIn fresh;
        ASSERT_TRUE(fresh.start());
        auto tokens = std::make_shared<MemoryTokenStore>();
        if (row.tokens)
            test::run(tokens->save(TokenPair { u"a"_s, u"r"_s, 60 }));
        if (row.me)
            fresh.answer("GET", "/me", *row.me);
        AuthSession rowSession(fresh.baseUrl(), tokens);
        AppModel rowModel(rowSession);
        QSignalSpy phases(&rowModel, &AppModel::phaseChanged);
        test::run(rowModel.start());
        EXPECT_EQ(rowModel.phase(), row.phase);
        EXPECT_EQ(rowModel.hasUser(), row.hasUser);
        // The model goes from Launching straight to its final phase; a passing wrong phase would
        // show here as a second signal.
        EXPECT_EQ(phases.count(), 1);
        EXPECT_EQ(fresh.count("GET", "/me"), row.tokens ? 1 : 0);
        EXPECT_EQ(fresh.count("PATCH", "/me"), 0);
    }
}

// A 401 on the account makes the session try a renewal, and only the refusal of that renewal ends
// the sign-in. The useless tokens are then removed from the store, unlike in the unreachable
// cases, which keep them.
TEST_F(AppModelTest, RefusedTokensAtRestoreMeanSignedOut)
{
    storeTokens();
    service.answer("GET", "/me", Answer::error(401, u"expired"_s));
    service.answer("POST", "/auth/refresh", Answer::error(403, u"revoked"_s));
    startModel();
    EXPECT_EQ(model.phase(), Phase::SignedOut);
    EXPECT_EQ(test::run(store->load()), std::nullopt);
}

TEST_F(AppModelTest, UnreachableKeepsTheAccountAndTryAgainRecovers)
{
    // No answer at all (nothing listens on the port): no connection.
    {
        // This part uses its own store and session, as the fixture's session is bound to a service
        // that does answer.
        auto tokens = std::make_shared<MemoryTokenStore>();
        test::run(tokens->save(TokenPair { u"a"_s, u"r"_s, 60 }));
        AuthSession offline(QUrl(u"http://127.0.0.1:1"_s), tokens);
        AppModel offlineModel(offline);
        test::run(offlineModel.start());
        EXPECT_EQ(offlineModel.phase(), Phase::Unreachable);
        EXPECT_TRUE(test::run(tokens->load()).has_value()); // kept for "Try again"
    }

    storeTokens();
    service.answer("GET", "/me", Answer::json(userJson(accountA, true, deviceZone())));
    startModel();
    ASSERT_EQ(model.phase(), Phase::Home);

    // A later scripted answer replaces the earlier one. The second start fails with a 503, and the
    // phase changes while the account loaded by the first start stays in the model.
    service.answer("GET", "/me", Answer::error(503, u"maintenance"_s));
    startModel();
    EXPECT_EQ(model.phase(), Phase::Unreachable);
    ASSERT_TRUE(model.user().has_value());
    EXPECT_EQ(model.user()->id, QUuid(accountA));

    // The phase holds while "Try again" waits for the answer.
    service.answer("GET", "/me", Answer::json(userJson(accountA, false, deviceZone())).hold());
    // The task begins to run when it is called, so the request goes out before anyone waits for
    // it. The task is kept in a variable and run to its end after the answer is released.
    auto retry = model.start();
    ASSERT_TRUE(test::waitUntil([&] { return service.heldCount() == 1; }));
    EXPECT_EQ(model.phase(), Phase::Unreachable);
    service.releaseAll();
    test::run(std::move(retry));
    EXPECT_EQ(model.phase(), Phase::Setup);
}

// A token store whose keychain cannot be read, as with no Secret Service.
class UnreadableTokenStore : public MemoryTokenStore
{
public:
    // This is a coroutine, so the exception reaches whoever awaits the load, as a failing
    // keychain's would. Saving is not overridden and works even while broken is set, which lets a
    // test put tokens in first.
    QCoro::Task<std::optional<TokenPair>> load() override
    {
        if (broken)
            throw KeychainError(u"No secure storage (Secret Service) is running"_s);
        co_return co_await MemoryTokenStore::load();
    }
    bool broken = true;
};

TEST_F(AppModelTest, AnUnreadableKeychainSaysSoAndNothingIsSent)
{
    auto tokens = std::make_shared<UnreadableTokenStore>();
    test::run(tokens->save(TokenPair { u"a"_s, u"r"_s, 60 }));
    AuthSession keychainSession(service.baseUrl(), tokens);
    AppModel keychainModel(keychainSession);
    service.answer("GET", "/me", Answer::json(userJson(accountA, true, deviceZone())));

    test::run(keychainModel.start());
    EXPECT_EQ(keychainModel.phase(), Phase::Unreachable);
    // Compared with the message of the same kind of error rather than a fixed text, so the wording
    // can change without touching this case.
    EXPECT_EQ(keychainModel.unreachableReason(), APIError::keychainUnavailable({}).userMessage());
    EXPECT_FALSE(keychainModel.unreachableReason().isEmpty());
    EXPECT_EQ(service.count("GET", "/me"), 0);

    // Unlocked, "Try again" restores the account and the reason goes.
    tokens->broken = false;
    // The same model and session are started again, so this also shows that a failed load is not
    // remembered: the store is read anew.
    test::run(keychainModel.start());
    EXPECT_EQ(keychainModel.phase(), Phase::Home);
    EXPECT_TRUE(keychainModel.unreachableReason().isEmpty());

    // A service that does not answer is "no connection": no reason of its own.
    service.answer("GET", "/me", Answer::error(503, u"maintenance"_s));
    test::run(keychainModel.start());
    EXPECT_EQ(keychainModel.phase(), Phase::Unreachable);
    EXPECT_TRUE(keychainModel.unreachableReason().isEmpty());
}

// Here the refusal is met by a request sent through the session, not by the model itself. The
// model must still follow and sign out, while the pending room, nick, message and draft stay for
// the next sign-in.
TEST_F(AppModelTest, RefusedRenewalLaterSignsOutAndKeepsWhatLinksLeft)
{
    storeTokens();
    service.answer("GET", "/me", Answer::json(userJson(accountA, true, deviceZone())));
    startModel();
    ASSERT_EQ(model.phase(), Phase::Home);
    model.open(roomLinkText);
    model.open(u"kirun://@annabel/write?text=hi"_s);
    model.setDraft(u"U1"_s, u"half a thought"_s);

    service.answer("GET", "/people", Answer::error(401, u"expired"_s));
    service.answer("POST", "/auth/refresh", Answer::error(403, u"revoked"_s));
    APIRequest<QJsonValue> people;
    people.method = "GET";
    people.path = u"/people"_s;
    EXPECT_THROW(test::run(session.send(people)), APIError);
    // The phase is awaited rather than read at once, because the model may hear of the lost
    // session only after the failed request has thrown.
    ASSERT_TRUE(test::waitUntil([&] { return model.phase() == Phase::SignedOut; }));
    EXPECT_FALSE(model.hasUser());
    EXPECT_EQ(model.pendingRoom(), roomCode);
    EXPECT_EQ(model.pendingNick(), u"annabel"_s);
    EXPECT_EQ(model.messageToWrite()->text, u"hi"_s);
    EXPECT_EQ(model.draft(u"U1"_s), u"half a thought"_s);
}

TEST(LaunchTiming, WaitIsTheRestOfTheMinimum)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    // The minimum is 3.5 seconds: after 1 second 2.5 remain, and after 3.5 or more nothing does. A
    // negative time counts as none passed, so the wait never exceeds the minimum. A value that is
    // not finite gives no wait, so a broken clock cannot hold up the launch.
    const struct
    {
        double elapsed;
        double wait;
    } rows[] = { { 5, 0 }, { 3.5, 0 }, { 1, 2.5 }, { 0, 3.5 }, { -2, 3.5 }, { nan, 0 }, { inf, 0 }, { -inf, 0 } };
    for (const auto& row : rows)
        EXPECT_DOUBLE_EQ(loadingWait(row.elapsed), row.wait) << row.elapsed;
}

// A task already finished. The stand-in sleeps and hooks below record what
// they are asked and hand one back, so none of their capturing lambdas is a
// coroutine (its captures would be gone once it had suspended).
QCoro::Task<> finished()
{
    co_return;
}

// launch under a scripted clock and a recording sleep.
class LaunchTest : public AppModelTest
{
protected:
    // A clock that hands out its readings in order and then repeats the last one, so a launch may
    // read it more often than scripted. With { 100, 105 } the first call gives 100 and each later
    // one 105. The list must not be empty.
    AppModel::Clock clockReading(std::deque<double> readings)
    {
        return [this, readings]() mutable {
            ++clockReads;
            const double value = readings.front();
            if (readings.size() > 1)
                readings.pop_front();
            return value;
        };
    }
    // Notes the seconds asked for and returns at once. It looks at the fixture's own model, so it
    // fits only launches of that model; a case with a model per row brings its own sleep.
    AppModel::Sleep recordingSleep()
    {
        return [this](double seconds) {
            sleeps.push_back(seconds);
            loadingShownDuringSleep = model.loadingShown();
            return finished();
        };
    }
    AppModel::Hook countingHook()
    {
        return [this] {
            ++hookRuns;
            return finished();
        };
    }

    std::vector<double> sleeps;
    int hookRuns = 0;
    int clockReads = 0;
    bool loadingShownDuringSleep = true;
};

TEST_F(LaunchTest, SignedOutWaitsForTheRestOfTheMinimum)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    // The two readings are taken as start and end of the restore: 100 to 101 is 1 second, so 2.5
    // remain of the 3.5. From 100 to 90 is minus 10, which asks for the full 3.5 and not for 13.5.
    const struct
    {
        const char* name;
        std::deque<double> clock;
        std::vector<double> sleeps;
    } rows[] = {
        { "restore took 5 s", { 100, 105 }, {} },
        { "restore took 1 s", { 100, 101 }, { 2.5 } },
        { "clock went backwards", { 100, 90 }, { 3.5 } },
        { "elapsed is not a number", { 100, nan }, {} },
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        AuthSession rowSession(service.baseUrl(), std::make_shared<MemoryTokenStore>());
        AppModel rowModel(rowSession);
        std::vector<double> slept;
        // Starts as true, so the check for false below can pass only if the sleep really ran and
        // found the loading stage not yet marked as shown.
        bool shownWhileSleeping = true;
        const AppModel::Sleep sleep = [&](double seconds) {
            slept.push_back(seconds);
            shownWhileSleeping = rowModel.loadingShown();
            return finished();
        };
        QSignalSpy stages(&rowModel, &AppModel::welcomeStageChanged);
        test::run(rowModel.launch(countingHook(), sleep, clockReading(row.clock)));
        EXPECT_EQ(slept, row.sleeps);
        if (!row.sleeps.empty()) {
            EXPECT_FALSE(shownWhileSleeping);
        }
        // With or without a sleep, the launch ends in the same state: the loading stage is marked
        // as shown and the sign-in choices are up.
        EXPECT_TRUE(rowModel.loadingShown());
        EXPECT_EQ(rowModel.phase(), Phase::SignedOut);
        EXPECT_EQ(rowModel.welcomeStage(), AppModel::WelcomeStage::SignIn);
    }
}

TEST_F(LaunchTest, TheWaitCountsFromTheStartOfTheLaunch)
{
    // The restore takes a second of the clock: the service refuses the stored
    // tokens (so nobody is signed in) only after it has passed.
    double now = 100;
    storeTokens();
    // The clock moves on only when the request arrives. A launch that read its start time before
    // the restore sees 100 and 101 and sleeps 2.5 seconds; one that read it afterwards would see
    // no time passed and sleep 3.5.
    service.setHandler("GET", "/me", [&now](const standin::RecordedRequest&) {
        now += 1;
        return Answer::error(401, u"expired"_s);
    });
    service.answer("POST", "/auth/refresh", Answer::error(401, u"revoked"_s));
    test::run(model.launch(countingHook(), recordingSleep(), [&now] { return now; }));
    EXPECT_EQ(model.phase(), Phase::SignedOut);
    EXPECT_EQ(sleeps, std::vector<double> { 2.5 });
    EXPECT_TRUE(model.loadingShown());
}

TEST_F(LaunchTest, SignedInShowsAtOnceAndASecondLaunchDoesNotRestoreAgain)
{
    storeTokens();
    service.answer("GET", "/me", Answer::json(userJson(accountA, true, deviceZone())));
    // Only 0.2 seconds pass, which would leave 3.3 to wait for someone signed out. With an account
    // restored there is no sleep at all.
    test::run(model.launch(countingHook(), recordingSleep(), clockReading({ 100, 100.2 })));
    EXPECT_EQ(model.phase(), Phase::Home);
    EXPECT_TRUE(model.loadingShown());
    EXPECT_TRUE(sleeps.empty());
    EXPECT_EQ(hookRuns, 1);

    // The phase has left Launching, so this launch neither asks for the account nor runs the hook;
    // both counts stay at one from the first launch.
    test::run(model.launch(countingHook(), recordingSleep(), clockReading({ 200 })));
    EXPECT_EQ(service.count("GET", "/me"), 1);
    EXPECT_EQ(hookRuns, 1);
}

TEST_F(LaunchTest, ASecondLaunchAfterStartUpOnlyMarksTheLoadingStageShown)
{
    startModel(); // nobody signed in: signedOut, the loading stage not yet shown
    ASSERT_EQ(model.phase(), Phase::SignedOut);
    ASSERT_EQ(model.welcomeStage(), AppModel::WelcomeStage::Loading);
    // Both readings are 0, so a launch that did wait would ask for the full 3.5 seconds. The empty
    // list of sleeps therefore proves that the wait was skipped, not that it came out as zero.
    test::run(model.launch(countingHook(), recordingSleep(), clockReading({ 0, 0 })));
    EXPECT_TRUE(model.loadingShown());
    EXPECT_EQ(model.welcomeStage(), AppModel::WelcomeStage::SignIn);
    EXPECT_TRUE(sleeps.empty());
    EXPECT_EQ(hookRuns, 0);
}

TEST_F(LaunchTest, AnInterruptedSleepStillShowsTheSignInChoices)
{
    // This lambda may be a coroutine itself because it captures nothing that could be gone later.
    // It returns early from a wait of 3 seconds, and the launch must go on to the sign-in choices
    // all the same.
    const AppModel::Sleep interrupted = [](double) -> QCoro::Task<> {
        co_return; // cancelled at once
    };
    test::run(model.launch(countingHook(), interrupted, clockReading({ 0, 0.5 })));
    EXPECT_TRUE(model.loadingShown());
}

// Sign-in

struct SignInRow
{
    // One sign-in: keepRoom and invitedVia are passed to signIn, and the last two fields are what
    // the model must hold afterwards.
    const char* name;
    bool keepRoom;
    std::optional<QString> invitedVia;
    bool guestChoseSignIn;
    QString pendingRoom;
};

TEST_F(AppModelTest, SignInSideEffects)
{
    // Only the third row loses its room: the person came in through it as a guest and did not ask
    // to keep it, so the room and the earlier choice to sign in are both cleared. With keepRoom
    // set, or with no inviting room, both stay as they were.
    const SignInRow rows[] = {
        { "room kept to join after", true, std::nullopt, true, roomCode },
        { "room kept, came as a guest", true, roomCode, true, roomCode },
        { "guest's room used up", false, roomCode, false, QString() },
        { "welcome card", false, std::nullopt, true, roomCode },
    };
    service.answer("POST", "/auth/google", Answer::json(signInJson(accountA, true, deviceZone())));
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        AuthSession rowSession(service.baseUrl(), std::make_shared<MemoryTokenStore>());
        AppModel rowModel(rowSession);
        test::run(rowModel.start());
        rowModel.open(roomLinkText);
        rowModel.chooseSignIn(); // the welcome card case leaves both as they are
        test::run(rowModel.signIn(SignInEndpoint { SignIn::Google { u"id-token"_s } }, row.invitedVia, row.keepRoom));
        EXPECT_EQ(rowModel.guestChoseSignIn(), row.guestChoseSignIn);
        EXPECT_EQ(rowModel.pendingRoom(), row.pendingRoom);
        EXPECT_EQ(rowModel.phase(), Phase::Home);
        // Once home, the signed-in window shows whatever room is still pending, so a room that was
        // used up must not open there.
        EXPECT_EQ(rowModel.homeRoom(), row.pendingRoom);
    }
}

TEST_F(AppModelTest, SignInRemembersTheProviderAndAnErrorChangesNothing)
{
    const struct
    {
        SignInEndpoint endpoint;
        QByteArray path;
        QString provider;
    } rows[] = {
        { { SignIn::Apple { u"identity"_s } }, "/auth/apple", u"apple"_s },
        { { SignIn::Google { u"id-token"_s } }, "/auth/google", u"google"_s },
        { { SignIn::LinkedIn { u"code"_s, u"kirun://auth"_s } }, "/auth/linkedin", u"linkedin"_s },
    };
    startModel();
    for (const auto& row : rows) {
        // The answer is scripted for one request, and its account is not onboarded, so each
        // sign-in leads to Setup.
        service.answerOnce("POST", row.path, Answer::json(signInJson(accountA, false, deviceZone())));
        QSignalSpy providerChanges(&model, &AppModel::lastSignInProviderChanged);
        test::run(model.signIn(row.endpoint, std::nullopt, false));
        EXPECT_EQ(model.lastSignInProvider(), row.provider);
        // The key is spelled out here, so renaming it in the model fails this check; a renamed key
        // would lose the provider already stored on a device.
        EXPECT_EQ(QSettings().value(u"kirun.signedInVia"_s).toString(), row.provider);
        EXPECT_EQ(providerChanges.count(), 1);
        EXPECT_EQ(model.phase(), Phase::Setup);
    }

    // A refused sign-in: the error reaches the caller; the stored tokens, the
    // remembered provider, the account, the phase and the room stay.
    model.open(roomLinkText);
    // These are the tokens of the last successful sign-in in the loop. The attempt below must
    // leave them in place, although it got as far as asking the service.
    const auto tokensBefore = test::run(store->load());
    service.answer("POST", "/auth/apple", Answer::error(401, u"bad proof"_s));
    QSignalSpy anyPhase(&model, &AppModel::phaseChanged);
    QSignalSpy anyUser(&model, &AppModel::userChanged);
    // The arguments are those that would use up the guest's room on success, so the room surviving
    // shows that side effects wait for the service's yes.
    EXPECT_THROW(test::run(model.signIn(SignInEndpoint { SignIn::Apple { u"forged"_s } }, roomCode, false)), APIError);
    EXPECT_EQ(model.lastSignInProvider(), u"linkedin"_s);
    EXPECT_EQ(test::run(store->load()), tokensBefore);
    EXPECT_EQ(model.pendingRoom(), roomCode);
    EXPECT_EQ(anyPhase.count(), 0);
    EXPECT_EQ(anyUser.count(), 0);
}

TEST_F(AppModelTest, SignInConfigurationFallsBackSilentlyAndIsNeverMerged)
{
    // The service names only one client id. The other stays empty although a bundled value was
    // passed in, because the service's answer counts as a whole and gaps in it are not filled.
    service.answerOnce("GET", "/auth/providers", Answer::json(R"({"linkedin_client_id":"L-service"})"));
    test::run(model.loadSignInConfig(u"L-bundle"_s, u"G-bundle"_s));
    EXPECT_EQ(model.signInConfig().linkedinClientId, u"L-service"_s);
    EXPECT_EQ(model.signInConfig().googleIosClientId, std::nullopt);
    EXPECT_FALSE(service.requests().back().hasHeader("Authorization"));

    // When the request fails, both bundled values are used, and the id from the earlier answer is
    // replaced too. Nothing is thrown to the caller.
    service.answerOnce("GET", "/auth/providers", Answer::error(500, u"down"_s));
    test::run(model.loadSignInConfig(u"L-bundle"_s, u"G-bundle"_s));
    EXPECT_EQ(model.linkedinClientId(), u"L-bundle"_s);
    EXPECT_EQ(model.googleClientId(), u"G-bundle"_s);
}

TEST_F(AppModelTest, SignOutForgetsTheProviderAndKeepsDrafts)
{
    service.answer("POST", "/auth/google", Answer::json(signInJson(accountA, true, deviceZone())));
    startModel();
    test::run(model.signIn(SignInEndpoint { SignIn::Google { u"t"_s } }, std::nullopt, false));
    model.setDraft(u"U1"_s, u"draft"_s);
    model.open(u"kirun://@annabel"_s);

    // Signing out tells the service once, empties the token store and removes the remembered
    // provider. Drafts and the nick from a link are not tied to the session and stay.
    test::run(model.signOut());
    EXPECT_EQ(model.phase(), Phase::SignedOut);
    EXPECT_FALSE(QSettings().contains(u"kirun.signedInVia"_s));
    EXPECT_EQ(model.lastSignInProvider(), QString());
    EXPECT_EQ(model.draft(u"U1"_s), u"draft"_s);
    EXPECT_EQ(model.pendingNick(), u"annabel"_s);
    EXPECT_EQ(service.count("POST", "/auth/logout"), 1);
    EXPECT_EQ(test::run(store->load()), std::nullopt);
}

TEST_F(AppModelTest, DeleteAccountFailsWithoutChangeOrSignsOut)
{
    storeTokens();
    service.answer("GET", "/me", Answer::json(userJson(accountA, true, deviceZone())));
    startModel();

    // The error is passed on to the caller and nothing changes locally; only a confirmed deletion
    // ends the sign-in.
    service.answerOnce("DELETE", "/me", Answer::error(500, u"try later"_s));
    EXPECT_THROW(test::run(model.deleteAccount()), APIError);
    EXPECT_EQ(model.phase(), Phase::Home);
    EXPECT_TRUE(model.hasUser());

    service.answerOnce("DELETE", "/me", Answer::noContent());
    test::run(model.deleteAccount());
    EXPECT_EQ(model.phase(), Phase::SignedOut);
    EXPECT_FALSE(model.hasUser());
}

// Time zone

TEST_F(AppModelTest, TimeZoneIsSentOnlyWhenItDiffersAndOnlyItIsCopied)
{
    const QTimeZone berlin("Europe/Berlin");
    storeTokens();
    service.answer("GET", "/me", Answer::json(userJson(accountA, true, u"Europe/Berlin"_s)));
    // The PATCH sent after the start gets the fixture's default answer, which carries the device's
    // zone, and that ends the wait below. On a device in Berlin nothing is sent and the wait is
    // over at once.
    startModel();
    // The device's zone goes out after start (unless it is Berlin's).
    ASSERT_TRUE(test::waitUntil([&] { return model.user()->timeZone == deviceZone(); }));
    // Dropping the recorded requests takes the PATCH from the start out of the count, so patches()
    // begins at zero here.
    service.clearRequests();

    // The account already has it: nothing is sent.
    model.apply(apiDecoder.decode<User>(userJson(accountA, true, u"Europe/Berlin"_s)));
    test::run(model.saveTimeZone(berlin));
    EXPECT_EQ(patches(), 0);

    // No zone yet: one PATCH with the zone alone; of the answer only the zone
    // is taken.
    model.apply(apiDecoder.decode<User>(userJson(accountA, true, std::nullopt, u"Local name"_s)));
    // The answer carries another name than the local account on purpose: the zone must be taken
    // over and the name must not, or an update under way could undo a local edit.
    service.answerOnce("PATCH", "/me", Answer::json(userJson(accountA, true, u"Europe/Berlin"_s, u"Service name"_s)));
    QSignalSpy users(&model, &AppModel::userChanged);
    test::run(model.saveTimeZone(berlin));
    ASSERT_EQ(patches(), 1);
    EXPECT_EQ(service.requests().back().json().object(), QJsonObject({ { u"time_zone"_s, u"Europe/Berlin"_s } }));
    EXPECT_EQ(model.user()->timeZone, u"Europe/Berlin"_s);
    EXPECT_EQ(model.user()->name, u"Local name"_s);
    EXPECT_EQ(users.count(), 1);

    // A failed update is ignored.
    model.apply(apiDecoder.decode<User>(userJson(accountA, true, std::nullopt)));
    // The failure must not leave saveTimeZone as an exception, since run would pass it on and fail
    // the test. The account simply stays without a zone.
    service.answerOnce("PATCH", "/me", Answer::error(500, u"down"_s));
    test::run(model.saveTimeZone(berlin));
    EXPECT_EQ(model.user()->timeZone, std::nullopt);
}

TEST_F(AppModelTest, TimeZoneAnswerForOneAccountNeverLandsOnTheNext)
{
    startModel();
    // The tokens are stored after the start, so the start finds nobody signed in and sends
    // nothing. The account is then applied by hand, and the PATCH has a token to go out with.
    storeTokens();
    model.apply(apiDecoder.decode<User>(userJson(accountA, true, std::nullopt)));
    service.answerOnce("PATCH", "/me", Answer::json(userJson(accountA, true, u"Asia/Tokyo"_s)).hold());
    // The task is left waiting at the service while the account changes under it. When it resumes,
    // it has to notice that the current user is no longer the one it was sent for.
    auto saving = model.saveTimeZone(QTimeZone("Asia/Tokyo"));
    ASSERT_TRUE(test::waitUntil([&] { return service.heldCount() == 1; }));

    // Account B signs in while A's answer is on its way.
    service.answerOnce("POST", "/auth/google", Answer::json(signInJson(accountB, true, u"America/Chicago"_s)));
    test::run(model.signIn(SignInEndpoint { SignIn::Google { u"b"_s } }, std::nullopt, false));
    ASSERT_EQ(model.user()->id, QUuid(accountB));

    service.releaseAll();
    test::run(std::move(saving));
    EXPECT_EQ(model.user()->id, QUuid(accountB));
    // Only the wrong zone is ruled out. Chicago cannot be expected for certain, because the sync
    // after B's sign-in may already have replaced it with the device's zone.
    EXPECT_NE(model.user()->timeZone, u"Asia/Tokyo"_s);
}

// Links

TEST_F(AppModelTest, OpenTakesProfilesMessagesAndRooms)
{
    startModel(); // signed out
    QSignalSpy messages(&model, &AppModel::messageToWriteChanged);

    // One link sets both the nick to visit and the message for that person. Signed out, the nick
    // only waits: homeNick stays empty until there is a signed-in window to show it.
    EXPECT_TRUE(model.open(u"kirun://@annabel/write?text=Hello"_s));
    EXPECT_EQ(model.pendingNick(), u"annabel"_s);
    ASSERT_TRUE(model.messageToWrite().has_value());
    EXPECT_EQ(*model.messageToWrite(), (AppModel::MessageToWrite { u"annabel"_s, u"Hello"_s }));
    EXPECT_EQ(model.homeNick(), QString()); // not signed in

    // Another person's message is not handed out and stays.
    EXPECT_EQ(model.takeMessage(u"bob_smith"_s), QString());
    // Asking for another nick's message gives an empty text and uses nothing up, so a chat that
    // opens first cannot swallow a text meant for somebody else.
    EXPECT_TRUE(model.messageToWrite().has_value());

    // A plain profile link drops the earlier message.
    EXPECT_TRUE(model.open(u"https://"_s + DeepLink::webHost() + u"/@Bob_Smith"_s));
    // Nicks are taken in lower case: the link says Bob_Smith, the model holds bob_smith.
    EXPECT_EQ(model.pendingNick(), u"bob_smith"_s);
    EXPECT_FALSE(model.messageToWrite().has_value());
    // One signal for the message arriving and one for it being dropped; the refused takeMessage in
    // between sends none.
    EXPECT_EQ(messages.count(), 2);

    // Neither link is taken, so open returns false and leaves no trace: the first has a foreign
    // host, the second has the app's scheme but names neither a profile nor a room.
    EXPECT_FALSE(model.open(u"https://elsewhere.test/c/abcdefghjk"_s));
    EXPECT_FALSE(model.open(u"kirun://oauth?code=1"_s));
    EXPECT_EQ(model.pendingRoom(), QString());
}

TEST_F(AppModelTest, ARoomLinkWaitsForTheRightScreen)
{
    service.answer("POST", "/auth/google", Answer::json(signInJson(accountA, true, deviceZone())));
    startModel();
    ASSERT_EQ(model.phase(), Phase::SignedOut);
    QSignalSpy welcomeRooms(&model, &AppModel::welcomeRoomChanged);
    QSignalSpy homeRooms(&model, &AppModel::homeRoomChanged);

    // There is one pending room, and the phase decides who sees it: welcomeRoom while signed out,
    // homeRoom once home. Choosing to sign in hides it from the welcome side without forgetting
    // it.
    ASSERT_TRUE(model.open(roomLinkText));
    EXPECT_EQ(model.welcomeRoom(), roomCode);
    EXPECT_EQ(model.homeRoom(), QString());
    model.chooseSignIn();
    EXPECT_EQ(model.welcomeRoom(), QString());
    EXPECT_EQ(model.pendingRoom(), roomCode);
    // The guest cover closing after "sign in first" keeps the room.
    model.setWelcomeRoom(QString());
    EXPECT_EQ(model.pendingRoom(), roomCode);

    test::run(model.signIn(SignInEndpoint { SignIn::Google { u"t"_s } }, std::nullopt, true));
    EXPECT_EQ(model.homeRoom(), roomCode);
    EXPECT_EQ(welcomeRooms.count(), 2); // shown, then hidden by the choice
    // The room appears at home once, although the sign-in changes both the account and the phase.
    EXPECT_EQ(homeRooms.count(), 1);

    // The signed-in window's cover closes.
    model.setHomeRoom(QString());
    EXPECT_EQ(model.pendingRoom(), QString());
    EXPECT_EQ(homeRooms.count(), 2);
}

TEST_F(AppModelTest, ClosingTheGuestCoverWithoutSignInDropsTheRoom)
{
    startModel();
    model.open(roomLinkText);
    // The same call that keeps the room after chooseSignIn() drops it here, because closing the
    // cover without that choice means the guest is done with the room.
    model.setWelcomeRoom(QString());
    EXPECT_EQ(model.pendingRoom(), QString());
    EXPECT_EQ(model.welcomeRoom(), QString());
}

// A room link from outside (the URL scheme, a notification) may only open the
// room's screen: the model marks it, and nothing asks to join.
TEST_F(AppModelTest, ARoomLinkFromOutsideNeverJoinsWithoutAPress)
{
    storeTokens();
    service.answer("GET", "/me", Answer::json(userJson(accountA, true, deviceZone())));
    startModel();
    ASSERT_EQ(model.phase(), Phase::Home);
    QSignalSpy origins(&model, &AppModel::pendingRoomFromOutsideChanged);

    // No origin is given, and the link counts as coming from outside. The careful reading is the
    // default, so a caller has to say InApp explicitly to let a link go further.
    ASSERT_TRUE(model.open(roomLinkText));
    EXPECT_EQ(model.homeRoom(), roomCode);
    EXPECT_TRUE(model.pendingRoomFromOutside());
    ASSERT_TRUE(model.open(u"kirun://c/abcdefghjk"_s, AppModel::LinkOrigin::Outside));
    EXPECT_TRUE(model.pendingRoomFromOutside());
    // A join sent by mistake would go out asynchronously. Turning the event loop for 200 ms gives
    // it time to arrive before the recorded requests are searched.
    test::spin(std::chrono::milliseconds(200));
    for (const auto& request : service.requests())
        EXPECT_FALSE(request.path.startsWith("/rooms"))
            << request.method.constData() << ' ' << request.path.constData();

    // A link pressed inside the app may go straight on; the room screen closing clears it.
    ASSERT_TRUE(model.open(roomLinkText, AppModel::LinkOrigin::InApp));
    EXPECT_FALSE(model.pendingRoomFromOutside());
    model.open(roomLinkText);
    model.setHomeRoom(QString());
    EXPECT_FALSE(model.pendingRoomFromOutside());
    // The four changes are: set by the first link, cleared by the one pressed in the app, set
    // again by the last link and cleared on closing. The second outside link changes nothing and
    // sends no signal.
    EXPECT_EQ(origins.count(), 4);
}

TEST_F(AppModelTest, WantsNewLinkActsOncePerRequest)
{
    QSignalSpy changes(&model, &AppModel::wantsNewLinkChanged);
    EXPECT_FALSE(model.takeWantsNewLink());
    for (int call = 0; call < 2; ++call) {
        model.setWantsNewLink(true);
        EXPECT_TRUE(model.takeWantsNewLink());
        EXPECT_FALSE(model.wantsNewLink());
        EXPECT_FALSE(model.takeWantsNewLink());
    }
    // Two rounds, each with one signal for setting the wish and one for taking it. Taking when
    // nothing is wished for is silent, otherwise there would be more than four.
    EXPECT_EQ(changes.count(), 4); // each request is seen again
}

TEST_F(AppModelTest, PropertiesNotifyOnlyOnRealChanges)
{
    const User user = apiDecoder.decode<User>(userJson(accountA, true, deviceZone()));
    QSignalSpy users(&model, &AppModel::userChanged);
    QSignalSpy phases(&model, &AppModel::phaseChanged);
    QSignalSpy rooms(&model, &AppModel::pendingRoomChanged);
    QSignalSpy nicks(&model, &AppModel::pendingNickChanged);
    QSignalSpy homeNicks(&model, &AppModel::homeNickChanged);
    QSignalSpy stages(&model, &AppModel::welcomeStageChanged);
    QSignalSpy drafts(&model, &AppModel::chatDraftsChanged);

    // The same account is given three times, twice by apply and once by update, and only the first
    // differs from what the model holds.
    model.apply(user);
    model.apply(user);
    model.update(user);
    EXPECT_EQ(users.count(), 1);
    EXPECT_EQ(phases.count(), 1);
    EXPECT_EQ(stages.count(), 1); // loading while launching, none at home

    // Opening the same room again and setting the same code by hand are both repeats, so one
    // signal covers all three calls.
    model.open(roomLinkText);
    model.open(roomLinkText);
    model.setPendingRoom(roomCode);
    EXPECT_EQ(rooms.count(), 1);

    model.open(u"kirun://@annabel"_s);
    // At home the link has already made this nick visible, so setting it again is silent for both
    // nick properties.
    model.setHomeNick(u"annabel"_s);
    EXPECT_EQ(nicks.count(), 1);
    EXPECT_EQ(homeNicks.count(), 1);
    model.apply(std::nullopt); // home → signedOut hides the nick
    EXPECT_EQ(homeNicks.count(), 2);
    EXPECT_EQ(model.pendingNick(), u"annabel"_s);

    model.setDraft(u"U1"_s, u"a"_s);
    model.setDraft(u"U1"_s, u"a"_s);
    EXPECT_EQ(model.takeDraft(u"U1"_s), u"a"_s);
    EXPECT_EQ(model.takeDraft(u"U1"_s), QString());
    model.setDraft(u"U2"_s, QString());
    // The two signals come from storing "a" and from taking it. The repeated set, the second take
    // and an empty draft for someone who has none leave the drafts as they are.
    EXPECT_EQ(drafts.count(), 2);
}

} // namespace
