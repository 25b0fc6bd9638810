/*
 * A gate for coroutines: passed() suspends on the released() signal while the gate is held.
 */
#include "KirunKit/core/FirstFrame.h"

#include <QCoro/QCoroSignal>
#include <QTimer>

namespace kirun {

FirstFrame& FirstFrame::instance()
{
    static FirstFrame* one = new FirstFrame;
    return *one;
}

void FirstFrame::hold(std::chrono::milliseconds limit)
{
    m_held = true;
    const quint64 holding = ++m_holding;
    QTimer::singleShot(limit, this, [this, holding] {
        // A newer hold() or a release() has moved the number on, so an old timer cannot cut a
        // later hold short.
        if (holding == m_holding)
            release();
    });
}

void FirstFrame::release()
{
    if (!m_held)
        return;
    m_held = false;
    ++m_holding;
    Q_EMIT released();
}

QCoro::Task<> FirstFrame::passed()
{
    if (m_held)
        co_await qCoro(this, &FirstFrame::released);
}

} // namespace kirun

#include "moc_FirstFrame.cpp"
