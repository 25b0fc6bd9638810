/*
 * Provides the process-wide clock, where each delay is its own single-shot QTimer owned by the
 * caller.
 */
#include "KirunKit/setup/MonotonicClock.h"

#include <QTimer>

namespace kirun {

namespace {

class TimerClock final : public MonotonicClock
{
public:
    std::unique_ptr<QObject> after(std::chrono::milliseconds delay, std::function<void()> fire) override
    {
        auto timer = std::make_unique<QTimer>();
        timer->setSingleShot(true);
        timer->setTimerType(Qt::PreciseTimer);
        // The callback belongs to the timer's connection, so destroying the handle drops a pending
        // call with it.
        QObject::connect(timer.get(), &QTimer::timeout, timer.get(), std::move(fire));
        timer->start(delay);
        return timer;
    }
};

} // namespace

MonotonicClock& MonotonicClock::system()
{
    static TimerClock clock;
    return clock;
}

} // namespace kirun
