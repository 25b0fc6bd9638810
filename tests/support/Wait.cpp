/*
 * Turns the event loop by hand in short rounds, so events are handled on the waiting thread.
 */
#include "Wait.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QThread>

namespace kirun::test {

bool waitUntil(const std::function<bool()>& condition, std::chrono::milliseconds timeout)
{
    QDeadlineTimer deadline(timeout);
    while (!condition()) {
        // The condition gets one more look after the time is up, so a late change still counts.
        if (deadline.hasExpired())
            return condition();
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        QThread::msleep(1);
    }
    return true;
}

void spin(std::chrono::milliseconds duration)
{
    QDeadlineTimer deadline(duration);
    while (!deadline.hasExpired()) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        QThread::msleep(1);
    }
}

} // namespace kirun::test
