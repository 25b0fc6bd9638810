// The voice player over scripted playback, a held voice file and a
// hand-driven ticker; the text helpers of the voice views.
#include "KirunKit/voice/VoicePlayer.h"

#include "../people/PeopleFixture.h"
#include "KirunKit/voice/VoiceText.h"
#include "VoiceFakes.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace kirun;
using namespace kirun::test;

namespace {

LocalNote voiceNote(const QString& id)
{
    LocalNote n = stored(id, "2026-12-16T08:00:00Z");
    n.kind = u"voice"_s;
    n.voice = u"0b7e1e5c-1d2a-4c53-9f1e-2a3b4c5d6e7f"_s;
    return n;
}

// script and tickers are declared before player, so they are destroyed after it; its fake playback
// and ticker handles refer to them until then.
class Player : public PeopleTest
{
protected:
    PlaybackScript script;
    VirtualTickers tickers;
    VoicePlayer player { [this] { return std::make_unique<FakePlayback>(script); }, tickers.maker() };
};

} // namespace

TEST_F(Player, PlaysANoteWhenItsFileArrivesAndFollowsItsProgress)
{
    // play() sets loadingID before it waits for the file, so that state can be checked while the
    // task is still held here; run() then takes it to its end.
    auto task = player.play(voiceNote(u"a"_s), model.get());
    EXPECT_EQ(player.loadingID(), u"a"_s);
    EXPECT_EQ(player.playingID(), u""_s);
    sync->answer(u"a"_s, u"/voice/a.m4a"_s);
    run(std::move(task));
    EXPECT_EQ(player.playingID(), u"a"_s);
    EXPECT_EQ(player.loadingID(), u""_s);
    EXPECT_EQ(script.file, u"/voice/a.m4a"_s);
    EXPECT_EQ(tickers.lastInterval, std::chrono::milliseconds(80));

    // 5 s of the scripted 10 s gives 0.5.
    script.time = 5;
    tickers.tickAll();
    EXPECT_DOUBLE_EQ(player.progress(), 0.5);
    // The fake has no way to announce the end: the next tick finds isPlaying() false, clears the
    // note and lets the ticker go, which live() shows.
    script.playing = false; // the end of the audio
    tickers.tickAll();
    EXPECT_EQ(player.playingID(), u""_s);
    EXPECT_EQ(player.progress(), 0);
    EXPECT_EQ(tickers.live(), 0u);
}

TEST_F(Player, ALateFileIsDropped)
{
    // Pressed again while loading: loading stops, the file plays nothing.
    auto first = player.play(voiceNote(u"a"_s), model.get());
    run(player.play(voiceNote(u"a"_s), model.get()));
    EXPECT_EQ(player.loadingID(), u""_s);
    // The answer comes after the loading was called off, so the first task has to notice that its
    // note is no longer wanted; an empty script.file shows that playFile() was not called.
    sync->answer(u"a"_s, u"/voice/a.m4a"_s);
    run(std::move(first));
    EXPECT_EQ(player.playingID(), u""_s);
    EXPECT_TRUE(script.file.isEmpty());

    // B pressed while A loads: A's file arrives (with B's) and only B plays.
    auto a = player.play(voiceNote(u"a"_s), model.get());
    auto b = player.play(voiceNote(u"b"_s), model.get());
    EXPECT_EQ(player.loadingID(), u"b"_s);
    sync->answer(u"b"_s, u"/voice/b.m4a"_s);
    run(std::move(a));
    run(std::move(b));
    EXPECT_EQ(player.playingID(), u"b"_s);
    EXPECT_EQ(script.file, u"/voice/b.m4a"_s);
}

TEST_F(Player, BReplacesAAndTheHeldRecordingReplacesANote)
{
    auto a = player.play(voiceNote(u"a"_s), model.get());
    sync->answer(u"a"_s, u"/voice/a.m4a"_s);
    run(std::move(a));
    auto b = player.play(voiceNote(u"b"_s), model.get());
    EXPECT_EQ(player.playingID(), u""_s); // A stopped, B loading
    EXPECT_EQ(player.loadingID(), u"b"_s);
    // The fake counts each call to stop(), so pressing B stopped A's playback once, before B's
    // file is there.
    EXPECT_EQ(script.stops, 1);
    sync->answer(u"b"_s, u"/voice/b.m4a"_s);
    run(std::move(b));
    EXPECT_EQ(player.playingID(), u"b"_s);

    player.toggleHeld("held bytes");
    EXPECT_EQ(player.playingID(), u"held-voice"_s);
    EXPECT_EQ(script.bytes, "held bytes");
    script.time = 5;
    tickers.tickAll();
    EXPECT_EQ(player.progress(), 0); // no progress for the held recording
    player.toggleHeld("held bytes");
    EXPECT_EQ(player.playingID(), u""_s);
}

TEST_F(Player, NoFileOrNoPlayerEndsQuiet)
{
    auto missing = player.play(voiceNote(u"a"_s), model.get());
    sync->answer(u"a"_s, QString());
    run(std::move(missing));
    EXPECT_EQ(player.playingID(), u""_s);
    EXPECT_EQ(player.loadingID(), u""_s);

    script.refuse = true;
    auto refused = player.play(voiceNote(u"a"_s), model.get());
    sync->answer(u"a"_s, u"/voice/a.m4a"_s);
    run(std::move(refused));
    EXPECT_EQ(player.playingID(), u""_s);

    script.refuse = false;
    // Time and duration are both 0 here. A plain division would give NaN, which is not equal to 0,
    // so the player has to treat a zero duration apart.
    script.duration = 0;
    auto zero = player.play(voiceNote(u"z"_s), model.get());
    sync->answer(u"z"_s, u"/voice/z.m4a"_s);
    run(std::move(zero));
    tickers.tickAll();
    EXPECT_EQ(player.progress(), 0);
}

TEST_F(Player, StopWhileQuietNotifiesNobody)
{
    QSignalSpy playing(&player, &VoicePlayer::playingIDChanged);
    QSignalSpy loading(&player, &VoicePlayer::loadingIDChanged);
    QSignalSpy progress(&player, &VoicePlayer::progressChanged);
    player.stop();
    EXPECT_EQ(playing.count() + loading.count() + progress.count(), 0);
}

TEST(VoiceText, DurationsReadAsMinutesAndSeconds)
{
    // Seconds are cut, not rounded (59.9 gives 0:59), 754 is 12 * 60 + 34, and a negative length
    // reads as zero.
    const struct
    {
        double seconds;
        const char* text;
    } cases[] = { { 0, "0:00" }, { 59.9, "0:59" }, { 61, "1:01" }, { 754, "12:34" }, { 65.9, "1:05" }, { -3, "0:00" } };
    for (const auto& c : cases)
        EXPECT_EQ(voiceDurationText(c.seconds), QString::fromLatin1(c.text)) << c.seconds;
}

TEST(VoiceText, WaveHeightsFollowTheSeedsScalars)
{
    EXPECT_EQ(voiceWaveHeights(u"abc"_s, 10), (QList<int> { 13, 14, 7, 15, 19, 14, 15, 11, 12, 10 }));
    // With an empty seed the state stays at 7. One step gives 7 * 1103515245 + 12345 = 3429651764
    // modulo 2^32; shifted right by 16 that is 52332, and 52332 % 17 + 6 = 12, the first height.
    EXPECT_EQ(voiceWaveHeights(u""_s, 5), (QList<int> { 12, 20, 11, 19, 16 }));
    // A scalar beyond the BMP counts once (not as two UTF-16 units).
    quint32 h = 7;
    // The same steps by hand for one scalar: mix it in with factor 31, advance the generator once,
    // take the high bits. The result depends on quint32 wrapping modulo 2^32.
    h = h * 31u + 0x1F600u;
    h = h * 1103515245u + 12345u;
    EXPECT_EQ(voiceWaveHeights(u"\U0001F600"_s, 1).first(), int((h >> 16) % 17u) + 6);
    // A remainder of 0 to 16 plus 6 bounds each height to 6 to 22.
    for (int height : voiceWaveHeights(u"0b7e1e5c-1d2a-4c53-9f1e-2a3b4c5d6e7f"_s, 30))
        EXPECT_TRUE(height >= 6 && height <= 22);
}
