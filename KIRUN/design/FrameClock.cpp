/*
 * Runs a timer that emits `ticked`, and only while the item is set running, is visible and sits in
 * a window that shows. Changes of the running flag, the item's visibility, its scene and the
 * window's state all lead to `refresh`, the one place that starts or stops the timer. `follow`
 * moves the window's event filter and connections along when the item changes windows.
 */
#include "FrameClock.h"

#include <QEvent>
#include <QQuickWindow>

#include <algorithm>

namespace kirun::design {

FrameClock::FrameClock(QQuickItem* parent)
    : QQuickItem(parent)
{
    m_timer.setTimerType(Qt::PreciseTimer);
    m_timer.setInterval(1000 / m_framesPerSecond);
    connect(&m_timer, &QTimer::timeout, this, &FrameClock::ticked);
    // Made with a parent in a window, the item's scene change reached only
    // QQuickItem's own itemChange.
    if (window())
        follow(window());
}

void FrameClock::setRunning(bool running)
{
    if (m_running == running)
        return;
    m_running = running;
    Q_EMIT runningChanged();
    refresh();
}

void FrameClock::setFramesPerSecond(int framesPerSecond)
{
    // The lower bound keeps the division below from dividing by zero. The interval is in whole
    // milliseconds: 30 gives 33, 60 gives 16.
    framesPerSecond = std::clamp(framesPerSecond, 1, 60);
    if (m_framesPerSecond == framesPerSecond)
        return;
    m_framesPerSecond = framesPerSecond;
    m_timer.setInterval(1000 / framesPerSecond);
    Q_EMIT framesPerSecondChanged();
}

bool FrameClock::seen(const QWindow* window)
{
    return window && window->isVisible() && window->isExposed() && !(window->windowStates() & Qt::WindowMinimized);
}

void FrameClock::itemChange(ItemChange change, const ItemChangeData& value)
{
    QQuickItem::itemChange(change, value);
    if (change == ItemSceneChange)
        follow(value.window);
    else if (change == ItemVisibleHasChanged)
        refresh();
}

bool FrameClock::eventFilter(QObject* watched, QEvent* event)
{
    // Mapping, unmapping and covering reach a window as expose events.
    if (watched == m_window && event->type() == QEvent::Expose)
        QMetaObject::invokeMethod(this, &FrameClock::refresh, Qt::QueuedConnection);
    return QQuickItem::eventFilter(watched, event);
}

void FrameClock::follow(QQuickWindow* window)
{
    // Without this the old window's state changes would still reach this clock. The pointer is
    // null by itself once that window is destroyed.
    if (m_window) {
        m_window->removeEventFilter(this);
        disconnect(m_window, nullptr, this, nullptr);
    }
    m_window = window;
    if (window) {
        window->installEventFilter(this);
        connect(window, &QWindow::visibilityChanged, this, &FrameClock::refresh);
        connect(window, &QWindow::windowStateChanged, this, &FrameClock::refresh);
    }
    refresh();
}

void FrameClock::refresh()
{
    const bool tick = m_running && isVisible() && seen(m_window);
    // Callers may refresh as often as they like: `activeChanged` goes out only when the timer
    // really starts or stops.
    if (tick == m_timer.isActive())
        return;
    if (tick) {
        m_timer.start();
        Q_EMIT ticked(); // the picture catches up with the time it was unseen
    } else {
        m_timer.stop();
    }
    Q_EMIT activeChanged();
}

} // namespace kirun::design

#include "moc_FrameClock.cpp"
