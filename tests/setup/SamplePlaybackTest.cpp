// Voice samples through Qt Multimedia for real: a short ".m4a" served by the
// stand-in plays to its end, and a missing one clears the playing mark. The
// test session gives the process a PulseAudio null sink, so nothing is heard.
#include "StandIn.h"
#include "Wait.h"
#include "setup/SetupTypes.h"

#include <QFile>
#include <QProcess>
#include <QStandardPaths>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace {

bool soundServerRuns()
{
    const QString pactl = QStandardPaths::findExecutable(u"pactl"_s);
    if (pactl.isEmpty())
        return false;
    QProcess info;
    info.start(pactl, { u"info"_s });
    return info.waitForFinished(5000) && info.exitStatus() == QProcess::NormalExit && info.exitCode() == 0;
}

TEST(SamplePlayback, ASamplePlaysToItsEndAndAMissingOneClearsTheMark)
{
    if (!soundServerRuns())
        GTEST_SKIP() << "no sound server (scripts/test starts a PulseAudio null sink)";
    QFile sample(QStringLiteral(KIRUN_TEST_SOURCE_DIR "/tests/setup/fixtures/sample.m4a"));
    ASSERT_TRUE(sample.open(QIODevice::ReadOnly));
    kirun::standin::StandIn server;
    ASSERT_TRUE(server.start());
    server.answer("GET", "/static/voices/marin-en.m4a",
        kirun::standin::Answer { 200, sample.readAll(), { { "Content-Type", "audio/mp4" } } });

    kirun::app::MediaSamplePlayer player;
    QList<QString> marks;
    QObject::connect(&player, &kirun::SamplePlayer::playingChanged, [&] { marks.append(player.playing()); });

    player.toggle(QUrl(server.baseUrl().toString() + u"/static/voices/marin-en.m4a"_s), u"marin"_s);
    EXPECT_EQ(player.playing(), u"marin"_s);
    // The sample lasts under a second; it ends by itself.
    ASSERT_TRUE(kirun::test::waitUntil([&] { return player.playing().isEmpty(); }, 20s));
    EXPECT_EQ(marks, (QList<QString> { u"marin"_s, u""_s }));
    EXPECT_NE(player.playback(), nullptr); // ended, not stopped

    player.toggle(QUrl(server.baseUrl().toString() + u"/static/voices/nobody-en.m4a"_s), u"nobody"_s);
    EXPECT_EQ(player.playing(), u"nobody"_s);
    ASSERT_TRUE(kirun::test::waitUntil([&] { return player.playing().isEmpty(); }, 20s));
    EXPECT_EQ(server.count("GET", "/static/voices/nobody-en.m4a"), 1);
}

// Players are borrowed from the app's one media player: a player gone while
// its sample still loads leaves it usable, and a second screen's sample ends
// the first one's mark instead of sounding over it.
TEST(SamplePlayback, PlayersShareTheAppsOneMediaPlayer)
{
    if (!soundServerRuns())
        GTEST_SKIP() << "no sound server (scripts/test starts a PulseAudio null sink)";
    QFile sample(QStringLiteral(KIRUN_TEST_SOURCE_DIR "/tests/setup/fixtures/sample.m4a"));
    ASSERT_TRUE(sample.open(QIODevice::ReadOnly));
    kirun::standin::StandIn server;
    ASSERT_TRUE(server.start());
    server.answer("GET", "/static/voices/held-en.m4a", kirun::standin::Answer::noContent().hold());
    server.answer("GET", "/static/voices/marin-en.m4a",
        kirun::standin::Answer { 200, sample.readAll(), { { "Content-Type", "audio/mp4" } } });
    const QString base = server.baseUrl().toString();

    {
        kirun::app::MediaSamplePlayer gone;
        gone.toggle(QUrl(base + u"/static/voices/held-en.m4a"_s), u"held"_s);
        ASSERT_TRUE(
            kirun::test::waitUntil([&] { return server.count("GET", "/static/voices/held-en.m4a") == 1; }, 20s));
    }

    kirun::app::MediaSamplePlayer first;
    kirun::app::MediaSamplePlayer second;
    first.toggle(QUrl(base + u"/static/voices/held-en.m4a"_s), u"held"_s);
    EXPECT_EQ(first.playing(), u"held"_s);
    second.toggle(QUrl(base + u"/static/voices/marin-en.m4a"_s), u"marin"_s);
    EXPECT_EQ(first.playing(), u""_s);
    EXPECT_EQ(second.playing(), u"marin"_s);
    ASSERT_TRUE(kirun::test::waitUntil([&] { return second.playing().isEmpty(); }, 20s));
    EXPECT_EQ(first.playing(), u""_s);
}

} // namespace
