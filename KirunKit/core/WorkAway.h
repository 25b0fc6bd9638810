#pragma once

#include <QFuture>
#include <QPromise>
#include <QThreadPool>

#include <memory>
#include <utility>

namespace kirun {

// The app's own worker threads. Qt's raster paint engine spreads large
// fills over the global pool and waits for them on the painting thread, so
// work of ours queued there could hold up a frame: it runs here instead.
QThreadPool& workAwayPool();

// Runs `work` on a worker thread of the app's pool; the future (awaited
// with QCoro on the main thread) gives its result. For reading large
// answers and opening many boxes while the window keeps answering. `work`
// owns copies of what it reads and must not throw.
template<typename Work> auto runAway(Work work) -> QFuture<decltype(work())>
{
    using Result = decltype(work());
    auto promise = std::make_shared<QPromise<Result>>();
    QFuture<Result> future = promise->future();
    promise->start();
    workAwayPool().start([promise, work = std::move(work)]() mutable {
        promise->addResult(work());
        promise->finish();
    });
    return future;
}

} // namespace kirun
