// Background work of the app: off the window's thread, and off Qt's global
// pool too, where the raster paint engine waits for the pieces of its fills.
#include "KirunKit/core/WorkAway.h"

#include "Wait.h"

#include <QCoro/QCoroFuture>
#include <QThread>

#include <gtest/gtest.h>

namespace {

struct Where
{
    bool mainThread = true;
    bool qtsPool = true;
    bool appsPool = false;
};

QCoro::Task<Where> whereWorkRuns()
{
    QThread* const main = QThread::currentThread();
    co_return co_await kirun::runAway([main] {
        QThread* const here = QThread::currentThread();
        return Where { here == main, QThreadPool::globalInstance()->contains(here),
            kirun::workAwayPool().contains(here) };
    });
}

TEST(WorkAway, RunsOnTheAppsOwnPoolNotOnTheWindowsThreadNorQtsPool)
{
    const Where where = kirun::test::run(whereWorkRuns());
    EXPECT_FALSE(where.mainThread);
    EXPECT_FALSE(where.qtsPool);
    EXPECT_TRUE(where.appsPool);
}

} // namespace
