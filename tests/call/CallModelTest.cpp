// The call model over a scripted room and the stand-in service.
#include "CallFixture.h"
#include "KirunKit/client/APIError.h"
#include "Unreachable.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QSignalSpy>

using namespace Qt::StringLiterals;
using namespace kirun;
using namespace kirun::test;
using Kind = CallModel::PhaseKind;
using Op = ScriptedCallRoom::Operation;

namespace {

class CallModelTest : public CallFixture
{
};

// Follows one member's start from the microphone question through the join request to the room,
// and checks what the join answer changes in the model.
TEST_F(CallModelTest, StartsInOrderAndJoinsAsAMember)
{
    signIn();
    server.answer("POST", "/rooms/R1/join",
        standin::Answer::json(R"({"url":"wss://media.test","token":"tok-1","identity":"me-1","role":"host"})"));
    auto model = makeModel();
    EXPECT_EQ(model->phaseKind(), Kind::Connecting);
    EXPECT_FALSE(model->isHost());
    // Attached before start(), so the single change made by the join's role is counted.
    QSignalSpy hostSpy(model.get(), &CallModel::isHostChanged);
    run(model->start());

    EXPECT_EQ(mic->requests(), 1);
    // Listening begins before connecting, so events that arrive during the connection are not
    // lost. The microphone comes last because it needs a connected room.
    EXPECT_EQ(
        room->log(), (QStringList { u"events"_s, u"connect(wss://media.test, tok-1)"_s, u"setMicrophone(true)"_s }));
    EXPECT_EQ(model->phaseKind(), Kind::Waiting);
    EXPECT_EQ(model->startedAt(), now);
    EXPECT_EQ(model->me(), u"me-1"_s);
    EXPECT_TRUE(model->isHost()); // the role decides, whatever the window knew
    EXPECT_EQ(hostSpy.count(), 1);
    EXPECT_TRUE(model->connected());

    ASSERT_EQ(server.count("POST", "/rooms/R1/join"), 1);
    const auto& join = server.requests().back();
    EXPECT_EQ(join.header("Authorization"), "Bearer access-1");
    // The cid is the call id given to the constructor. A member's body holds nothing else, since
    // the service knows the account from the token.
    EXPECT_EQ(join.json().object(), (QJsonObject { { u"cid"_s, u"c1"_s } }));
}

TEST_F(CallModelTest, AMemberRoleClearsTheHostFlag)
{
    signIn();
    answerJoin("member");
    // The window claims to be the host here, and the join's "member" has to overrule it. This is
    // the counterpart of the test above.
    auto model = makeModel({}, true);
    run(model->start());
    EXPECT_FALSE(model->isHost());
}

TEST_F(CallModelTest, GuestsJoinWithoutTokenAndWithOnlyTheirGivenFields)
{
    // The first guest fills in every field and the second leaves three out. A field that was given
    // is sent, even with nothing in it, while an absent one must not appear in the body.
    const struct
    {
        GuestProfile guest;
        QJsonObject body;
    } rows[] = {
        { { u"Lea"_s, u"fr"_s, u"f"_s, u"coral"_s, u""_s, true },
            { { u"cid"_s, u"c1"_s }, { u"name"_s, u"Lea"_s }, { u"lang"_s, u"fr"_s }, { u"gender"_s, u"f"_s },
                { u"voice"_s, u"coral"_s }, { u"password"_s, u""_s }, { u"keep"_s, true } } },
        { { u"Max"_s, u"de"_s, {}, {}, {}, false },
            { { u"cid"_s, u"c1"_s }, { u"name"_s, u"Max"_s }, { u"lang"_s, u"de"_s }, { u"keep"_s, false } } },
    };
    answerJoin();
    for (const auto& row : rows) {
        // The scripted room keeps its log, so each guest gets a new one. clearRequests() does the
        // same for the server, which is why exactly one request is expected below.
        room = std::make_shared<ScriptedCallRoom>();
        server.clearRequests();
        auto model = makeModel(row.guest);
        run(model->start());
        EXPECT_EQ(model->phaseKind(), Kind::Waiting);
        // A guest has no account to keep a history for, so makeModel() passes none.
        EXPECT_EQ(model->history(), nullptr);
        ASSERT_EQ(server.requests().size(), size_t(1));
        EXPECT_FALSE(server.requests()[0].hasHeader("Authorization"));
        EXPECT_EQ(server.requests()[0].json().object(), row.body);
    }
}

TEST_F(CallModelTest, JoinErrorsChooseTheEndPhase)
{
    signIn();
    // Three guests who differ in their password: given but blank, given, and absent. A 403 means a
    // wrong password for the first two and a plain failure for the third.
    const GuestProfile withEmptyPassword { u"Lea"_s, u"fr"_s, {}, {}, u""_s, false };
    const GuestProfile withPassword { u"Lea"_s, u"fr"_s, {}, {}, u"pw"_s, false };
    const GuestProfile withoutPassword { u"Lea"_s, u"fr"_s, {}, {}, {}, false };
    // The text column is checked for Gone and WrongPassword. Gone takes the service's detail for a
    // 410, "full", but a fixed "not_found" for a 404 whatever its detail says.
    const struct
    {
        const char* name;
        int status; // 0: nobody listens
        const char* detail;
        std::optional<GuestProfile> guest;
        Kind kind;
        QString text;
    } rows[] = {
        { "410 full", 410, "full", {}, Kind::Gone, u"full"_s },
        { "404", 404, "Not Found", {}, Kind::Gone, u"not_found"_s },
        { "403 guest, empty password", 403, "no", withEmptyPassword, Kind::WrongPassword, {} },
        { "403 guest, password", 403, "no", withPassword, Kind::WrongPassword, {} },
        { "403 guest without password", 403, "no", withoutPassword, Kind::Failed, {} },
        { "403 member", 403, "no", {}, Kind::Failed, {} },
        { "500", 500, "boom", {}, Kind::Failed, {} },
        { "closed port", 0, "", {}, Kind::Failed, {} },
    };
    for (const auto& row : rows) {
        room = std::make_shared<ScriptedCallRoom>();
        server.clearAnswers();
        if (row.status)
            server.answer("POST", "/rooms/R1/join", standin::Answer::error(row.status, QString::fromUtf8(row.detail)));
        // Declared in this order so that they are destroyed in reverse: the model first, then the
        // app it refers to, then the session.
        std::unique_ptr<AuthSession> closed;
        std::unique_ptr<AppModel> closedApp;
        std::unique_ptr<CallModel> model;
        if (row.status) {
            model = makeModel(row.guest);
        } else {
            // makeModel() is tied to the fixture's session, so the case where nobody listens
            // builds its own session, app and model around a closed port.
            closed = std::make_unique<AuthSession>(withClosedPort(server.baseUrl()), store);
            closedApp = std::make_unique<AppModel>(*closed);
            model = std::make_unique<CallModel>(
                *closedApp, room, u"R1"_s, u"c1"_s, mic, row.guest, false, nullptr, [this] { return now; });
        }
        run(model->start());
        EXPECT_EQ(model->phaseKind(), row.kind) << row.name;
        // For Failed the exact wording is left open and the text must merely not be empty, so that
        // the person sees some reason.
        if (row.kind != Kind::Failed)
            EXPECT_EQ(model->phaseText(), row.text) << row.name;
        else
            EXPECT_FALSE(model->phaseText().isEmpty()) << row.name;
        // A failed join stops the start before the room is touched: no connection and no listener
        // remain behind.
        EXPECT_EQ(room->count(u"connect"_s), 0) << row.name;
        EXPECT_FALSE(model->isListening()) << row.name;
    }
}

TEST_F(CallModelTest, RoomErrorsFailTheCallAndLeaveAConnectedRoom)
{
    signIn();
    {
        // The inner blocks end each model's life before the room is replaced or its log is read
        // again.
        room->script(Op::connect, Outcome::fail(RoomError(u"The call could not connect."_s)));
        auto model = startedModel();
        EXPECT_EQ(model->phase(), CallModel::Phase::failed(u"The call could not connect."_s));
        EXPECT_FALSE(model->isListening());
        EXPECT_EQ(room->count(u"leave"_s), 0); // never connected
    }
    room = std::make_shared<ScriptedCallRoom>();
    {
        room->script(Op::setMicrophone, Outcome::fail(RoomError(u"No microphone."_s)));
        auto model = startedModel();
        EXPECT_EQ(model->phase(), CallModel::Phase::failed(u"No microphone."_s));
        // The microphone fails after the connection stood, so the model has to leave the room
        // itself. In the first block there was no connection to leave.
        EXPECT_EQ(room->log().last(), u"leave"_s);
        EXPECT_EQ(room->count(u"leave"_s), 1);
        EXPECT_FALSE(model->connected());
    }
    EXPECT_EQ(room->count(u"leave"_s), 1); // destroying the model does not leave again
}

// The microphone is asked first, so a refusal ends the start before the service hears of it.
// retry() then runs the whole start again.
TEST_F(CallModelTest, ARefusedMicrophoneSendsNothingUntilRetry)
{
    signIn();
    answerJoin();
    mic->setGranted(false);
    auto model = makeModel();
    run(model->start());
    EXPECT_TRUE(model->micDenied());
    EXPECT_EQ(model->phase(), CallModel::Phase::failed(u"Microphone access is off"_s));
    EXPECT_EQ(server.requests().size(), size_t(0));

    mic->setGranted(true);
    run(model->retry());
    EXPECT_FALSE(model->micDenied());
    EXPECT_EQ(mic->requests(), 2);
    EXPECT_EQ(model->phaseKind(), Kind::Waiting);
    // retry() acts on a denied microphone and on nothing else. In a running call it must not ask
    // again, so the count stays at two.
    run(model->retry()); // not denied: nothing
    EXPECT_EQ(mic->requests(), 2);
}

TEST_F(CallModelTest, RetrySetsConnectingWhileItAsksAgain)
{
    signIn();
    answerJoin();
    mic->setGranted(false);
    auto model = makeModel();
    run(model->start());
    mic->setGranted(true);
    // Holding the microphone's answer freezes the retry halfway, so the phase in between can be
    // seen.
    mic->setHeld(true);
    // Starts the retry without waiting for it. Running it to its end would block on the held
    // answer.
    model->retryNow();
    // The phase and the denied flag change before the new answer arrives, so the old refusal is
    // not shown while the question is open.
    EXPECT_EQ(model->phaseKind(), Kind::Connecting);
    EXPECT_FALSE(model->micDenied());
    mic->release();
    ASSERT_TRUE(waitUntil([&] { return model->phaseKind() == Kind::Waiting; }));
}

TEST_F(CallModelTest, EventsMoveThePhase)
{
    using E = std::vector<CallEvent>;
    // Each row replays its events in a new call and compares the last phase. The reconnection rows
    // depend on history: without a partner so far the call returns to Waiting, but once a partner
    // has joined it returns to Live, even if they left before the reconnection. The last row shows
    // that an ended call ignores what follows.
    const struct
    {
        const char* name;
        E events;
        Kind kind;
    } rows[] = {
        { "partner joins", { partner() }, Kind::Live },
        { "partner leaves", { partner(), call::PartnerLeft {} }, Kind::Waiting },
        { "joins again", { partner(), call::PartnerLeft {}, partner() }, Kind::Live },
        { "reconnecting", { partner(), call::Reconnecting {} }, Kind::Reconnecting },
        { "reconnected without partner", { call::Reconnecting {}, call::Reconnected {} }, Kind::Waiting },
        { "reconnected with partner", { partner(), call::Reconnecting {}, call::Reconnected {} }, Kind::Live },
        { "reconnected after the partner left",
            { partner(), call::PartnerLeft {}, call::Reconnecting {}, call::Reconnected {} }, Kind::Live },
        { "dropped", { partner(), call::Disconnected {} }, Kind::Ended },
        { "ended for all", { call::CallEnded {} }, Kind::Ended },
        { "nothing after the end", { call::CallEnded {}, partner(), call::Reconnecting {} }, Kind::Ended },
    };
    signIn();
    for (const auto& row : rows) {
        room = std::make_shared<ScriptedCallRoom>();
        auto model = startedModel();
        for (const CallEvent& event : row.events)
            send(event);
        EXPECT_EQ(model->phaseKind(), row.kind) << row.name;
    }
}

TEST_F(CallModelTest, EndReasonsAndTheSummary)
{
    signIn(u"fr"_s);
    auto model = startedModel();
    advance(3);
    send(partner("Lea", u"fr"_s));
    advance(59.5);
    send(call::CallEnded {});
    ASSERT_EQ(model->phaseKind(), Kind::Ended);
    const CallSummary summary = model->summary();
    EXPECT_TRUE(summary.hostEnded());
    EXPECT_EQ(summary.seconds, 60);
    EXPECT_EQ(summary.partnerName, u"Lea"_s);
    EXPECT_EQ(summary.roomID, u"R1"_s);
    // Both sides speak "fr" here, unlike the fixture's default pair.
    EXPECT_TRUE(summary.sameLanguage);
    // Going back 59500 ms from the clock gives the moment the partner joined, not the moment the
    // microphone was switched on.
    EXPECT_EQ(summary.startedAt, now.addMSecs(-59500));
    // A dropped connection often follows the service's own end. The reason that came first has to
    // survive it.
    send(call::Disconnected {});
    EXPECT_TRUE(model->summary().hostEnded()); // the first end stays
}

TEST_F(CallModelTest, ASummaryWithoutPartnerCountsFromTheMicrophone)
{
    signIn();
    auto model = startedModel();
    advance(0.4);
    run(model->leave());
    EXPECT_EQ(model->summary().seconds, 0);
    EXPECT_EQ(model->summary().startedAt, now.addMSecs(-400));
    EXPECT_EQ(model->summary().partnerName, std::nullopt);
    EXPECT_EQ(savedCallCount(), 0);
}

TEST_F(CallModelTest, DisconnectedWhileConnectingChangesNothing)
{
    signIn();
    answerJoin();
    // A held result keeps connect() open until release(), so the test can act in the middle of the
    // start.
    room->script(Op::connect, Outcome::succeed().hold());
    auto model = makeModel();
    // run() would wait for a start that cannot finish while connect() is held, so the start is
    // merely set off.
    model->startNow();
    ASSERT_TRUE(waitUntil([&] { return room->heldCount() == 1; }));
    // The model is listening already, so the event does reach it, but a drop reported before the
    // connection stands must not end the call.
    send(call::Disconnected {});
    EXPECT_EQ(model->phaseKind(), Kind::Connecting);
    room->release();
    ASSERT_TRUE(waitUntil([&] { return model->phaseKind() == Kind::Waiting; }));
}

// A second announcement may update the name, the language and the wish to keep transcripts. The
// time of the first join and the known account must stay, since the saved call is dated and filed
// by them.
TEST_F(CallModelTest, PartnerUpdatesKeepTheFirstJoinAndTheAccount)
{
    signIn();
    auto model = startedModel();
    send(partner("Lea", u"fr"_s, u"U2"_s));
    const QDateTime first = now;
    advance(5);
    send(call::PartnerLeft {});
    // Announced without an account this time, which must not erase the "U2" from the first join.
    send(partner("Lea B.", u"es"_s, std::nullopt, false));
    EXPECT_EQ(model->liveSince(), first);
    EXPECT_EQ(model->partnerID(), u"U2"_s);
    EXPECT_EQ(model->partnerName(), u"Lea B."_s);
    EXPECT_EQ(model->partnerLang(), u"es"_s);
    EXPECT_FALSE(model->partnerKeeps());
}

TEST_F(CallModelTest, LeaveDuringAHeldJoinDropsTheLateAnswer)
{
    signIn();
    server.answer("POST", "/rooms/R1/join",
        standin::Answer::json(R"({"url":"wss://m","token":"t","identity":"me-1","role":"member"})").hold());
    auto model = makeModel();
    model->startNow();
    // The join request has arrived and its answer is held, so leave() below runs in the middle of
    // the start.
    ASSERT_TRUE(waitUntil([&] { return server.heldCount() == 1; }));
    run(model->leave());
    EXPECT_EQ(model->phaseKind(), Kind::Ended);
    EXPECT_EQ(model->summary().seconds, 0);
    server.releaseAll();
    // Real time, not the test's clock: the late answer needs a chance to travel through HTTP
    // before its lack of effect means something.
    spin(std::chrono::milliseconds(200));
    // Not even "events" is logged, so the resumed start stopped before it began to listen.
    EXPECT_TRUE(room->log().isEmpty()); // no listener, no connection
    EXPECT_EQ(model->phaseKind(), Kind::Ended);
    EXPECT_EQ(savedCallCount(), 0);
}

// The call ends at once for the person, but a connection still being made cannot be left yet. The
// start has to notice the end when connect() returns and leave the room then, or it would stay
// open unseen.
TEST_F(CallModelTest, LeaveDuringAHeldConnectLeavesTheRoomWhenItReturns)
{
    signIn();
    answerJoin();
    room->script(Op::connect, Outcome::succeed().hold());
    auto model = makeModel();
    model->startNow();
    ASSERT_TRUE(waitUntil([&] { return room->heldCount() == 1; }));
    run(model->leave());
    EXPECT_EQ(model->phaseKind(), Kind::Ended);
    // Zero while connect() is still pending; the leave follows after release() below.
    EXPECT_EQ(room->count(u"leave"_s), 0);
    room->release();
    ASSERT_TRUE(waitUntil([&] { return room->count(u"leave"_s) == 1; }));
    EXPECT_FALSE(model->isListening());
    // The resumed start must not go on to its next step and open the microphone of an ended call.
    EXPECT_EQ(room->count(u"setMicrophone"_s), 0);
    EXPECT_EQ(model->phaseKind(), Kind::Ended);
}

TEST_F(CallModelTest, LeavingWhileTheMicrophoneIsSwitchedOnEndsTheCallRatherThanFailingIt)
{
    signIn();
    answerJoin();
    // The room, closing as the person leaves, fails the microphone's switching on.
    room->script(Op::setMicrophone, Outcome::fail(RoomError(u"The microphone could not be switched on."_s)).hold());
    room->script(Op::leave, Outcome::succeed().hold());
    auto model = makeModel();
    model->startNow();
    // The first held operation is setMicrophone(true); the second one awaited below is the room's
    // leave.
    ASSERT_TRUE(waitUntil([&] { return room->heldCount() == 1; }));
    // The task is kept instead of run to its end, because it stays open until the held leave is
    // released.
    QCoro::Task<> leaving = model->leave();
    ASSERT_TRUE(waitUntil([&] { return room->heldCount() == 2; }));
    // Lets both go together, so the microphone's failure reaches the start while the leave is
    // under way. The phase must come out as Ended by leaving, not as Failed.
    room->release();
    run(std::move(leaving));
    EXPECT_EQ(model->phaseKind(), Kind::Ended);
    EXPECT_EQ(model->summary().reason, CallSummary::EndReason::left);
    // The failed start also wants to leave a connected room; both paths together may do so just
    // once.
    EXPECT_EQ(room->count(u"leave"_s), 1);
}

// The first leave() ends the call and shows the summary, the second closes the summary, and a
// third changes nothing. The room is left by the first one alone.
TEST_F(CallModelTest, LeavingTwiceEndsThenClosesAndLeavesTheRoomOnce)
{
    signIn();
    auto model = startedModel();
    run(model->leave());
    EXPECT_EQ(model->phaseKind(), Kind::Ended);
    EXPECT_FALSE(model->summary().hostEnded());
    run(model->leave());
    EXPECT_EQ(model->phaseKind(), Kind::Closed);
    run(model->leave());
    EXPECT_EQ(model->phaseKind(), Kind::Closed);
    EXPECT_EQ(room->count(u"leave"_s), 1);
}

// A call that never took place has no summary to show, so one leave() goes straight to Closed.
TEST_F(CallModelTest, TerminalPhasesCloseOnLeave)
{
    signIn();
    server.answer("POST", "/rooms/R1/join", standin::Answer::error(404, u"gone"_s));
    auto model = makeModel();
    run(model->start());
    ASSERT_EQ(model->phaseKind(), Kind::Gone);
    run(model->leave());
    EXPECT_EQ(model->phaseKind(), Kind::Closed);
}

TEST_F(CallModelTest, OnlyTheHostEndsTheCallForEveryone)
{
    signIn();
    // Both roles call endForAll() and both end up out of the room. The request to end the call
    // goes out for the host alone.
    for (const bool host : { true, false }) {
        room = std::make_shared<ScriptedCallRoom>();
        server.clearRequests();
        server.answer("POST", "/rooms/R1/join",
            standin::Answer::json(host ? R"({"url":"u","token":"t","identity":"me-1","role":"host"})"
                                       : R"({"url":"u","token":"t","identity":"me-1","role":"member"})"));
        // The service's refusal is ignored: the user still leaves.
        server.answer("POST", "/rooms/R1/end", standin::Answer::error(500, u"no"_s));
        auto model = makeModel();
        run(model->start());
        run(model->endForAll());
        EXPECT_EQ(model->phaseKind(), Kind::Ended) << host;
        EXPECT_EQ(room->count(u"leave"_s), 1) << host;
        ASSERT_EQ(server.count("POST", "/rooms/R1/end"), host ? 1 : 0) << host;
        if (host) {
            // The end request is the last one recorded, after the join. It carries the token but
            // neither a body nor a content type.
            const auto& end = server.requests().back();
            EXPECT_EQ(end.header("Authorization"), "Bearer access-1");
            EXPECT_TRUE(end.body.isEmpty());
            EXPECT_FALSE(end.hasHeader("Content-Type"));
        }
    }
}

TEST_F(CallModelTest, MuteSwitchesTheMicrophoneAndSilencesMyLevel)
{
    signIn(u"fr"_s);
    auto model = startedModel();
    send(partner("Lea", u"fr"_s));
    // Scripted for one call, so the first toggle fails and the second goes through.
    room->script(Op::setMicrophone, Outcome::fail(RoomError(u"busy"_s)));
    run(model->toggleMute());
    EXPECT_FALSE(model->muted()); // a failure changes nothing
    run(model->toggleMute());
    EXPECT_TRUE(model->muted());
    // The failed attempt is logged too. Both ask for false because the first left the model
    // unmuted.
    EXPECT_EQ(room->log().mid(room->log().size() - 2),
        (QStringList { u"setMicrophone(false)"_s, u"setMicrophone(false)"_s }));

    // The values are my level, the translator's and the partner's. While muted, my 0.5 is kept as
    // a sample but does not make it my turn.
    send(call::Levels { 0.5f, 0, 0 });
    EXPECT_EQ(model->turn(), CallTurnState::you);
    EXPECT_EQ(model->levelMe(), 0.5f); // the sample itself is kept
    run(model->toggleMute());
    EXPECT_FALSE(model->muted());
    EXPECT_EQ(room->log().last(), u"setMicrophone(true)"_s);
    send(call::Levels { 0.5f, 0, 0 });
    EXPECT_EQ(model->turn(), CallTurnState::me);
}

// Walks the turn through a translated call, where the same levels mean different things depending
// on who is present and whether the translator is ready.
TEST_F(CallModelTest, TurnInputsAndNotifications)
{
    signIn(u"de"_s);
    auto model = startedModel();
    QSignalSpy turns(model.get(), &CallModel::turnChanged);
    QSignalSpy levels(model.get(), &CallModel::levelsChanged);
    send(call::Levels { 0.5f, 0, 0 });
    EXPECT_EQ(model->turn(), CallTurnState::mic); // not in the call yet
    send(partner("Lea", u"fr"_s)); // translated call, no translator yet
    // The partner is there but the translator is not, so the turn stays at connecting however loud
    // the partner is.
    send(call::Levels { 0, 0, 0.9f });
    EXPECT_EQ(model->turn(), CallTurnState::connecting);
    send(call::Translator { true });
    EXPECT_TRUE(model->ready());
    send(call::Levels { 0, 0, 0.9f }); // the partner's own voice does not count when translated
    EXPECT_EQ(model->turn(), CallTurnState::you);
    advance(0.1);
    send(call::Levels { 0, 0.4f, 0 });
    EXPECT_EQ(model->turn(), CallTurnState::tr);
    for (int i = 0; i < 5; ++i) {
        advance(0.1);
        send(call::Levels { 0, 0.4f, 0 });
    }
    // Four single samples and the five from the loop. levelsChanged fires for the repeated ones
    // too, whereas turnChanged stays silent during the loop because the turn remains tr.
    EXPECT_EQ(levels.count(), 9); // every sample
    EXPECT_EQ(turns.count(), 4); // mic, connecting, you, tr: only changes
}

// Without a need for translation the call is ready as soon as the partner joins, and the partner's
// own voice counts. The same 0.9 in a translated call leaves the turn at you.
TEST_F(CallModelTest, SameLanguagePartnersHearEachOther)
{
    signIn(u"de"_s);
    auto model = startedModel();
    send(partner("Max", u"de"_s));
    EXPECT_TRUE(model->sameLanguage());
    EXPECT_TRUE(model->ready());
    send(call::Levels { 0, 0, 0.9f });
    EXPECT_EQ(model->turn(), CallTurnState::peer);
}

TEST_F(CallModelTest, PiecesGoWhereTheirKindSpeakerAndListenerSay)
{
    // me-1 is this user, p the partner, x and y others.
    const struct
    {
        const char* name;
        const char* kind;
        const char* speaker;
        const char* listener;
        const char* delta;
        QStringList feed; // "speaker:original/text"
        QStringList spoken; // "speaker:text"
        // Set by the partner's original words and by nothing else in the table; the turn uses it
        // to tell that the partner is speaking.
        bool peerText;
    } rows[] = {
        { "partner's words", "original", "p", "me-1", "Hallo", { u"p:Hallo/"_s }, {}, true },
        { "my words", "original", "me-1", "p", "Hi", { u"me-1:Hi/"_s }, { u"me-1:Hi"_s }, false },
        { "translation for me", "translation", "p", "me-1", "Hello", { u"p:/Hello"_s }, { u"p:Hello"_s }, false },
        { "my translation for the partner", "translation", "me-1", "p", "Salut", { u"me-1:/Salut"_s }, {}, false },
        { "between others", "translation", "x", "y", "Hola", {}, {}, false },
        { "another kind", "summary", "p", "me-1", "x", {}, {}, false },
        { "empty piece", "original", "p", "me-1", "", {}, {}, false },
    };
    signIn();
    for (const auto& row : rows) {
        room = std::make_shared<ScriptedCallRoom>();
        auto model = startedModel();
        say(row.speaker, row.listener, row.kind, row.delta);
        QStringList feed, spoken;
        // In the feed a turn keeps its original and its translation apart, so "p:Hallo/" is an
        // original still waiting for its translation.
        for (const TranscriptTurn& turn : model->feed())
            feed.append(turn.speaker + u':' + turn.original + u'/' + turn.text);
        for (const TranscriptTurn& turn : model->spoken()) {
            spoken.append(turn.speaker + u':' + turn.text);
            // Spoken turns carry their words in text alone, whichever kind they came from.
            EXPECT_TRUE(turn.original.isEmpty());
        }
        EXPECT_EQ(feed, row.feed) << row.name;
        EXPECT_EQ(spoken, row.spoken) << row.name;
        EXPECT_EQ(model->peerTextAt().has_value(), row.peerText) << row.name;
    }
}

TEST_F(CallModelTest, OnlyTheServiceCanEndTheCallOrSpeakForMe)
{
    signIn();
    auto model = startedModel();
    send(partner());
    // A partner (anyone with the link) tries to end the call and put words in my mouth.
    room->emitData(u"kirun"_s, u"lea"_s, R"({"type":"call_ended"})");
    // If this were accepted, the words would stand in the user's own transcript and be saved as
    // theirs. The sender is checked, not the speaker named inside the message.
    room->emitData(u"kirun"_s, u"lea"_s,
        R"({"type":"transcript","speaker":"me-1","speaker_name":"Ann","listener":"lea","kind":"original","delta":"I quit"})");
    // The type is right but the topic is not, so this must be ignored as well.
    room->emitData(u"chat"_s, u""_s, R"({"type":"call_ended"})");
    deliver();
    EXPECT_EQ(model->phaseKind(), Kind::Live);
    EXPECT_TRUE(model->feed().isEmpty());
    // Differs from the ignored call_ended messages in one point each: the sender of the first and
    // the topic of the last.
    room->emitData(u"kirun"_s, u""_s, R"({"type":"call_ended"})");
    deliver();
    EXPECT_EQ(model->phaseKind(), Kind::Ended);
    EXPECT_TRUE(model->summary().hostEnded());
}

// However the call ends by itself (the connection dropped, the service ended
// it), the room is left once at once: the microphone and the room do not
// stay open behind the summary.
TEST_F(CallModelTest, ACallEndedByItselfLeavesTheRoomOnce)
{
    // Both ends must behave alike towards the room; they differ in what the summary gives as the
    // reason.
    const struct
    {
        const char* name;
        CallEvent end;
        bool hostEnded;
    } rows[] = {
        { "dropped", call::Disconnected {}, false },
        { "ended by the service", call::CallEnded {}, true },
    };
    signIn();
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        room = std::make_shared<ScriptedCallRoom>();
        auto model = startedModel();
        send(partner());
        send(row.end);
        EXPECT_EQ(model->phaseKind(), Kind::Ended);
        EXPECT_EQ(model->summary().hostEnded(), row.hostEnded);
        // Nobody calls leave() here. The model starts it by itself after the end, so the test
        // waits for it.
        ASSERT_TRUE(waitUntil([&] { return room->count(u"leave"_s) == 1; }));
        EXPECT_TRUE(room->stream()->isFinished()); // no more levels pile up
        // Emitted after the stream was finished, so it must be dropped. A model that no longer
        // reads would otherwise let the levels collect in the buffer.
        room->emitEvent(call::Levels { 0.1f, 0, 0 });
        EXPECT_EQ(room->stream()->buffered(), 0);
        // The room is left already, so this closes the summary and adds no second leave.
        run(model->leave());
        EXPECT_EQ(model->phaseKind(), Kind::Closed);
        EXPECT_EQ(room->count(u"leave"_s), 1);
    }
}

TEST_F(CallModelTest, SavingFollowsConsentAndPresence)
{
    // A call is saved when a signed-in user had a partner in it. Its lines and preview are kept
    // only if both sides allow it, so a refusal by either still leaves one call, but an empty one.
    const struct
    {
        const char* name;
        bool guest;
        bool partnerJoins;
        bool partnerKeeps;
        bool userKeeps;
        int calls;
        QStringList lines;
        QString preview;
    } rows[] = {
        { "both allow", false, true, true, true, 1, { u"I say hi"_s, u"Hello there"_s }, u"I say hi"_s },
        { "partner refuses", false, true, false, true, 1, {}, {} },
        { "user refuses", false, true, true, false, 1, {}, {} },
        { "partner never came", false, false, true, true, 0, {}, {} },
        { "a guest", true, true, true, true, 0, {}, {} },
    };
    for (const auto& row : rows) {
        // Has to come before the model is made, because the model receives its store then. Calls
        // saved by earlier rows would spoil the count.
        freshStore();
        room = std::make_shared<ScriptedCallRoom>();
        signIn(u"de"_s, row.userKeeps);
        auto model = row.guest ? startedModel(GuestProfile { u"G"_s, u"de"_s, {}, {}, {}, true }) : startedModel();
        if (row.partnerJoins)
            send(partner("Lea", u"fr"_s, u"U2"_s, row.partnerKeeps));
        // Nothing but spaces, so it must not become a saved line. The next pieces come with spaces
        // and a tab around them, which saving trims off.
        say("me-1", "p", "original", "  ");
        advance(3);
        say("me-1", "p", "original", " I say hi ");
        advance(3);
        say("U2x", "me-1", "translation", "Hello there\t");
        advance(10);
        run(model->leave());
        ASSERT_EQ(model->phaseKind(), Kind::Ended) << row.name;
        EXPECT_EQ(savedCallCount(), row.calls) << row.name;
        if (!row.calls)
            continue;
        const QList<SavedCall> calls = savedCalls();
        ASSERT_EQ(calls.size(), 1) << row.name;
        const SavedCall& saved = calls.first();
        EXPECT_EQ(saved.roomID, u"R1"_s);
        EXPECT_EQ(saved.partnerName, u"Lea"_s);
        EXPECT_EQ(saved.partnerLang, u"fr"_s);
        // The clock moved by 3, 3 and 10 seconds after the partner joined.
        EXPECT_EQ(saved.seconds, 16);
        EXPECT_EQ(saved.startedAt, model->liveSince());
        EXPECT_EQ(saved.preview, row.preview) << row.name;
        QStringList lines;
        for (const SavedLine& line : store_()->lines(saved.id))
            lines.append(line.text);
        EXPECT_EQ(lines, row.lines) << row.name;
    }
}

// Without an account there is no partner id to file the call under, so it is stored with none and
// found by the name.
TEST_F(CallModelTest, AGuestPartnerIsSavedUnderTheirName)
{
    signIn();
    auto model = startedModel();
    send(partner("Guest Ga", u"fr"_s, std::nullopt, true));
    run(model->leave());
    EXPECT_EQ(savedCallCount(), 1);
    const QList<SavedCall> calls = store_()->calls(std::nullopt, u"Guest Ga"_s);
    ASSERT_EQ(calls.size(), 1);
    EXPECT_EQ(calls.first().partnerID, std::nullopt);
}

TEST_F(CallModelTest, AClosingWindowsLeaveRunsToItsEnd)
{
    signIn();
    room->script(Op::leave, Outcome::succeed().hold());
    // Ownership is given up here because leaveAndDispose() deletes the model itself once the leave
    // is through.
    auto* model = startedModel().release();
    // Becomes null when the model is destroyed, so the test can watch for that without touching a
    // dead object.
    const QPointer<CallModel> watch(model);
    send(partner());
    model->leaveAndDispose();
    spin(std::chrono::milliseconds(20));
    // The room's leave is held, so the model has to be alive still. Deleted too early, it would
    // take the leave and the saving with it.
    ASSERT_FALSE(watch.isNull()); // still leaving
    room->release();
    ASSERT_TRUE(waitUntil([&] { return watch.isNull(); }));
    EXPECT_EQ(room->count(u"leave"_s), 1);
    EXPECT_EQ(savedCallCount(), 1);
}

TEST_F(CallModelTest, AModelThatGoesLeavesItsRoomAndHearsNoMore)
{
    signIn();
    auto model = startedModel();
    // Emitted without deliver(), so the event is still in the buffer when the model goes.
    room->emitEvent(partner()); // buffered, not yet handled
    model.reset();
    ASSERT_TRUE(waitUntil([&] { return room->left(); }));
    // Leaves time for the buffered event to be delivered by mistake, which would reach a destroyed
    // model.
    spin(std::chrono::milliseconds(20));
    EXPECT_EQ(room->count(u"leave"_s), 1);
}

// A translated call as the room plays it: the translator, the partner, live
// text as data messages, levels, a reconnection and the drop.
TEST_F(CallModelTest, ATranslatedCallFromStartToSavedLines)
{
    signIn(u"de"_s);
    auto model = startedModel();
    EXPECT_EQ(model->phaseKind(), Kind::Waiting);
    send(call::Translator { true });
    send(call::Levels { 0.2f, 0, 0 });
    EXPECT_EQ(model->turn(), CallTurnState::mic);
    advance(1);
    send(partner("Lea", u"fr"_s, u"U2"_s, true));
    EXPECT_EQ(model->phaseKind(), Kind::Live);
    const QDateTime live = now;

    say("me-1", "lea", "original", " Guten Tag");
    send(call::Levels { 0.3f, 0, 0 });
    EXPECT_EQ(model->turn(), CallTurnState::me);
    advance(0.5);
    say("me-1", "lea", "translation", " Bonjour");
    advance(2);
    say("lea", "me-1", "original", " Salut");
    send(call::Levels { 0, 0, 0 });
    // Nobody is audible, but the partner's own words have just arrived, and that alone makes it
    // their turn.
    EXPECT_EQ(model->turn(), CallTurnState::peer);
    advance(0.5);
    say("lea", "me-1", "translation", " Hallo");
    say("lea", "me-1", "translation", " zusammen");
    send(call::Levels { 0, 0.5f, 0 });
    EXPECT_EQ(model->turn(), CallTurnState::tr);
    advance(2);
    send(call::Levels { 0, 0, 0 });
    // Two seconds after the last words, silence hands the turn to the user.
    EXPECT_EQ(model->turn(), CallTurnState::you);

    send(call::Reconnecting {});
    EXPECT_EQ(model->phaseKind(), Kind::Reconnecting);
    send(call::Translator { true }); // announcements repeat after a reconnection
    // Repeated without an account. The saved call below must still carry the "U2" from the first
    // announcement.
    send(partner("Lea", u"fr"_s, std::nullopt, true));
    send(call::Reconnected {});
    EXPECT_EQ(model->phaseKind(), Kind::Live);
    advance(10);
    send(call::Disconnected {});

    ASSERT_EQ(model->phaseKind(), Kind::Ended);
    const CallSummary summary = model->summary();
    // Since the partner joined the clock moved by 0.5, 2, 0.5, 2 and 10 seconds. The second before
    // that does not count.
    EXPECT_EQ(summary.seconds, 15);
    ASSERT_EQ(summary.turns.size(), 2);
    EXPECT_EQ(summary.turns[0].original, u"Guten Tag"_s);
    // The first piece of a turn loses its leading space, as "Guten Tag" did. Later pieces keep
    // theirs, so that " Hallo" and " zusammen" join with a space between them.
    EXPECT_EQ(summary.turns[0].text, u" Bonjour"_s);
    EXPECT_EQ(summary.turns[1].original, u"Salut"_s);
    EXPECT_EQ(summary.turns[1].text, u" Hallo zusammen"_s); // the turn began with the original
    ASSERT_TRUE(waitUntil([&] { return room->left(); }));

    const QList<SavedCall> calls = savedCalls();
    ASSERT_EQ(calls.size(), 1);
    EXPECT_EQ(calls[0].startedAt, live);
    EXPECT_EQ(calls[0].partnerID, u"U2"_s);
    const QList<SavedLine> lines = store_()->lines(calls[0].id);
    ASSERT_EQ(lines.size(), 2);
    EXPECT_TRUE(lines[0].isMe);
    EXPECT_EQ(lines[0].text, u"Guten Tag"_s);
    EXPECT_FALSE(lines[1].isMe);
    // Taken from the message's speaker_name, which say() fills with the speaker's id, and not from
    // the "Lea" the partner announced.
    EXPECT_EQ(lines[1].name, u"lea"_s);
    EXPECT_EQ(lines[1].text, u"Hallo zusammen"_s);
}

} // namespace

TEST_F(CallModelTest, StageLineFollowsTheTurnAndTheLastWords)
{
    signIn(u"de"_s);
    auto model = startedModel();
    QSignalSpy lines(model.get(), &CallModel::stageLineChanged);
    send(call::Levels { 0.5f, 0, 0 });
    EXPECT_EQ(model->turn(), CallTurnState::mic);
    EXPECT_EQ(model->stageLine(), QString()); // mic: never a caption
    send(partner("Lea", u"fr"_s));
    send(call::Translator { true });
    send(call::Levels {});
    EXPECT_EQ(model->turn(), CallTurnState::you);
    EXPECT_EQ(model->stageLine(), QString()); // an empty transcript

    // peer: the partner's own words, cut at 140 characters.
    const QString longWords = QString(u"mot "_s).repeated(60) + u"fin"_s;
    // 60 times "mot " and a final "fin" make 243 characters, well over the limit of 140, so the
    // cut has to take effect.
    say("p", "me-1", "original", longWords.toUtf8().constData());
    send(call::Levels {});
    EXPECT_EQ(model->turn(), CallTurnState::peer);
    // Compared with captionTail() itself, so this pins down the text and the limit passed to it,
    // not where exactly the cut falls.
    EXPECT_EQ(model->stageLine(), captionTail(longWords, 140));
    // tr and you: what I hear, at 180 characters.
    say("p", "me-1", "translation", "Hello everyone");
    send(call::Levels { 0, 0.4f, 0 });
    EXPECT_EQ(model->turn(), CallTurnState::tr);
    EXPECT_EQ(model->stageLine(), u"Hello everyone"_s);
    // me: my own words, while the partner's stay in the transcript.
    advance(2);
    say("me-1", "p", "original", " Guten Tag ");
    send(call::Levels { 0.5f, 0, 0 });
    EXPECT_EQ(model->turn(), CallTurnState::me);
    // Trimmed for display, although the piece came with spaces on both sides.
    EXPECT_EQ(model->stageLine(), u"Guten Tag"_s);
    advance(1);
    send(call::Levels {});
    EXPECT_EQ(model->turn(), CallTurnState::you);
    // My own newer words are skipped when it is the user's turn to speak again: the line goes back
    // to the last thing heard.
    EXPECT_EQ(model->stageLine(), u"Hello everyone"_s);
    // A new partner turn without a translation yet: its original stands in.
    advance(3);
    say("p", "me-1", "original", "Salut");
    send(call::Levels { 0, 0.4f, 0 });
    EXPECT_EQ(model->turn(), CallTurnState::tr);
    EXPECT_EQ(model->stageLine(), u"Salut"_s);
    // Notified only on a real change.
    const int changes = int(lines.count());
    // The same levels once more: neither the turn nor the text changes, so the signal must stay
    // quiet.
    send(call::Levels { 0, 0.4f, 0 });
    EXPECT_EQ(lines.count(), changes);
}
