#include "AccountFixture.h"
#include "FakeClock.h"
#include "KirunKit/core/FinishBeforeQuit.h"
#include "KirunKit/setup/ProfileAutosave.h"
#include "KirunKit/setup/ProfileModel.h"

#include <QCoreApplication>
#include <QTimer>

#include <csignal>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;
using namespace kirun;
using namespace kirun::test;
using standin::Answer;

namespace {

class AutosaveTest : public AccountTest
{
protected:
    void SetUp() override
    {
        AccountTest::SetUp();
        server.answer("PATCH", "/me", Answer::json(compact(accountJson())));
        signIn({ { u"gender"_s, u"f"_s }, { u"voice"_s, u"marin"_s } });
        model = std::make_unique<ProfileModel>(*app);
        autosave = std::make_unique<ProfileAutosave>(*model, clock);
    }

    qsizetype patches() const { return server.count("PATCH", "/me"); }
    bool settled()
    {
        return waitUntil([&] { return !autosave->pending(); });
    }

    FakeClock clock;
    std::unique_ptr<ProfileModel> model;
    std::unique_ptr<ProfileAutosave> autosave;
};

TEST_F(AutosaveTest, ABurstOfChangesIsOneSaveAfterTheLast)
{
    model->setVoice(u"alloy"_s);
    clock.advance(250ms);
    model->setVoice(u"coral"_s);
    clock.advance(250ms);
    model->setJobTitle(u"Cook"_s);
    clock.advance(699ms);
    spin(50ms);
    EXPECT_EQ(patches(), 0);
    EXPECT_TRUE(autosave->pending());

    clock.advance(1ms);
    ASSERT_TRUE(settled());
    EXPECT_EQ(patches(), 1);
    EXPECT_EQ(lastBody("PATCH", "/me"), (QJsonObject { { u"voice"_s, u"coral"_s }, { u"job_title"_s, u"Cook"_s } }));
    EXPECT_TRUE(autosave->saved());
    EXPECT_EQ(autosave->saveError(), u""_s);
}

// The service's own account record: every PATCH is applied as it comes,
// whatever happens to its answer afterwards.
class AutosaveServiceTest : public AutosaveTest
{
protected:
    void SetUp() override
    {
        AutosaveTest::SetUp();
        reset();
        server.replaceWithHandler("PATCH", "/me", [this](const standin::RecordedRequest& request) {
            const QJsonObject changes = request.json().object();
            for (auto it = changes.begin(); it != changes.end(); ++it)
                held.insert(it.key(), it.value());
            const Answer answer = Answer::json(compact(held));
            const int index = int(patches()) - 1;
            if (index < int(firstAnswers.size()))
                return firstAnswers[std::size_t(index)](answer);
            return answer;
        });
    }

    // A new settings screen over an account that keeps no transcripts.
    void reset()
    {
        autosave.reset();
        held = accountJson({ { u"keep_transcripts"_s, false } });
        signIn({ { u"keep_transcripts"_s, false } });
        model = std::make_unique<ProfileModel>(*app);
        autosave = std::make_unique<ProfileAutosave>(*model, clock);
        server.clearRequests();
    }

    // What the service holds.
    QJsonObject held;
    // How the first PATCHes are answered, in order; later ones at once.
    std::vector<std::function<Answer(const Answer&)>> firstAnswers;
};

// A change undone while its save is on the wire: the save is awaited, and
// the undo is sent against what the service confirmed, so the service ends
// holding the person's last choice and "Saved" tells the truth.
TEST_F(AutosaveServiceTest, AChangeUndoneWhileItsSaveIsOnTheWireReachesTheService)
{
    const struct
    {
        const char* name;
        std::function<void(ProfileModel&, bool changed)> edit;
        QString key;
        QJsonValue last;
    } fields[] = {
        { "keep call transcripts", [](ProfileModel& m, bool changed) { m.setKeepTranscripts(changed); },
            u"keep_transcripts"_s, false },
        { "name", [](ProfileModel& m, bool changed) { m.setName(changed ? u"Ann B. Lee"_s : u"Ann Lee"_s); }, u"name"_s,
            u"Ann Lee"_s },
    };
    for (const auto& field : fields) {
        for (const bool answerFirst : { true, false }) {
            SCOPED_TRACE(std::string(field.name)
                + (answerFirst ? ", answered before the undo's delay ends" : ", answered after the undo's delay ends"));
            reset();
            firstAnswers = { [](const Answer& answer) { return answer.hold(); } };
            field.edit(*model, true);
            clock.advance(700ms);
            ASSERT_TRUE(waitUntil([&] { return server.heldCount() == 1; }));
            EXPECT_NE(held.value(field.key), field.last); // applied, not yet answered

            field.edit(*model, false);
            if (answerFirst) {
                server.releaseAll();
                spin(100ms);
                clock.advance(700ms);
            } else {
                clock.advance(700ms);
                spin(100ms);
                EXPECT_EQ(patches(), 1); // the undo waits for the answer
                server.releaseAll();
            }
            ASSERT_TRUE(settled());
            EXPECT_EQ(patches(), 2);
            EXPECT_EQ(lastBody("PATCH", "/me"), (QJsonObject { { field.key, field.last } }));
            EXPECT_EQ(held.value(field.key), field.last);
            EXPECT_TRUE(autosave->saved());
            EXPECT_EQ(autosave->saveError(), u""_s);
            ASSERT_TRUE(app->user());
            EXPECT_FALSE(app->user()->keepTranscripts);
            EXPECT_EQ(app->user()->name, u"Ann Lee"_s);
        }
    }
}

// A save whose answer was lost (here a gateway's timeout after the service
// applied it) may have been applied: what it carried is sent again with the
// next save, even when the person went back to the value the app last saw
// confirmed.
TEST_F(AutosaveServiceTest, ASaveWhoseAnswerWasLostIsSentAgain)
{
    firstAnswers = { [](const Answer&) { return Answer::error(504, u"Gateway Timeout"_s); } };
    model->setKeepTranscripts(true);
    clock.advance(700ms);
    ASSERT_TRUE(settled());
    EXPECT_TRUE(held.value(u"keep_transcripts"_s).toBool());
    EXPECT_FALSE(autosave->saved());
    EXPECT_EQ(autosave->saveError(), u"Gateway Timeout"_s);

    model->setKeepTranscripts(false);
    clock.advance(700ms);
    ASSERT_TRUE(settled());
    EXPECT_EQ(patches(), 2);
    EXPECT_EQ(lastBody("PATCH", "/me"), (QJsonObject { { u"keep_transcripts"_s, false } }));
    EXPECT_FALSE(held.value(u"keep_transcripts"_s).toBool());
    EXPECT_TRUE(autosave->saved());
    EXPECT_EQ(autosave->saveError(), u""_s);

    // Confirmed now: nothing more to send.
    model->setJobTitle(u""_s);
    EXPECT_EQ(model->changes(), ProfilePatch {});
}

// The service is away when the change is made (nothing reaches it): the
// save fails and says so, and goes again by itself as soon as the service
// answers anything (here another request of the app), or at once on "Try
// again".
TEST_F(AutosaveServiceTest, AChangeMadeWhileTheServiceIsAwayArrivesWhenItIsBack)
{
    bool away = true;
    const auto answerOrNot = [&](const QByteArray& method, const QByteArray& path,
                                 std::function<Answer(const standin::RecordedRequest&)> up) {
        server.replaceWithHandler(method, path, [&away, up](const standin::RecordedRequest& request) {
            return away ? Answer::dropConnection() : up(request);
        });
    };
    answerOrNot("PATCH", "/me", [this](const standin::RecordedRequest& request) {
        const QJsonObject changes = request.json().object();
        for (auto it = changes.begin(); it != changes.end(); ++it)
            held.insert(it.key(), it.value());
        return Answer::json(compact(held));
    });
    answerOrNot("GET", "/rooms", [](const standin::RecordedRequest&) { return Answer::json("{}"); });
    const APIRequest<Empty> other { .method = "GET", .path = u"/rooms"_s };
    for (const bool tryAgain : { false, true }) {
        SCOPED_TRACE(tryAgain ? "Try again" : "heard from");
        away = true;
        const QString voice = tryAgain ? u"coral"_s : u"alloy"_s;
        model->setVoice(voice);
        clock.advance(700ms);
        ASSERT_TRUE(settled());
        EXPECT_TRUE(autosave->failed());
        EXPECT_FALSE(autosave->saveError().isEmpty());
        // Still away: a request that fails brings nothing back.
        EXPECT_THROW(run(session->send(other)), APIError);
        spin(50ms);
        EXPECT_TRUE(autosave->failed());
        EXPECT_NE(held.value(u"voice"_s).toString(), voice);

        away = false;
        if (tryAgain)
            autosave->retry();
        else
            run(session->send(other));
        ASSERT_TRUE(waitUntil([&] { return autosave->saved(); }));
        EXPECT_EQ(held.value(u"voice"_s).toString(), voice);
        EXPECT_FALSE(autosave->failed());
        EXPECT_EQ(autosave->saveError(), u""_s);
    }
}

TEST_F(AutosaveTest, ARefusedSaveIsNotSentAgainByItself)
{
    server.answer("GET", "/rooms", Answer::json("{}"));
    server.answerOnce("PATCH", "/me", Answer::error(422, u"Job title too long"_s));
    model->setJobTitle(u"Cook"_s);
    clock.advance(700ms);
    ASSERT_TRUE(settled());
    EXPECT_TRUE(autosave->failed());
    const APIRequest<Empty> other { .method = "GET", .path = u"/rooms"_s };
    run(session->send(other));
    spin(50ms);
    EXPECT_EQ(patches(), 1);
    // "Try again" still sends it.
    autosave->retry();
    ASSERT_TRUE(settled());
    EXPECT_EQ(patches(), 2);
    EXPECT_TRUE(autosave->saved());
}

// SIGTERM while a change waits for its delay: the app's quit sends it first
// and ends once the service has it.
TEST_F(AutosaveServiceTest, SigtermSendsAWaitingChangeBeforeTheEnd)
{
    FinishBeforeQuit::instance().guardQuit(5s);
    model->setVoice(u"alloy"_s);
    EXPECT_TRUE(autosave->pending());
    QTimer::singleShot(0, [] { std::raise(SIGTERM); });
    // Never this long: the quit came only after the save.
    QTimer::singleShot(20s, [] { QCoreApplication::exit(3); });
    EXPECT_EQ(QCoreApplication::exec(), 0);
    EXPECT_EQ(patches(), 1);
    EXPECT_EQ(held.value(u"voice"_s).toString(), u"alloy"_s);
    EXPECT_FALSE(autosave->pending());
}

TEST_F(AutosaveTest, AFailureShowsItsMessageUntilTheNextSuccess)
{
    server.answerOnce("PATCH", "/me", Answer::error(422, u"Job title too long"_s));
    model->setJobTitle(u"Cook"_s);
    clock.advance(700ms);
    ASSERT_TRUE(settled());
    EXPECT_FALSE(autosave->saved());
    EXPECT_EQ(autosave->saveError(), u"Job title too long"_s);

    model->setJobTitle(u"Chef"_s);
    clock.advance(700ms);
    ASSERT_TRUE(settled());
    EXPECT_TRUE(autosave->saved());
    EXPECT_EQ(autosave->saveError(), u""_s);
    // A later change keeps "Saved" while it waits.
    model->setKeepTranscripts(false);
    EXPECT_TRUE(autosave->saved());
}

TEST_F(AutosaveTest, AChangeAndBackSendsNothingButIsSaved)
{
    model->setVoice(u"alloy"_s);
    clock.advance(300ms);
    model->setVoice(u"marin"_s);
    clock.advance(700ms);
    ASSERT_TRUE(settled());
    EXPECT_EQ(patches(), 0);
    EXPECT_TRUE(autosave->saved());
}

TEST_F(AutosaveTest, ASaveWaitingWhenTheScreenGoesStillHappens)
{
    // The screen hands its model and autosave over and forgets them.
    auto* owned = new ProfileModel(*app);
    QPointer<ProfileAutosave> left = new ProfileAutosave(*owned, clock);
    owned->setParent(left);
    owned->setLangText(u"fr"_s);
    left->release();
    spin(20ms);
    ASSERT_TRUE(left);

    clock.advance(700ms);
    ASSERT_TRUE(waitUntil([&] { return left.isNull(); }));
    EXPECT_EQ(patches(), 1);
    EXPECT_EQ(lastBody("PATCH", "/me"), (QJsonObject { { u"speaking_lang"_s, u"fr"_s } }));

    // Nothing pending: it goes at once.
    QPointer<ProfileAutosave> idle = new ProfileAutosave(*model, clock);
    idle->release();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(idle.isNull());
}

} // namespace
