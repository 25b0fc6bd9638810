// The voice recorder's phases, levels and limits over a scripted capture and
// a hand-driven ticker.
#include "KirunKit/voice/VoiceRecorder.h"

#include "KirunKit/voice/DraftFile.h"
#include "VoiceFakes.h"
#include "Wait.h"

#include <QCoro/QCoroSignal>
#include <QDir>
#include <QFileInfo>
#include <QSignalSpy>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace kirun;
using namespace kirun::test;
using Phase = VoiceRecorder::Phase;

namespace {

// Answers the permission question when the test says.
class Permission : public QObject
{
    Q_OBJECT
public:
    // With immediate set the task ends without suspending. After immediate.reset() it waits for
    // answered(), so a test can act while the recorder is still starting; the signal has to come
    // after that wait has begun, or it is missed.
    QCoro::Task<bool> ask()
    {
        ++asked;
        if (immediate)
            co_return *immediate;
        co_return co_await qCoro(this, &Permission::answered);
    }
    std::optional<bool> immediate = true;
    int asked = 0;
Q_SIGNALS:
    void answered(bool allowed);
};

class Recorder : public testing::Test
{
protected:
    VoiceCaptureSeams seams()
    {
        return { [this] { return permission.ask(); },
            [this]() -> std::unique_ptr<VoiceCapture> {
                // Counted when a capture is made, not when it records, so a count of 0 proves that
                // the recorder got no further than the permission question.
                ++script.made;
                return std::make_unique<FakeCapture>(script);
            } };
    }
    Permission permission;
    CaptureScript script;
    VirtualTickers tickers;
    // The last member is destroyed first, while the script and tickers that its capture and ticker
    // handle refer to still exist.
    VoiceRecorder recorder { seams(), tickers.maker() };
};

} // namespace

TEST_F(Recorder, StartsHoldsLocksAndTicksEveryTenthOfASecond)
{
    EXPECT_TRUE(run(recorder.start()));
    EXPECT_EQ(recorder.phase(), Phase::Holding);
    EXPECT_EQ(tickers.lastInterval, std::chrono::milliseconds(100));
    EXPECT_FALSE(run(recorder.start())); // not idle: nothing changes
    EXPECT_EQ(script.made, 1);
    recorder.lock();
    EXPECT_EQ(recorder.phase(), Phase::Locked);
    recorder.lock();
    EXPECT_EQ(recorder.phase(), Phase::Locked);
    EXPECT_TRUE(QFileInfo(recorder.file()).fileName() == u"voice-draft.m4a"_s);
}

TEST_F(Recorder, ARefusalOrAFailedCaptureLeavesItIdle)
{
    permission.immediate = false;
    EXPECT_FALSE(run(recorder.start()));
    EXPECT_EQ(recorder.phase(), Phase::Idle);
    EXPECT_EQ(script.made, 0);

    permission.immediate = true;
    // This time a capture is made but record() returns false, and no ticker may stay alive behind
    // an idle recorder.
    script.refuse = true;
    EXPECT_FALSE(run(recorder.start()));
    EXPECT_EQ(recorder.phase(), Phase::Idle);
    EXPECT_EQ(tickers.live(), 0u);
}

TEST_F(Recorder, CancelWhileStartingRecordsNothing)
{
    permission.immediate.reset();
    auto start = recorder.start();
    EXPECT_EQ(recorder.phase(), Phase::Starting);
    recorder.lock(); // nothing while starting
    recorder.cancel();
    EXPECT_EQ(recorder.phase(), Phase::Idle);
    // The yes comes after the cancel; the waiting start() must still end with false and make no
    // capture.
    Q_EMIT permission.answered(true);
    EXPECT_FALSE(run(std::move(start)));
    EXPECT_EQ(script.made, 0);
    EXPECT_EQ(recorder.phase(), Phase::Idle);
}

TEST_F(Recorder, FinishKeepsHalfASecondOrMoreAndAlwaysRemovesTheDraft)
{
    // 0.4 s is dropped and 0.5 s is kept. One recorder serves both rounds, so the second also
    // shows that finish() leaves it ready to start again.
    for (const auto& [time, kept] : { std::pair { 0.4, false }, std::pair { 0.5, true } }) {
        SCOPED_TRACE(time);
        ASSERT_TRUE(run(recorder.start()));
        script.time = time;
        tickers.tickAll();
        const QString draft = recorder.file();
        const auto bytes = recorder.finish();
        EXPECT_EQ(bytes.has_value(), kept);
        if (kept) {
            EXPECT_EQ(*bytes, "fake m4a");
        }
        EXPECT_FALSE(QFileInfo::exists(draft));
        EXPECT_EQ(recorder.phase(), Phase::Idle);
        EXPECT_EQ(recorder.elapsed(), time); // shown until the next start
        EXPECT_EQ(tickers.live(), 0u);
    }
    EXPECT_FALSE(recorder.finish().has_value()); // idle: nothing
}

TEST_F(Recorder, TheLimitIsCalledAtEveryTickFromTheLastMoment)
{
    int limits = 0;
    recorder.onLimit = [&] { ++limits; };
    QSignalSpy reached(&recorder, &VoiceRecorder::limitReached);
    ASSERT_TRUE(run(recorder.start()));
    script.time = 119.8;
    tickers.tickAll();
    EXPECT_EQ(limits, 0);
    script.time = 119.85;
    // The call repeats on each tick past the limit, so whatever is set as onLimit must bear being
    // called again before finish().
    tickers.tickAll(3);
    EXPECT_EQ(limits, 3);
    EXPECT_EQ(reached.count(), 3);

    // Stopped by itself at 120 s reporting less: the length is the elapsed time.
    script.recording = false;
    // 0.2 s is under the length that finish() keeps. A value still comes back because the recorder
    // goes by the elapsed time and not by this late reading.
    script.time = 0.2;
    tickers.tickAll();
    EXPECT_EQ(limits, 4);
    EXPECT_TRUE(recorder.finish().has_value());
}

TEST_F(Recorder, LevelsFollowThePowerAndKeepTheLastForty)
{
    ASSERT_TRUE(run(recorder.start()));
    // The powers run from -50 to -6 dB, one per tick, and of 45 levels the last 40 stay. The first
    // kept is -45 dB, (-45 + 50) / 50 = 0.1; the last is -6 dB, 44 / 50 = 0.88.
    for (int i = 0; i < 45; ++i)
        script.powers.append(-50.0f + float(i));
    // A 46th value that 45 ticks must not reach: reading the power twice in a tick would bring it
    // in and turn the last level into 1.
    script.powers.append(0);
    tickers.tickAll(45);
    ASSERT_EQ(recorder.levels().size(), 40);
    EXPECT_DOUBLE_EQ(recorder.levels().first(), double((5.0f) / 50.0f));
    EXPECT_DOUBLE_EQ(recorder.levels().last(), double(44.0f / 50.0f));

    // -50 to 0 dB maps in a straight line onto 0 to 1, so -25 gives 25 / 50 = 0.5; -60 and 3 are
    // held at the ends.
    const struct
    {
        float db;
        double level;
    } cases[] = { { -60, 0 }, { -50, 0 }, { -25, 0.5 }, { -10, 0.8f }, { 0, 1 }, { 3, 1 } };
    for (const auto& c : cases)
        EXPECT_FLOAT_EQ(float(VoiceRecorder::levelOf(c.db)), float(c.level)) << c.db;
}

TEST_F(Recorder, CancelDeletesTheRecordingAndIdleCallsChangeNothing)
{
    QSignalSpy phases(&recorder, &VoiceRecorder::phaseChanged);
    recorder.cancel();
    recorder.lock();
    EXPECT_FALSE(recorder.finish().has_value());
    EXPECT_EQ(phases.count(), 0);

    ASSERT_TRUE(run(recorder.start()));
    const QString draft = recorder.file();
    recorder.cancel();
    EXPECT_TRUE(script.deleted);
    EXPECT_FALSE(QFileInfo::exists(draft));
    EXPECT_EQ(recorder.phase(), Phase::Idle);
}

TEST(VoiceDraft, LivesInAPrivateFolderUnderItsOwnName)
{
    const auto draft = prepareVoiceDraft();
    ASSERT_TRUE(draft.has_value());
    const QFileInfo file(*draft);
    EXPECT_EQ(file.fileName(), u"voice-draft.m4a"_s);
    // The mask drops Qt's user bits (0x0700), which describe the current user, and keeps those of
    // owner, group and others, so equality means mode 0600. The folder is compared in the same way
    // with 0700.
    EXPECT_EQ(file.permissions() & 0x7077, QFile::ReadOwner | QFile::WriteOwner);
    const QFileInfo folder(file.absolutePath());
    EXPECT_EQ(folder.permissions() & 0x7077, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    EXPECT_NE(folder.absoluteFilePath(), QFileInfo(QDir::tempPath()).absoluteFilePath());

    // A link planted under the name is replaced, never followed.
    const QString target = folder.absoluteFilePath() + u"/elsewhere"_s;
    // QFile::link() fails if the name is taken, so the draft is removed first. The link's target
    // does not exist; writing through the link would create it, and the last check would see it.
    QFile::remove(*draft);
    ASSERT_TRUE(QFile::link(target, *draft));
    ASSERT_TRUE(prepareVoiceDraft().has_value());
    EXPECT_FALSE(QFileInfo(*draft).isSymLink());
    EXPECT_FALSE(QFileInfo::exists(target));
}

#include "VoiceRecorderTest.moc"
