/*
 * These tests drive the join model through loading, waiting, ready, gone and failed rooms. Each
 * scripts the server's answers, runs a load, a language choice or a sign-in, and then compares the
 * model's state with the requests the server recorded. Reloads hang on a clock that moves only
 * when a test advances it, while the requests they start are real, so an advance is followed by
 * spinning or waiting on the event loop. Visits are counted apart from lookups, because announcing
 * a guest has rules of its own.
 */
#include "GuestFixture.h"
#include "KirunKit/client/APIError.h"

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;
using namespace kirun;
using namespace kirun::test;
using standin::Answer;
using Kind = GuestJoinModel::PhaseKind;

namespace {

TEST_F(GuestTest, StartsWithTheRememberedThenThePreferredLanguage)
{
    struct Case
    {
        const char* label;
        std::optional<QString> stored;
        std::optional<QString> preferred;
        QString chosen;
        std::optional<QString> lang;
    };
    // A stored language wins if the catalog has it in exactly that spelling, so "DE" is passed
    // over. The preferred one comes next. If neither is usable, chosenLanguage() falls back to
    // "en" while lang() stays empty, so a caller can tell a fallback from a real choice.
    const Case cases[] = {
        { "stored wins", u"de"_s, u"fr"_s, u"de"_s, u"de"_s },
        { "stored not in the catalog", u"xx"_s, u"fr"_s, u"fr"_s, u"fr"_s },
        { "stored differs in case", u"DE"_s, u"fr"_s, u"fr"_s, u"fr"_s },
        { "nothing usable", u"DE"_s, u"pt-BR"_s, u"en"_s, std::nullopt },
        { "no preference", std::nullopt, std::nullopt, u"en"_s, std::nullopt },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        // All rows share one settings file. Without this, the last row, which stores nothing,
        // would find the value of an earlier one.
        settings->clear();
        if (c.stored)
            settings->setValue(u"waitLang."_s + room, *c.stored);
        // Making the model is enough to settle the language; no load runs, which is why the phase
        // is still Loading.
        const auto model = makeModel(c.preferred);
        EXPECT_EQ(model->chosenLanguage(), c.chosen);
        EXPECT_EQ(model->lang(), c.lang);
        EXPECT_EQ(model->phaseKind(), Kind::Loading);
        // A value that is not accepted stays where it was.
        EXPECT_EQ(settings->value(u"waitLang."_s + room).toString(), c.stored.value_or(QString()));
    }
}

// Each answer of a first load: the phase, the visits sent and when the next
// load comes on its own (none: no reload at all).
TEST_F(GuestTest, FirstLoadTable)
{
    struct Case
    {
        const char* label;
        Answer answer;
        Kind phase;
        QString text;
        qsizetype visits;
        // Time from the end of the first load to the next automatic one, by the hand-moved clock.
        std::optional<std::chrono::milliseconds> reload;
    };
    // The wall clock stands at 12:00:00, so planned(30) opens at 12:00:30 and the reload comes
    // half a second after that, at 30500 ms. An opening time already past gives a fixed 10 s. With
    // no opening time there is nothing to count down to, so no reload is set. A cancelled flag
    // outweighs the scheduled status.
    const Case cases[] = {
        { "opens in 30 s", Answer::json(planned(30)), Kind::Waiting, {}, 1, 30500ms },
        { "should be open already", Answer::json(planned(-5)), Kind::Waiting, {}, 1, 10s },
        { "planned without opening time", Answer::json(R"({"status":"scheduled"})"), Kind::Waiting, {}, 1,
            std::nullopt },
        { "open", Answer::json(R"({"status":"open"})"), Kind::Ready, {}, 0, std::nullopt },
        { "ended", Answer::json(R"({"status":"ended"})"), Kind::Gone, u"ended"_s, 0, std::nullopt },
        { "cancelled while scheduled", Answer::json(R"({"status":"scheduled","cancelled":true,"host_name":"X"})"),
            Kind::Gone, u"cancelled"_s, 0, std::nullopt },
        { "missing", Answer::error(404, u"whatever"_s), Kind::Gone, u"not_found"_s, 0, std::nullopt },
        { "service fails", Answer::error(500, u"boom"_s), Kind::Failed, APIError::http(500, u"boom"_s).userMessage(), 0,
            std::nullopt },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        // The checks below compare lookups with 1 and 2, so each row has to start from an empty
        // record.
        server.clearRequests();
        server.answer("GET", "/rooms/" + room.toUtf8(), c.answer);
        answerVisit(R"({"status":"scheduled"})");
        const auto model = makeModel();
        run(model->load());
        EXPECT_EQ(model->phaseKind(), c.phase);
        EXPECT_EQ(model->phaseText(), c.text);
        EXPECT_EQ(visits(), c.visits);
        EXPECT_EQ(model->reloadPending(), c.reload.has_value());
        if (!c.reload)
            continue;
        // The clock stops one millisecond short, and the spin gives a reload that fired too early
        // time to reach the server. The last millisecond then has to bring the second lookup.
        timer.advance(*c.reload - 1ms);
        spin(20ms);
        EXPECT_EQ(lookups(), 1);
        timer.advance(1ms);
        EXPECT_TRUE(waitUntil([&] { return lookups() == 2; }));
        // A new pending reload shows that the second load has been worked through. Only then does
        // the visit count below say anything about that load.
        EXPECT_TRUE(waitUntil([&] { return model->reloadPending(); }));
        EXPECT_EQ(visits(), c.visits); // a later load announces nothing
        // The clock outlives this row's model, so the reload is taken off it before the next row
        // starts.
        model->stopReload();
    }
}

TEST_F(GuestTest, CancelledRoomKeepsTheHostAndSendsNoVisit)
{
    answerRoom(R"({"status":"open","host_name":"Ana","host_lang":"es","needs_password":true})");
    const auto model = makeModel();
    run(model->load());
    // A cancelled answer changes the phase and nothing else: the host stays "Ana", not "Other",
    // and the password need stays true although this answer does not mention it.
    answerRoom(R"({"status":"scheduled","cancelled":true,"host_name":"Other"})");
    run(model->load());
    EXPECT_EQ(model->phase(), GuestJoinModel::Phase::gone(u"cancelled"_s));
    EXPECT_EQ(model->hostName(), u"Ana"_s);
    EXPECT_TRUE(model->needsPassword());
    EXPECT_EQ(visits(), 0);
    // An answer without the host's name keeps the one known.
    answerRoom(R"({"status":"open"})");
    run(model->load());
    EXPECT_EQ(model->hostName(), u"Ana"_s);
    EXPECT_EQ(model->hostLang(), u"es"_s);
    // The fields differ in what their absence means. A missing host name or language keeps the
    // known value, while an open answer without needs_password sets the need back to false.
    EXPECT_FALSE(model->needsPassword());
    EXPECT_EQ(model->lastRoom()->status, u"open"_s);
}

TEST_F(GuestTest, WaitingRoomSurvivesFailuresAndRetriesEvery15Seconds)
{
    answerRoom(planned(3600));
    answerVisit(R"({"status":"scheduled"})");
    const auto model = makeModel();
    run(model->load());
    const GuestJoinModel::Phase waiting = model->phase();
    // A failure during waiting must not throw the guest out of the waiting room. The phase is
    // compared as a whole with the one saved above, not just by its kind.
    server.answer("GET", "/rooms/" + room.toUtf8(), Answer::error(503, u"busy"_s));
    run(model->load());
    EXPECT_EQ(model->phase(), waiting);
    // The first load had set a reload for the opening an hour away. The retry replaces it; if both
    // stayed, two would be waiting here.
    EXPECT_EQ(timer.waiting(), 1); // one pending reload, the retry
    timer.advance(15s);
    // The three lookups are the first load, the failed one and the retry. The retry fails too and
    // sets the next one, so the 15-second rhythm goes on.
    EXPECT_TRUE(waitUntil([&] { return lookups() == 3; }));
    EXPECT_TRUE(waitUntil([&] { return model->reloadPending(); }));
    EXPECT_EQ(model->phase(), waiting);
    EXPECT_EQ(timer.waiting(), 1);
    model->stopReload();
    EXPECT_EQ(timer.waiting(), 0);
}

// Two loads of a waiting room at once: the failure that arrives last must
// not bring back a reload that the other load or the screen ended.
TEST_F(GuestTest, ALateAnswerOfASupersededWaitingLoadChangesNothing)
{
    struct Case
    {
        const char* label;
        bool secondLoadOpens; // else the screen stops the reload
        bool lateAnswerFails; // else it says the room is still planned
    };
    const Case cases[] = {
        { "another load found the room open, then a failure", true, true },
        { "the screen left, then a failure", false, true },
        { "another load found the room open, then a planned room", true, false },
        { "the screen left, then a planned room", false, false },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        answerRoom(planned(3600));
        answerVisit(R"({"status":"scheduled"})");
        const auto model = makeModel();
        run(model->load());
        // The planned answer from the first load would otherwise stay in place. Clearing removes
        // the visit answer as well, so that one is scripted again below.
        server.clearAnswers();
        server.answerOnce("GET", "/rooms/" + room.toUtf8(),
            (c.lateAnswerFails ? Answer::error(503, u"busy"_s) : Answer::json(planned(3600))).hold());
        answerVisit(R"({"status":"scheduled"})");
        bool firstDone = false;
        // The lambda captures nothing and takes its pointers as parameters on purpose. Parameters
        // are copied into the coroutine's frame, while captures would live in the temporary
        // lambda, which is gone after this statement although the coroutine is still suspended.
        [](GuestJoinModel* m, bool* done) -> QCoro::Task<> {
            co_await m->load();
            *done = true;
        }(model.get(), &firstDone);
        // The one-shot held answer has to go to the first load. Waiting until it is held makes
        // sure that the second load gets the "open" answer instead.
        ASSERT_TRUE(waitUntil([&] { return server.heldCount() == 1; }));
        if (c.secondLoadOpens) {
            answerRoom(R"({"status":"open"})");
            run(model->load());
            EXPECT_EQ(model->phaseKind(), Kind::Ready);
        } else {
            model->stopReload();
        }
        server.releaseAll();
        ASSERT_TRUE(waitUntil([&] { return firstDone; }));
        EXPECT_FALSE(model->reloadPending());
        EXPECT_EQ(timer.waiting(), 0);
        // A minute is well past the 15-second retry, so a reload brought back by the late failure
        // would show itself here.
        timer.advance(60s);
        spin(20ms);
        EXPECT_EQ(model->phaseKind(), c.secondLoadOpens ? Kind::Ready : Kind::Waiting);
        server.clearRequests();
    }
}

TEST_F(GuestTest, ReloadOfAModelThatIsGoneLoadsNothing)
{
    answerRoom(planned(30));
    answerVisit(R"({"status":"scheduled"})");
    auto model = makeModel();
    run(model->load());
    // The reload set for 30.5 s is still pending when the model goes. Advancing 31 s passes that
    // moment, and the lookup count must stay at the one made before.
    model.reset();
    timer.advance(31s);
    spin(20ms);
    EXPECT_EQ(lookups(), 1);
}

TEST_F(GuestTest, RoomIsReadWithoutTokenEvenWhenSignedInAndNotRetriedOn401)
{
    signIn();
    server.answer("GET", "/rooms/" + room.toUtf8(), Answer::error(401, u"nope"_s));
    const auto model = makeModel();
    run(model->load());
    EXPECT_EQ(model->phaseKind(), Kind::Failed);
    // The 401 is taken as a plain failure: it leads to neither a token refresh nor a second
    // lookup.
    EXPECT_EQ(lookups(), 1);
    EXPECT_EQ(server.count("POST", "/auth/refresh"), 0);
    EXPECT_TRUE(server.requests().back().header("Authorization").isEmpty());
}

TEST_F(GuestTest, VisitIsAuthorisedExactlyWhenSignedInAndSendsLanguageAndZone)
{
    answerRoom(planned(3600));
    answerVisit(R"({"status":"scheduled"})");
    // The guest round has to come first, because the sign-in lasts for the rest of the test.
    for (const bool signedIn : { false, true }) {
        SCOPED_TRACE(signedIn ? "signed in" : "guest");
        if (signedIn)
            signIn({ { u"speaking_lang"_s, u"ja"_s } });
        // Signing in may send requests of its own. With the record cleared after it, the first
        // POST found below is the visit.
        server.clearRequests();
        const auto model = makeModel(u"fr"_s);
        run(model->load());
        // Fatal, because the search below is dereferenced without a check for the end.
        ASSERT_EQ(visits(), 1);
        const auto& visit = *std::find_if(server.requests().begin(), server.requests().end(),
            [](const standin::RecordedRequest& r) { return r.method == "POST"; });
        EXPECT_EQ(!visit.header("Authorization").isEmpty(), signedIn);
        EXPECT_EQ(lastKeys("POST", "/rooms/" + room.toUtf8() + "/visit"), (QStringList { u"lang"_s, u"tz"_s }));
        const QJsonObject body = lastBody("POST", "/rooms/" + room.toUtf8() + "/visit");
        // A signed-in account's language wins over the one chosen here.
        EXPECT_EQ(body.value(u"lang"_s).toString(), signedIn ? u"ja"_s : u"fr"_s);
        EXPECT_EQ(body.value(u"tz"_s).toString(), QString::fromUtf8(QTimeZone::systemTimeZoneId()));
    }
}

TEST_F(GuestTest, VisitAnswersSetTheRoleAndCountInvitations)
{
    struct Case
    {
        const char* answer;
        GuestJoinModel::WaitRole role;
        int inviteeAnswers;
        std::optional<PlannerProblem> problem;
    };
    // All steps run on one model, so each builds on the one before. A flag missing from the answer
    // keeps the role, while an explicit false takes it away. Host outranks invitee, yet such an
    // answer still counts as an invitation, which takes the count from 1 to 2. A refused visit
    // leaves role and count alone and sets the problem, which the next accepted visit clears.
    const Case steps[] = {
        { R"({"status":"scheduled","you_invitee":true})", GuestJoinModel::WaitRole::Invitee, 1, std::nullopt },
        { R"({"status":"scheduled"})", GuestJoinModel::WaitRole::Invitee, 1, std::nullopt },
        { R"({"status":"scheduled","you_host":true,"you_invitee":true})", GuestJoinModel::WaitRole::Host, 2,
            std::nullopt },
        { R"({"status":"scheduled","you_host":false,"you_invitee":false})", GuestJoinModel::WaitRole::Visitor, 2,
            std::nullopt },
        { nullptr, GuestJoinModel::WaitRole::Visitor, 2, PlannerProblem::cancelled },
        { R"({"status":"scheduled"})", GuestJoinModel::WaitRole::Visitor, 2, std::nullopt },
    };
    answerRoom(planned(3600));
    const auto model = makeModel();
    for (const Case& step : steps) {
        SCOPED_TRACE(step.answer ? step.answer : "refused");
        if (step.answer)
            answerVisit(step.answer);
        else
            server.answer("POST", "/rooms/" + room.toUtf8() + "/visit", Answer::error(409, u"cancelled"_s));
        // No load runs in this test, so the visits come from choosing the language. Choosing the
        // same one again still sends a visit.
        run(model->chooseLanguage(u"it"_s));
        EXPECT_EQ(model->waitRole(), step.role);
        EXPECT_EQ(model->inviteeAnswers(), step.inviteeAnswers);
        EXPECT_EQ(model->visitProblem(), step.problem);
    }
    EXPECT_EQ(settings->value(u"waitLang."_s + room).toString(), u"it"_s);
    EXPECT_EQ(model->chosenLanguage(), u"it"_s);
    EXPECT_EQ(model->lang(), u"it"_s);
}

TEST_F(GuestTest, FirstScheduledAnswerVisitsOnceAndChoosingALanguageOnceMore)
{
    answerRoom(planned(3600));
    answerVisit(R"({"status":"scheduled"})");
    const auto model = makeModel();
    run(model->load());
    run(model->load());
    // The second load finds the room scheduled again but sends no further visit, as the guest is
    // already announced.
    EXPECT_EQ(visits(), 1);
    run(model->chooseLanguage(u"es"_s));
    EXPECT_EQ(visits(), 2);
    EXPECT_EQ(lastBody("POST", "/rooms/" + room.toUtf8() + "/visit").value(u"lang"_s).toString(), u"es"_s);
}

TEST_F(GuestTest, SignInWhileWaitingHoldsTheRoomAndVisitsAgain)
{
    answerRoom(planned(3600));
    answerVisit(R"({"status":"scheduled","you_invitee":true})");
    const auto model = makeModel();
    run(model->load());
    const SignInEndpoint proof { SignIn::LinkedIn { u"code"_s, u"https://x.example/cb"_s } };
    server.answerOnce("POST", "/auth/linkedin", Answer::error(403, u"denied"_s));
    // The refusal reaches the caller as an exception, and the visit count stays at one because
    // nobody new has signed in.
    EXPECT_THROW(run(model->signIn(proof)), APIError);
    EXPECT_EQ(visits(), 1);

    server.answer("POST", "/auth/linkedin",
        Answer::json(R"({"tokens":{"access_token":"a2","refresh_token":"r2","expires_in":3600},"user":)"
            + compact(settledAccount()) + R"(,"created":false})"));
    // The one-shot refusal is used up, so this attempt gets the standing answer. The room goes
    // along as invited_via, and the visit is then repeated with the new account.
    run(model->signIn(proof));
    EXPECT_EQ(lastBody("POST", "/auth/linkedin").value(u"invited_via"_s).toString(), room);
    EXPECT_EQ(visits(), 2);
    // The account is already in the device's zone, so signing in adds no request after the visit,
    // and the last one recorded is the visit itself.
    EXPECT_FALSE(server.requests().back().header("Authorization").isEmpty());
    // The first visit and the repeated one both said "invitee", and each counts.
    EXPECT_EQ(model->inviteeAnswers(), 2);
}

} // namespace
