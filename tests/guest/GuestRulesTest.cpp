/*
 * The rules around a guest's visit are checked here, from the pasted link to the sign-up after the
 * call. Tables cover the plain functions: reading a room code, wording times and names, and
 * choosing the link room's screen. The fixture tests then run the link room and the after-call
 * model against the scripted server, where the request counts show what was sent and what was held
 * back. The last two tests drive the sign-up buttons with routines and a clock supplied by the
 * test.
 */
#include "GuestFixture.h"
#include "KirunKit/app/DeepLink.h"
#include "KirunKit/client/APIError.h"
#include "KirunKit/design/InterfaceLocale.h"
#include "KirunKit/events/AppNotifier.h"
#include "KirunKit/guest/GuestAfterCallModel.h"
#include "KirunKit/guest/GuestLink.h"
#include "KirunKit/guest/GuestSignUp.h"
#include "KirunKit/guest/GuestTexts.h"
#include "KirunKit/guest/LinkRoom.h"
#include "KirunKit/signin/SignInError.h"

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;
using namespace kirun;
using namespace kirun::test;
using standin::Answer;

namespace {

TEST(GuestLinkCode, ReadsLinksThenABareCode)
{
    const QString host = DeepLink::webHost();
    const QString code = u"abcdefgh23"_s;
    struct Case
    {
        QString text;
        std::optional<QString> code;
    };
    // A link is looked for first, with https, the app's own scheme or no scheme, but not http.
    // Once found, other words are ignored. Without a link, the whole trimmed text must be one code
    // of ten characters: nine or eleven fail, and so do codes with i, o or 1. Capitals are
    // accepted in a bare code but not in a link.
    const Case cases[] = {
        { u"https://"_s + host + u"/c/"_s + code, code },
        { u"Join me: https://"_s + host + u"/c/"_s + code + u" tonight"_s, code },
        { host + u"/c/"_s + code, code },
        { u"http://"_s + host + u"/c/"_s + code, std::nullopt },
        { u"  ABCDEFGH23 \n"_s, code },
        { u"abcdefgh2"_s, std::nullopt },
        { u"abcdefgh234"_s, std::nullopt },
        { u"abcdefgh21"_s, std::nullopt },
        { u"abcdefghi2"_s, std::nullopt },
        { u"abcdefgho2"_s, std::nullopt },
        { u"https://"_s + host + u"/c/ABCDEFGH23"_s, std::nullopt },
        { u"https://"_s + host + u"/c/"_s + code + u" zzzzzzzz22"_s, code },
        { code + u" zzzzzzzz22"_s, std::nullopt },
        { u"kirun://c/"_s + code, code },
        { u"   "_s, std::nullopt },
        // Spaces beyond ASCII part words as well: no-break, thin, ideographic.
        { u"Join me:\u00A0https://"_s + host + u"/c/"_s + code + u"\u00A0tonight"_s, code },
        { u"Link\u2009"_s + host + u"/c/"_s + code + u"\u3000ok"_s, code },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text.toStdString());
        EXPECT_EQ(GuestLink::roomCode(c.text), c.code);
    }
}

TEST(GuestScreenTexts, CountdownByMinutesHoursAndDays)
{
    // The locale belongs to one shared instance, so the test sets it before comparing texts
    // instead of relying on what an earlier test left.
    InterfaceLocale::instance().setLocaleID(u"en"_s);
    const struct
    {
        qint64 seconds;
        QString text;
    } cases[] = {
        { 30, u"In 1 minutes. Entry opens 10 minutes before the start."_s },
        { -10, u"In 1 minutes. Entry opens 10 minutes before the start."_s },
        { 3599, u"In 59 minutes. Entry opens 10 minutes before the start."_s },
        { 3600, u"In 1 hours. Entry opens 10 minutes before the start."_s },
        { 86399, u"In 23 hours. Entry opens 10 minutes before the start."_s },
        { 86400, u"In 1 days. Entry opens 10 minutes before the start."_s },
        { 216000, u"In 2 days. Entry opens 10 minutes before the start."_s },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.seconds);
        EXPECT_EQ(GuestTexts::countdown(c.seconds), c.text);
    }
}

TEST(GuestScreenTexts, ZoneLineDayDurationAndLanguages)
{
    InterfaceLocale::instance().setLocaleID(u"en"_s);
    // In December this is 15:30 in Berlin and 23:30 in Tokyo, which gives the 11:30 PM in the
    // table below.
    const QDateTime start(QDate(2026, 12, 18), QTime(14, 30), Qt::UTC);
    const struct
    {
        const char* label;
        QString device;
        std::optional<QString> hostZone;
        bool host;
        std::optional<QString> line;
    } zones[] = {
        { "host's time", u"Europe/Berlin"_s, u"Asia/Tokyo"_s, false, u"Berlin · Lea will have 11:30\u202FPM"_s },
        { "the host sees the city", u"Europe/Berlin"_s, u"Asia/Tokyo"_s, true, u"Berlin"_s },
        { "no host zone", u"Europe/Berlin"_s, std::nullopt, false, u"Berlin"_s },
        { "unknown host zone", u"Europe/Berlin"_s, u"Mars/Olympus"_s, false, u"Berlin"_s },
        { "no city", u"UTC"_s, u"Asia/Tokyo"_s, false, u"Lea will have 11:30\u202FPM"_s },
        { "nothing left", u"UTC"_s, std::nullopt, false, std::nullopt },
    };
    for (const auto& c : zones) {
        SCOPED_TRACE(c.label);
        EXPECT_EQ(GuestTexts::zoneLine(start, c.device, c.hostZone, u"Lea"_s, c.host, u"en"_s), c.line);
    }
    EXPECT_EQ(
        GuestTexts::dayText(start, u"en"_s, QTimeZone(QByteArrayLiteral("Europe/Berlin"))), u"Friday, December 18"_s);
    // Spanish writes weekdays in lower case, so the capital letter shows that the first letter of
    // the line is raised.
    EXPECT_EQ(GuestTexts::dayText(start, u"es"_s, QTimeZone(QByteArrayLiteral("Europe/Madrid"))),
        u"Viernes, 18 de diciembre"_s);

    // Negative time is shown as zero, and minutes run on past the hour: 3725 s is 62 times 60 plus
    // 5, so "62:05".
    for (const auto& [seconds, text] :
        { std::pair { 0LL, "00:00" }, { -4LL, "00:00" }, { 59LL, "00:59" }, { 600LL, "10:00" }, { 3725LL, "62:05" } })
        EXPECT_EQ(GuestTexts::duration(seconds), QString::fromLatin1(text));

    EXPECT_EQ(GuestTexts::languageLine(u"de"_s, u"fr"_s), u"Deutsch · Français"_s);
    // The second language is dropped if it equals the first, is absent or is not in the catalog.
    // An unknown first language gives no line, even when the second is known.
    EXPECT_EQ(GuestTexts::languageLine(u"de"_s, u"de"_s), u"Deutsch"_s);
    EXPECT_EQ(GuestTexts::languageLine(u"de"_s, std::nullopt), u"Deutsch"_s);
    EXPECT_EQ(GuestTexts::languageLine(u"de"_s, u"xx"_s), u"Deutsch"_s);
    EXPECT_EQ(GuestTexts::languageLine(u"xx"_s, u"fr"_s), std::nullopt);

    EXPECT_EQ(GuestTexts::hostText(std::nullopt, std::nullopt), u"The organiser"_s);
    EXPECT_EQ(GuestTexts::hostText(std::nullopt, u"Ana"_s), u"Ana"_s);
    // The first name wins when both are given; the second only fills in for a missing one.
    EXPECT_EQ(GuestTexts::hostText(u"Lea"_s, u"Ana"_s), u"Lea"_s);
    EXPECT_EQ(GuestTexts::displayName(std::nullopt), u"The organiser"_s);
    EXPECT_EQ(GuestTexts::displayName(QString()), QString());
}

TEST(LinkRoomContent, FollowsPhaseCallWaitAndOrigin)
{
    using K = GuestJoinModel::PhaseKind;
    using S = LinkRoomScreen;
    struct Case
    {
        std::optional<K> phase;
        bool inCall;
        bool waited;
        bool outside;
        S screen;
    };
    // Loading comes before everything, even a running call. After that a running call keeps its
    // screen, whatever the room's phase says. Outside a call, Waiting and Gone have their own
    // screens, while Ready goes straight to the call unless the guest has waited or came from
    // outside. Failed also leads to the call, except for a link from outside.
    const Case cases[] = {
        { std::nullopt, false, false, false, S::Loading },
        { K::Loading, false, false, false, S::Loading },
        { K::Loading, true, true, false, S::Loading },
        { K::Waiting, false, false, false, S::Waiting },
        { K::Waiting, true, true, false, S::Call },
        { K::Ready, false, false, false, S::Call },
        { K::Ready, false, true, false, S::WaitingToJoin },
        { K::Ready, true, true, false, S::Call },
        { K::Failed, false, false, false, S::Call },
        { K::Gone, false, true, false, S::Gone },
        { K::Gone, true, true, false, S::Call },
        // A link from outside never starts a call before the press.
        { K::Ready, false, false, true, S::WaitingToJoin },
        { K::Failed, false, false, true, S::WaitingToJoin },
        { K::Failed, true, false, true, S::Call },
        { K::Gone, false, false, true, S::Gone },
        { K::Waiting, false, false, true, S::Waiting },
    };
    for (const Case& c : cases) {
        // A missing phase is traced as -1, which keeps it apart from the real values.
        SCOPED_TRACE(testing::Message() << (c.phase ? int(*c.phase) : -1) << c.inCall << c.waited << c.outside);
        EXPECT_EQ(linkRoomScreen(c.phase, c.inCall, c.waited, c.outside), c.screen);
    }
}

using LinkRoomUnderTest = WithParts<LinkRoom>;

TEST_F(GuestTest, LinkRoomPostsCallsChangedAtCreationAndPerInvitation)
{
    signIn({ { u"speaking_lang"_s, u"ja"_s } });
    int posted = 0;
    // The comparison adds 1 for the calls topic and 0 for others, so unrelated notices do not
    // disturb the count.
    QObject::connect(&AppNotifier::instance(), &AppNotifier::changed, app.get(),
        [&](Topic topic) { posted += topic == Topic::calls; });
    answerRoom(planned(3600));
    answerVisit(R"({"status":"scheduled","you_invitee":true})");
    LinkRoomUnderTest linkRoom(*app, seams());
    linkRoom.setRoomID(room);
    run(linkRoom.prepare());
    EXPECT_EQ(posted, 2); // the model's making, then the visit that found the invitee
    EXPECT_EQ(linkRoom.screen(), LinkRoom::Screen::Waiting);
    // The signed-in account's speaking language is what the model starts with.
    EXPECT_EQ(linkRoom.model()->lang(), u"ja"_s);
    // Choosing a language sends another visit, whose answer names the invitee again, so one more
    // notice is posted.
    run(linkRoom.model()->chooseLanguage(u"ja"_s));
    EXPECT_EQ(posted, 3);

    // The room opens: the waiting room stays, with the last waiting answer.
    answerRoom(R"({"status":"open"})");
    run(linkRoom.model()->load());
    EXPECT_EQ(linkRoom.screen(), LinkRoom::Screen::WaitingToJoin);
    EXPECT_EQ(linkRoom.room().hostName(), u"Lea"_s);
    run(linkRoom.prepare()); // a second appearance makes and loads nothing
    // The two lookups are the one from the first prepare() and the explicit load above.
    EXPECT_EQ(lookups(), 2);
    linkRoom.join();
    EXPECT_EQ(linkRoom.screen(), LinkRoom::Screen::Call);
}

TEST_F(GuestTest, LinkFromOutsideOffersTheJoinFromWhatTheModelKnows)
{
    signIn();
    // The link is opened before the link room exists, so that the app already knows the room came
    // from outside when the link room prepares itself.
    app->open(u"kirun://c/"_s + room, AppModel::LinkOrigin::Outside);
    ASSERT_TRUE(app->pendingRoomFromOutside());
    server.answer("GET", "/rooms/" + room.toUtf8(), Answer::error(503, u"down"_s));
    LinkRoomUnderTest linkRoom(*app, seams());
    linkRoom.setRoomID(room);
    // The lookup fails with 503, so no room data ever arrives. The join must still be offered,
    // with a valid room built from what the model has, and no join may be sent before the guest
    // asks for it.
    run(linkRoom.prepare());
    EXPECT_EQ(linkRoom.screen(), LinkRoom::Screen::WaitingToJoin);
    EXPECT_TRUE(linkRoom.room().valid());
    EXPECT_EQ(server.count("POST", "/rooms/" + room.toUtf8() + "/join"), 0);
}

CallSummary summaryWith(std::optional<QString> partner)
{
    CallSummary summary;
    summary.seconds = 75;
    summary.partnerName = std::move(partner);
    return summary;
}

TEST_F(GuestTest, AfterCallNameTrimsSpacesAndTabsOnly)
{
    const struct
    {
        std::optional<QString> partner;
        std::optional<QString> linkHost;
        std::optional<QString> shown;
    } cases[] = {
        { u" \tAna  "_s, u"Lea"_s, u"Ana"_s },
        { u"   "_s, u"Lea"_s, u"Lea"_s },
        { std::nullopt, u"Lea"_s, u"Lea"_s },
        { std::nullopt, std::nullopt, std::nullopt },
        { u"\nAna"_s, u"Lea"_s, u"\nAna"_s },
    };
    for (const auto& c : cases) {
        GuestAfterCallModel model(*app, summaryWith(c.partner), c.linkHost, u"fr"_s, u"de"_s, room);
        EXPECT_EQ(model.hostName(), c.shown);
    }
}

TEST_F(GuestTest, AfterCallSignUpGuardsAndNamesTheRoom)
{
    GuestAfterCallModel model(*app, summaryWith(u"Lea"_s), std::nullopt, u"fr"_s, u"de"_s, room);
    const SignInEndpoint proof { SignIn::LinkedIn { u"code"_s, u"https://x.example/cb"_s } };
    // Without the accepted terms the call ends quietly: no request, no exception and no busy state
    // left behind.
    run(model.signUp(proof));
    EXPECT_EQ(server.count("POST", "/auth/linkedin"), 0);
    EXPECT_FALSE(model.busy());

    model.setAccepted(true);
    server.answerOnce("POST", "/auth/linkedin", Answer::error(500, u"down"_s));
    // After a failure the model must be ready for another try, so busy is cleared although an
    // exception leaves the call, and the acceptance is kept.
    EXPECT_THROW(run(model.signUp(proof)), APIError);
    EXPECT_FALSE(model.busy());
    EXPECT_TRUE(model.accepted());

    server.answer("POST", "/auth/linkedin",
        Answer::json(R"({"tokens":{"access_token":"a2","refresh_token":"r2","expires_in":3600},"user":)"
            + compact(settledAccount()) + R"(,"created":true})")
            .hold());
    bool done = false;
    // Pointers and proof are passed as parameters, since the coroutine's frame keeps those after
    // the temporary lambda is gone.
    [](GuestAfterCallModel* m, SignInEndpoint p, bool* d) -> QCoro::Task<> {
        co_await m->signUp(std::move(p));
        *d = true;
    }(&model, proof, &done);
    ASSERT_TRUE(waitUntil([&] { return server.heldCount() == 1; }));
    EXPECT_TRUE(model.busy());
    run(model.signUp(proof)); // a second press while busy sends nothing
    // The two requests are the failed one and the one still held. A third would mean that the
    // second press got through.
    EXPECT_EQ(server.count("POST", "/auth/linkedin"), 2);
    server.releaseAll();
    ASSERT_TRUE(waitUntil([&] { return done; }));
    EXPECT_FALSE(model.busy());
    EXPECT_EQ(lastBody("POST", "/auth/linkedin").value(u"invited_via"_s).toString(), room);
    EXPECT_TRUE(app->hasUser());
    EXPECT_EQ(app->pendingRoom(), QString());
}

// The sign-up buttons over provider routines that the test decides.
TEST(GuestSignUpButtons, RunsOneSignInAndWordsItsFailures)
{
    const SignInEndpoint proof { SignIn::LinkedIn { u"code"_s, u"https://x.example/cb"_s } };
    struct Case
    {
        const char* label;
        std::function<SignInEndpoint()> provider; // throws for a failed flow
        std::function<void()> sending; // throws for a failed sign-in
        QString error;
        int sent;
    };
    // A cancelled flow is the guest's own choice and leaves no error text. The other failures are
    // worded. When the flow itself fails, nothing is sent; when the service is offline, the
    // sign-in was already started, so it counts as one.
    const Case cases[] = {
        { "success", [&] { return proof; }, [] {}, {}, 1 },
        { "cancelled flow", []() -> SignInEndpoint { throw SignInError::cancelled(); }, [] {}, {}, 0 },
        { "flow not set up", []() -> SignInEndpoint { throw SignInError::notConfigured(); }, [] {},
            u"This sign-in method is not set up yet."_s, 0 },
        { "flow failed", []() -> SignInEndpoint { throw SignInError::failed(u"No window"_s); }, [] {}, u"No window"_s,
            0 },
        { "service offline", [&] { return proof; }, [] { throw APIError::network(u"x"_s); },
            APIError::network(u"x"_s).userMessage(), 1 },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        GuestSignUp signUp;
        int sent = 0;
        QList<bool> busyWhileSending;
        signUp.setRoutine([&](GuestSignUp::Provider) {
            // The buttons are not busy while the provider's flow is open; busy starts with the
            // sign-in that follows, as the next routine records.
            EXPECT_FALSE(signUp.busy());
            return taskOf(c.provider);
        });
        signUp.setSignIn([&](SignInEndpoint) {
            ++sent;
            busyWhileSending << signUp.busy();
            return taskOf(c.sending);
        });
        // This first run comes before acceptance and also shows that being refused does not block
        // the run after it.
        run(signUp.run(GuestSignUp::Provider::LinkedIn));
        EXPECT_EQ(sent, 0); // not accepted: nothing starts
        signUp.setAccepted(true);
        run(signUp.run(GuestSignUp::Provider::Google));
        EXPECT_EQ(sent, c.sent);
        EXPECT_EQ(signUp.error(), c.error);
        EXPECT_FALSE(signUp.busy());
        // The expected list holds one true for each sign-in sent, so it is empty for the flows
        // that never got that far.
        EXPECT_EQ(busyWhileSending, QList<bool>(c.sent, true));
    }
}

TEST(GuestSignUpButtons, NudgeEndsOnceAfterSevenTenthsOfASecond)
{
    FakeClock timer;
    GuestSignUp signUp;
    signUp.setTimer(timer);
    signUp.nudgeConsent();
    EXPECT_TRUE(signUp.nudge());
    timer.advance(500ms);
    signUp.nudgeConsent(); // within the first one's time: ended by its reset
    // The clock now stands at 700 ms, when the first nudge's reset is due. Had the second call
    // started the time anew, the nudge would last until 1200 ms.
    timer.advance(200ms);
    EXPECT_FALSE(signUp.nudge());
    signUp.nudgeConsent();
    // This nudge began at 700 ms and is still on at 1399 ms. It passes 1200 ms unharmed, so the
    // second call left no reset of its own behind to cut it short.
    timer.advance(699ms);
    EXPECT_TRUE(signUp.nudge());
    timer.advance(1ms);
    EXPECT_FALSE(signUp.nudge());
}

} // namespace
