// Photographs the voice views in English and Arabic: the recording bar held
// and locked, both pending texts, and voice bubbles (mine and received)
// while one plays at half way and while one loads. Pictures land in
// build/*/screens/ as voice-*.png.
#include "../people/PeopleFixture.h"
#include "../voice/VoiceFakes.h"
#include "KirunKit/design/InterfaceLocale.h"
#include "KirunKit/voice/VoicePlayer.h"
#include "KirunKit/voice/VoiceRecorder.h"
#include "Scene.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace kirun;
using namespace kirun::test;

namespace {

class VoiceViews : public PeopleTest
{
protected:
    void SetUp() override
    {
        PeopleTest::SetUp();
        // The tests play through VoicePlayer::shared(). The maker refers to this fixture's
        // playback, so TearDown() has to take it out again.
        VoicePlayer::setPlayback([this] { return std::make_unique<FakePlayback>(playback); });
        playback.time = 5;
        playback.duration = 10;
        for (auto* recorder : { &holding, &locked })
            ASSERT_TRUE(run(recorder->start()));
        locked.lock();
        // Both recorders draw on this one list, one value each per tick: the first tick gives
        // holding -45 and locked -30. After 17 ticks only -44 is left, and it repeats from then on
        // as a level of (-44 + 50) / 50 = 0.12.
        capture.powers = { -45, -30, -12, -20, -35, -8, -25, -40, -15, -5, -28, -18, -33, -9, -22, -3, -48, -26, -14,
            -31, -7, -38, -19, -11, -27, -42, -16, -6, -29, -21, -36, -13, -24, -10, -44 };
        tickers.tickAll(35);
        // Started after 35 ticks, so the last five give it 5 levels while the other two reach the
        // full 40.
        ASSERT_TRUE(run(lockedFew.start()));
        lockedFew.lock();
        capture.time = 12.4;
        tickers.tickAll(5);
    }
    void TearDown() override
    {
        // The shared player outlives the fixture, so it is stopped while playback still exists.
        // The language is shared as well and goes back to English for the next test.
        VoicePlayer::shared().stop();
        VoicePlayer::setPlayback({});
        InterfaceLocale::instance().setLocaleID(u"en"_s);
        PeopleTest::TearDown();
    }

    // Each picture in a scene of its own.
    QImage photograph(bool rightToLeft, const QString& name)
    {
        // A scene that cannot be shown gives a null image, which the tests check for.
        Scene scene;
        if (!scene.show(Scene::sourceFile("tests/voice_views/VoicePictures.qml"),
                { { u"holding"_s, QVariant::fromValue(&holding) }, { u"locked"_s, QVariant::fromValue(&locked) },
                    { u"lockedFew"_s, QVariant::fromValue(&lockedFew) },
                    { u"people"_s, QVariant::fromValue(model.get()) }, { u"rightToLeft"_s, rightToLeft } },
                Scene::rootItemSize))
            return {};
        return scene.picture(name, std::chrono::milliseconds(300));
    }

    // Two recorders over one scripted microphone, ticked by hand.
    CaptureScript capture;
    VirtualTickers tickers;
    VoiceCaptureSeams seams { [] { return []() -> QCoro::Task<bool> { co_return true; }(); },
        [this] { return std::make_unique<FakeCapture>(capture); } };
    // The recorders come after capture, tickers and seams, so they are destroyed before what their
    // captures and ticker handles refer to.
    VoiceRecorder holding { seams, tickers.maker() };
    VoiceRecorder locked { seams, tickers.maker() };
    VoiceRecorder lockedFew { seams, tickers.maker() };
    PlaybackScript playback;
};

} // namespace

TEST_F(VoiceViews, PlayingAtHalfWayInEnglishAndArabic)
{
    EXPECT_EQ(holding.phase(), VoiceRecorder::Phase::Holding);
    EXPECT_EQ(locked.levels().size(), 40);
    EXPECT_EQ(lockedFew.levels().size(), 5);
    auto play = VoicePlayer::shared().play(stored(u"mine-1"_s, "2026-12-16T08:00:00Z"), model.get());
    sync->answer(u"mine-1"_s, u"/voice/mine.m4a"_s);
    run(std::move(play));
    // The shared player is not given tickers.maker(), so its progress has to be waited for. 5 / 10
    // is exactly 0.5, and the scripted time stands still, so the value holds for both pictures.
    ASSERT_TRUE(waitUntil([] { return VoicePlayer::shared().progress() == 0.5; }));
    for (const auto& [language, rtl] : { std::pair { "en", false }, std::pair { "ar", true } }) {
        InterfaceLocale::instance().setLocaleID(QString::fromLatin1(language));
        const QImage picture = photograph(rtl, u"voice-playing-"_s + QString::fromLatin1(language));
        EXPECT_FALSE(picture.isNull());
    }
}

TEST_F(VoiceViews, LoadingInEnglishAndArabic)
{
    auto play = VoicePlayer::shared().play(stored(u"theirs-1"_s, "2026-12-16T08:00:00Z"), model.get());
    EXPECT_EQ(VoicePlayer::shared().loadingID(), u"theirs-1"_s);
    // No answer is given until both pictures are taken, so the note keeps loading throughout.
    for (const auto& [language, rtl] : { std::pair { "en", false }, std::pair { "ar", true } }) {
        InterfaceLocale::instance().setLocaleID(QString::fromLatin1(language));
        const QImage picture = photograph(rtl, u"voice-loading-"_s + QString::fromLatin1(language));
        EXPECT_FALSE(picture.isNull());
    }
    // The stop comes first, so the empty answer only releases the waiting task, and run() brings
    // it to its end while model still exists.
    VoicePlayer::shared().stop();
    sync->answer(u"theirs-1"_s, {});
    run(std::move(play));
}
