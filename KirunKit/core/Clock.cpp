/*
 * Keeps one pointer to a replacement clock: current() reads it on each call and falls back to the
 * system's, while ScopedClock swaps it and later puts the previous one back, so nested scopes must
 * end in reverse order.
 */
#include "KirunKit/core/Clock.h"

namespace kirun {

namespace {

const Clock*& installed()
{
    static const Clock* clock = nullptr;
    return clock;
}

} // namespace

const Clock& Clock::current()
{
    static const SystemClock system;
    const Clock* clock = installed();
    return clock ? *clock : system;
}

QDateTime SystemClock::now() const
{
    return QDateTime::currentDateTimeUtc();
}

QTimeZone SystemClock::zone() const
{
    return QTimeZone::systemTimeZone();
}

FixedClock::FixedClock(QDateTime now, QTimeZone zone)
    : m_now(std::move(now))
    , m_zone(std::move(zone))
{ }

ScopedClock::ScopedClock(const Clock& clock)
    : m_previous(installed())
{
    installed() = &clock;
}

ScopedClock::~ScopedClock()
{
    installed() = m_previous;
}

} // namespace kirun
