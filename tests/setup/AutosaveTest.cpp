#include "AccountFixture.h"
#include "FakeClock.h"
#include "KirunKit/setup/ProfileAutosave.h"
#include "KirunKit/setup/ProfileModel.h"

#include <QCoreApplication>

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

TEST_F(AutosaveTest, AChangeCancelsTheSaveOnItsWayAndShowsNothing)
{
    server.answerOnce("PATCH", "/me", Answer::error(500, u"should never show"_s).hold());
    model->setVoice(u"alloy"_s);
    clock.advance(700ms);
    ASSERT_TRUE(waitUntil([&] { return server.heldCount() == 1; }));

    model->setVoice(u"coral"_s);
    server.releaseAll(); // the aborted request's answer has nowhere to go
    spin(100ms);
    EXPECT_FALSE(autosave->saved());
    EXPECT_EQ(autosave->saveError(), u""_s);
    EXPECT_EQ(patches(), 1);

    clock.advance(700ms);
    ASSERT_TRUE(settled());
    EXPECT_EQ(patches(), 2);
    EXPECT_EQ(lastBody("PATCH", "/me"), (QJsonObject { { u"voice"_s, u"coral"_s } }));
    EXPECT_TRUE(autosave->saved());
    EXPECT_EQ(autosave->saveError(), u""_s);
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
