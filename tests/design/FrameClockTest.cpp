// The frame clock of looping animations: ticks only while its item can be
// seen, and never faster than its rate.
#include "design/FrameClock.h"

#include "Wait.h"

#include <QElapsedTimer>
#include <QQuickWindow>
#include <QSignalSpy>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

using kirun::design::FrameClock;

namespace {

class FrameClocks : public testing::Test
{
protected:
    void SetUp() override
    {
        window = std::make_unique<QQuickWindow>();
        window->resize(200, 200);
        clock = new FrameClock(window->contentItem());
        clock->setFramesPerSecond(20);
    }

    // The ticks heard within `ms`.
    int ticksWithin(int ms)
    {
        QSignalSpy ticks(clock, &FrameClock::ticked);
        QElapsedTimer spent;
        spent.start();
        while (spent.elapsed() < ms)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        return int(ticks.size());
    }

    std::unique_ptr<QQuickWindow> window;
    FrameClock* clock = nullptr;
};

// Each thing that hides the picture stops the clock, and showing it again
// ticks at once so the picture catches up.
TEST_F(FrameClocks, TicksOnlyWhileItsItemIsSeen)
{
    EXPECT_FALSE(clock->active()); // the window is not shown yet
    window->show();
    ASSERT_TRUE(kirun::test::waitUntil([&] { return window->isExposed() && clock->active(); }));
    EXPECT_GT(ticksWithin(300), 0);

    struct Case
    {
        const char* what;
        std::function<void()> hide;
        std::function<void()> show;
    };
    const Case cases[] = {
        { "window hidden", [&] { window->hide(); }, [&] { window->show(); } },
        { "window minimised", [&] { window->setWindowStates(Qt::WindowMinimized); },
            [&] { window->setWindowStates(Qt::WindowNoState); } },
        { "item hidden", [&] { clock->setVisible(false); }, [&] { clock->setVisible(true); } },
        { "not running", [&] { clock->setRunning(false); }, [&] { clock->setRunning(true); } },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        c.hide();
        ASSERT_TRUE(kirun::test::waitUntil([&] { return !clock->active(); }));
        EXPECT_EQ(ticksWithin(200), 0);

        QSignalSpy caughtUp(clock, &FrameClock::ticked);
        c.show();
        ASSERT_TRUE(kirun::test::waitUntil([&] { return clock->active(); }));
        EXPECT_GE(caughtUp.size(), 1);
    }
}

// At 20 frames a second, half a second holds about ten ticks: never the
// screen's sixty a second.
TEST_F(FrameClocks, NeverTicksFasterThanItsRate)
{
    window->show();
    ASSERT_TRUE(kirun::test::waitUntil([&] { return clock->active(); }));
    EXPECT_LE(ticksWithin(500), 12);
}

} // namespace
