#include "KirunKit/setup/SamplePlayer.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace kirun;

namespace {

// A playback that records what it was asked and ends or fails on request.
class FakePlayback final : public SamplePlayback
{
public:
    explicit FakePlayback(QList<FakePlayback*>& made) { made.append(this); }
    void play(const QUrl& source) override { played.append(source); }
    void pause() override { ++pauses; }
    void end() { Q_EMIT ended(); }
    void fail() { Q_EMIT failed(); }

    QList<QUrl> played;
    int pauses = 0;
};

class SamplePlayerTest : public testing::Test
{
protected:
    SamplePlaybackFactory factory()
    {
        return [this] { return std::make_unique<FakePlayback>(made); };
    }

    QList<FakePlayback*> made;
    const QUrl a { u"https://kirun.test/static/voices/marin-en.m4a"_s };
    const QUrl b { u"https://kirun.test/static/voices/cedar-en.m4a"_s };
};

TEST_F(SamplePlayerTest, FollowsItsStates)
{
    SamplePlayer player(factory());
    QList<QString> seen;
    QObject::connect(&player, &SamplePlayer::playingChanged, [&] { seen.append(player.playing()); });

    player.toggle(a, u"marin"_s); // idle → playing(marin)
    ASSERT_EQ(made.size(), 1);
    EXPECT_EQ(made[0]->played, QList<QUrl> { a });
    EXPECT_EQ(player.playing(), u"marin"_s);

    player.toggle(a, u"marin"_s); // same id stops
    EXPECT_EQ(made[0]->pauses, 1);
    EXPECT_EQ(player.playing(), u""_s);
    EXPECT_EQ(player.playback(), nullptr);

    player.toggle(a, u"marin"_s); // again: a new playback from the start
    ASSERT_EQ(made.size(), 2);
    EXPECT_EQ(made[1]->played, QList<QUrl> { a });

    player.toggle(b, u"cedar"_s); // another id: the first stops first
    ASSERT_EQ(made.size(), 3);
    EXPECT_EQ(made[1]->pauses, 1);
    EXPECT_EQ(made[2]->played, QList<QUrl> { b });
    EXPECT_EQ(seen, (QList<QString> { u"marin"_s, u""_s, u"marin"_s, u""_s, u"cedar"_s }));

    made[2]->end(); // end of item: ended, the playback stays
    EXPECT_EQ(player.playing(), u""_s);
    EXPECT_EQ(player.playback(), made[2]);

    player.toggle(b, u"cedar"_s); // from ended, the same id plays again
    ASSERT_EQ(made.size(), 4);
    EXPECT_EQ(player.playing(), u"cedar"_s);
}

TEST_F(SamplePlayerTest, StoppingWhenIdleChangesNothing)
{
    SamplePlayer player(factory());
    QSignalSpy changes(&player, &SamplePlayer::playingChanged);
    player.stop();
    EXPECT_EQ(changes.count(), 0);
    EXPECT_TRUE(made.isEmpty());
}

TEST_F(SamplePlayerTest, ASampleThatCannotPlayIsNotLeftMarked)
{
    SamplePlayer player(factory());
    player.toggle(a, u"marin"_s);
    made[0]->fail();
    EXPECT_EQ(player.playing(), u""_s);
    // A late end of a dropped sample does not touch the next one.
    FakePlayback* first = made[0];
    player.toggle(b, u"cedar"_s);
    ASSERT_EQ(made.size(), 2);
    if (made.contains(first))
        first->end();
    EXPECT_EQ(player.playing(), u"cedar"_s);
}

TEST_F(SamplePlayerTest, TwoPlayersDoNotStopEachOther)
{
    SamplePlayer setup(factory());
    SamplePlayer settings(factory());
    setup.toggle(a, u"marin"_s);
    settings.toggle(b, u"cedar"_s);
    EXPECT_EQ(setup.playing(), u"marin"_s);
    EXPECT_EQ(settings.playing(), u"cedar"_s);
    settings.stop();
    EXPECT_EQ(setup.playing(), u"marin"_s);
    EXPECT_EQ(made[0]->pauses, 0);
}

} // namespace
