#pragma once

#include <QObject>

#include <chrono>
#include <functional>
#include <memory>

namespace kirun {

// Delays on a monotonic clock (wall-clock changes never shorten or stretch
// them), replaceable in tests by a clock that is moved by hand.
class MonotonicClock
{
public:
    virtual ~MonotonicClock() = default;

    // Calls `fire` once, on the main thread, `delay` from now. Dropping the
    // returned handle before then cancels the call.
    virtual std::unique_ptr<QObject> after(std::chrono::milliseconds delay, std::function<void()> fire) = 0;

    // The process's clock (Qt's timers run on the monotonic clock).
    static MonotonicClock& system();
};

} // namespace kirun
