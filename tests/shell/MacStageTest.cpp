// The full-window stage and its covers, as sequences of what views do.
#include "KirunKit/shell/MacStage.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

using kirun::MacCover;
using kirun::MacStage;

// A cover bound to an optional item, as a view owns one: its close resets the
// item, which the view then hands back to the cover.
struct ItemCover
{
    // The callbacks capture `this`, so they are valid only while this object stays where it was
    // built.
    explicit ItemCover(MacStage& stage)
        : cover(stage)
    {
        cover.make = [this]() -> QObject* { return item.isEmpty() ? nullptr : &screen; };
        // Closing goes back through `set`, so the cover gets a nested `update(false, ...)` while
        // its close action is still running.
        cover.close = [this] {
            ++closes;
            set(QString());
        };
        cover.onDismiss = [this] { ++dismissals; };
    }
    void set(const QString& value)
    {
        // The item is stored before the update because `make` reads it to decide whether there is
        // a screen to return.
        item = value;
        cover.update(!item.isEmpty(), item.isEmpty() ? QVariant() : QVariant(item));
    }
    QString item;
    QObject screen;
    // Declared after `screen`, so the cover is destroyed before the screen it points the stage to.
    MacCover cover;
    int closes = 0;
    int dismissals = 0;
};

TEST(MacStage, DismissRulesByOwner)
{
    MacStage stage;
    QObject screen;
    int dismissals = 0;
    const QUuid owner = QUuid::createUuid();
    // The same owner is used for each showing, and the last argument counts dismissals.
    const auto showIt = [&] { stage.show(&screen, QVariant(), owner, nullptr, [&] { ++dismissals; }); };

    // Nothing shown: nothing happens.
    stage.dismiss();
    EXPECT_EQ(dismissals, 0);

    showIt();
    stage.dismiss(QUuid::createUuid()); // a foreign owner
    EXPECT_TRUE(stage.showing());
    stage.dismiss(owner);
    EXPECT_FALSE(stage.showing());
    EXPECT_FALSE(stage.owner().has_value());
    EXPECT_EQ(dismissals, 1);

    showIt();
    stage.dismiss(); // anonymous
    // The stage is already empty here, so this second call adds nothing: the count goes from 1 to
    // 2, not to 3.
    stage.dismiss();
    EXPECT_EQ(dismissals, 2);

    // A screen put up without an owner cannot be taken down by an owner.
    stage.show(&screen, QVariant(), QUuid(), nullptr, nullptr);
    stage.dismiss(owner);
    EXPECT_TRUE(stage.showing());
}

TEST(MacStage, DismissalRunsAfterTheFieldsAreClearedAndMayPutUpANewScreen)
{
    MacStage stage;
    QObject first;
    QObject second;
    bool wasEmpty = false;
    // The callback calls `show` while `dismiss` is still running. If the stage cleared its fields
    // after the callback instead of before it, the second screen would be wiped at once.
    stage.show(&first, QVariant(), QUuid::createUuid(), nullptr, [&] {
        wasEmpty = !stage.showing() && !stage.owner();
        stage.show(&second, QVariant(), QUuid::createUuid(), nullptr, nullptr);
    });
    stage.dismiss();
    EXPECT_TRUE(wasEmpty);
    EXPECT_EQ(stage.screen(), &second);
}

TEST(MacCover, ItemAlreadySetOnFirstShowPutsTheScreenUp)
{
    MacStage stage;
    ItemCover cover(stage);
    cover.set(QStringLiteral("abcdefghjk"));
    EXPECT_EQ(stage.screen(), &cover.screen);
    EXPECT_EQ(stage.item(), QVariant(QStringLiteral("abcdefghjk")));
    // The cover puts its screen up under its own identity, which later lets the stage tell this
    // cover's screen from another's.
    EXPECT_EQ(stage.owner(), cover.cover.identity());
}

TEST(MacCover, AnotherItemReplacesWithoutDismissalAndAnEqualOneDoesNotRebuild)
{
    MacStage stage;
    ItemCover cover(stage);
    cover.set(QStringLiteral("room-a"));
    // `make` returns the same object for each item, so the screen pointer cannot reveal a rebuild;
    // the generation can. It stays put for a second "room-a" and rises by one for "room-b".
    const int built = stage.generation();
    cover.set(QStringLiteral("room-a"));
    EXPECT_EQ(stage.generation(), built);
    cover.set(QStringLiteral("room-b"));
    EXPECT_EQ(stage.generation(), built + 1);
    EXPECT_EQ(stage.item(), QVariant(QStringLiteral("room-b")));
    EXPECT_EQ(cover.dismissals, 0);
}

TEST(MacCover, ClosingFromInsideEmptiesTheItemAndDismissesExactlyOnce)
{
    MacStage stage;
    ItemCover cover(stage);
    cover.set(QStringLiteral("room-a"));
    // The stage runs the cover's close action, which empties the item and updates the cover to
    // false, and that takes the screen down. The counts of 1 show that this nested path does not
    // dismiss a second time.
    stage.close(); // what the screen's close action does
    EXPECT_FALSE(stage.showing());
    EXPECT_TRUE(cover.item.isEmpty());
    EXPECT_EQ(cover.closes, 1);
    EXPECT_EQ(cover.dismissals, 1);
}

TEST(MacCover, TheAppEmptyingTheItemDismissesWithoutTheCoversClose)
{
    MacStage stage;
    ItemCover cover(stage);
    cover.set(QStringLiteral("room-a"));
    // The item is emptied directly and the cover told afterwards, as when the app's own state
    // changes. The cover's close action is for requests from the screen, so it must not run here.
    cover.item.clear();
    cover.cover.update(false, QVariant());
    EXPECT_FALSE(stage.showing());
    EXPECT_EQ(cover.closes, 0);
    EXPECT_EQ(cover.dismissals, 1);
}

TEST(MacCover, TwoCoversTheSecondReplacesAndTheFirstLeavesItAlone)
{
    MacStage stage;
    ItemCover first(stage);
    ItemCover second(stage);
    first.set(QStringLiteral("room-a"));
    second.set(QStringLiteral("room-b"));
    EXPECT_EQ(stage.screen(), &second.screen);
    EXPECT_EQ(first.dismissals, 0);

    // The stage now belongs to the second cover, so the first one's turning off must neither take
    // down that screen nor run either dismissal.
    first.set(QString()); // the first one turns off later
    EXPECT_EQ(stage.screen(), &second.screen);
    EXPECT_EQ(first.dismissals, 0);
    EXPECT_EQ(second.dismissals, 0);
}

TEST(MacCover, NothingToMakeClearsTheStageOnlyWhenItIsTheCoversOwn)
{
    MacStage stage;
    QObject other;
    ItemCover cover(stage);
    cover.cover.make = [] { return nullptr; };

    stage.show(&other, QVariant(), QUuid::createUuid(), nullptr, nullptr);
    // The cover is turned on but has no screen to give, and the stage has a foreign owner, so the
    // other screen stays.
    cover.set(QStringLiteral("room-a"));
    EXPECT_EQ(stage.screen(), &other);

    ItemCover own(stage);
    own.set(QStringLiteral("room-b"));
    // Swapped only after "room-b" is up, so the cover owns the stage when the new item "room-c"
    // makes it ask for a screen and get none. Its old screen then goes, with one dismissal.
    own.cover.make = [] { return nullptr; };
    own.set(QStringLiteral("room-c"));
    EXPECT_FALSE(stage.showing());
    EXPECT_EQ(own.dismissals, 1);
}

TEST(MacCover, FlagCoverShowsWhileTrue)
{
    MacStage stage;
    QObject screen;
    bool flag = false;
    int dismissals = 0;
    MacCover cover(stage);
    cover.make = [&] { return &screen; };
    // The flag drops before the update, the same order `ItemCover` keeps with its item.
    cover.close = [&] {
        flag = false;
        cover.update(flag, QVariant());
    };
    cover.onDismiss = [&] { ++dismissals; };

    cover.update(flag, QVariant());
    EXPECT_FALSE(stage.showing());
    flag = true;
    cover.update(flag, QVariant());
    EXPECT_EQ(stage.screen(), &screen);
    // A flag cover has no item to pass, so an invalid item does not mean an empty stage.
    EXPECT_FALSE(stage.item().isValid());
    stage.close();
    EXPECT_FALSE(flag);
    EXPECT_FALSE(stage.showing());
    EXPECT_EQ(dismissals, 1);
}

TEST(MacStage, AScreenThatGoesAwayLeavesTheStageWithoutRunningItsOwnersActions)
{
    MacStage stage;
    int dismissals = 0;
    auto screen = std::make_unique<QObject>();
    stage.show(screen.get(), QVariant(), QUuid::createUuid(), nullptr, [&] { ++dismissals; });
    // The screen is destroyed while it is still up. The stage has to notice this by itself, or it
    // would keep a dangling pointer.
    screen.reset();
    EXPECT_FALSE(stage.showing());
    EXPECT_FALSE(stage.owner().has_value());
    // Nothing is left to close, so the dismissal given to `show` is not run late either.
    stage.close();
    EXPECT_EQ(dismissals, 0);
}

} // namespace
