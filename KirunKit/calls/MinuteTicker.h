#pragma once

#include <QDateTime>
#include <QObject>
#include <QTimer>

namespace kirun {

// "Now" as of the latest minute boundary: a single-shot timer re-armed to the
// next boundary of the current clock, so the lines of upcoming calls, the
// next-call card and the now marker change on the minute without drifting.
class MinuteTicker : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QDateTime now READ now NOTIFY ticked)
public:
    explicit MinuteTicker(QObject* parent = nullptr);

    QDateTime now() const { return m_now; }
    // Reads the clock again and re-arms (tests that move a fixed clock).
    Q_INVOKABLE void tick();
    // Milliseconds from `now` to the next minute boundary (never 0).
    static int untilNextMinute(const QDateTime& now);

Q_SIGNALS:
    void ticked();

private:
    QTimer m_timer;
    QDateTime m_now;
};

} // namespace kirun
