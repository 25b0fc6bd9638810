#pragma once

#include <QFuture>
#include <QPromise>
#include <QThreadPool>

#include <memory>
#include <utility>

namespace kirun {

// Runs `work` on a worker thread of the global pool; the future (awaited
// with QCoro on the main thread) gives its result. For reading large
// answers and opening many boxes while the window keeps answering. `work`
// owns copies of what it reads and must not throw.
template<typename Work> auto runAway(Work work) -> QFuture<decltype(work())>
{
    using Result = decltype(work());
    auto promise = std::make_shared<QPromise<Result>>();
    QFuture<Result> future = promise->future();
    promise->start();
    QThreadPool::globalInstance()->start([promise, work = std::move(work)]() mutable {
        promise->addResult(work());
        promise->finish();
    });
    return future;
}

} // namespace kirun
