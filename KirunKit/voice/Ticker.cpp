/*
 * Implements Ticker with a repeating QTimer that stops when the object is destroyed.
 */
#include "KirunKit/voice/Ticker.h"

#include <QTimer>

namespace kirun {

namespace {

class TimerTicker : public Ticker
{
public:
    TimerTicker(std::chrono::milliseconds interval, std::function<void()> tick)
    {
        // The default coarse timer may be off by about 5 percent, which is 4 ms at an 80 ms
        // interval.
        m_timer.setTimerType(Qt::PreciseTimer);
        m_timer.setInterval(interval);
        QObject::connect(&m_timer, &QTimer::timeout, std::move(tick));
        m_timer.start();
    }

private:
    QTimer m_timer;
};

} // namespace

std::unique_ptr<Ticker> makeTimerTicker(std::chrono::milliseconds interval, std::function<void()> tick)
{
    return std::make_unique<TimerTicker>(interval, std::move(tick));
}

} // namespace kirun
