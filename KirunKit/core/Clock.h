#pragma once

#include <QDateTime>
#include <QTimeZone>

#include <functional>

namespace kirun {

// Where "now" and the device's time zone come from. Models and rules ask the
// current clock instead of the system, so tests can cross midnight, a
// clock change or a room's opening time with a clock of their own and never
// depend on the machine's zone.
class Clock
{
public:
    virtual ~Clock() = default;
    virtual QDateTime now() const = 0;
    // The device's current time zone.
    virtual QTimeZone zone() const = 0;

    // The clock in use: the system's unless a ScopedClock replaced it.
    static const Clock& current();
};

// The system's clock and zone (read anew each time, so a zone change while
// the app runs is seen by the next reader).
class SystemClock : public Clock
{
public:
    QDateTime now() const override;
    QTimeZone zone() const override;
};

// A clock standing still at a chosen moment in a chosen zone; tests move it.
class FixedClock : public Clock
{
public:
    FixedClock(QDateTime now, QTimeZone zone);

    QDateTime now() const override { return m_now; }
    QTimeZone zone() const override { return m_zone; }
    void set(const QDateTime& now) { m_now = now; }
    void advance(qint64 seconds) { m_now = m_now.addSecs(seconds); }
    void setZone(const QTimeZone& zone) { m_zone = zone; }

private:
    QDateTime m_now;
    QTimeZone m_zone;
};

// Makes `clock` the current one for the scope's life (main thread; tests).
class ScopedClock
{
public:
    explicit ScopedClock(const Clock& clock);
    ~ScopedClock();
    ScopedClock(const ScopedClock&) = delete;
    ScopedClock& operator=(const ScopedClock&) = delete;

private:
    const Clock* m_previous;
};

} // namespace kirun
