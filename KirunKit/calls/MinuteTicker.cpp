/*
 * The constructor arms the timer and tick() keeps it going, storing the new time before it
 * signals, so listeners read the updated now().
 */
#include "KirunKit/calls/MinuteTicker.h"

#include "KirunKit/core/Clock.h"

namespace kirun {

MinuteTicker::MinuteTicker(QObject* parent)
    : QObject(parent)
    , m_now(Clock::current().now())
{
    m_timer.setSingleShot(true);
    m_timer.setTimerType(Qt::PreciseTimer);
    connect(&m_timer, &QTimer::timeout, this, &MinuteTicker::tick);
    m_timer.start(untilNextMinute(m_now));
}

void MinuteTicker::tick()
{
    m_now = Clock::current().now();
    m_timer.start(untilNextMinute(m_now));
    Q_EMIT ticked();
}

int MinuteTicker::untilNextMinute(const QDateTime& now)
{
    // Adding a minute keeps the remainder non-negative for times before 1970. At 12:00:45 the wait
    // is 15,000 ms.
    const qint64 intoMinute = ((now.toMSecsSinceEpoch() % 60'000) + 60'000) % 60'000;
    return int(60'000 - intoMinute);
}

} // namespace kirun

#include "moc_MinuteTicker.cpp"
