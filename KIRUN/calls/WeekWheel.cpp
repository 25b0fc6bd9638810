/*
 * Keeps one event filter on the window that currently holds the item, moving it whenever the item,
 * its window or the enabled flag changes. Wheel events caught there are fed to the paging rules,
 * whose outcome decides whether a shift is signalled and whether the event stops here.
 */
#include "WeekWheel.h"

#include <QQuickWindow>
#include <QWheelEvent>

namespace kirun {

WeekWheel::WeekWheel(QObject* parent)
    : QObject(parent)
{ }

WeekWheel::~WeekWheel()
{
    remove();
}

void WeekWheel::setItem(QObject* object)
{
    auto* item = qobject_cast<QQuickItem*>(object);
    if (item == m_item)
        return;
    remove();
    // Without this the former item would go on calling install() whenever it changed windows.
    if (m_item)
        disconnect(m_item, nullptr, this, nullptr);
    m_item = item;
    if (item)
        connect(item, &QQuickItem::windowChanged, this, [this] { install(); });
    install();
    Q_EMIT itemChanged();
}

void WeekWheel::setEnabled(bool enabled)
{
    if (enabled == m_enabled)
        return;
    m_enabled = enabled;
    install();
    Q_EMIT enabledChanged();
}

// Can be called at any time: an unchanged window returns early and keeps a gesture in progress,
// while a new one starts with fresh paging state.
void WeekWheel::install()
{
    QObject* window = m_enabled && m_item ? m_item->window() : nullptr;
    if (window == m_window)
        return;
    remove();
    m_paging.reset();
    m_window = window;
    if (window)
        window->installEventFilter(this);
}

void WeekWheel::remove()
{
    if (m_window)
        m_window->removeEventFilter(this);
    m_window = nullptr;
}

bool WeekWheel::handle(const QWheelEvent& event)
{
    const QPointF delta = event.pixelDelta().isNull() ? QPointF(event.angleDelta()) : QPointF(event.pixelDelta());
    const WheelPaging::Outcome outcome = m_paging.feed(delta.x(), delta.y(), event.phase() == Qt::ScrollEnd);
    // An event can be consumed without a shift, so the two parts of the outcome are handled
    // separately.
    if (outcome.shift != 0)
        Q_EMIT shift(outcome.shift);
    return outcome.consumed;
}

bool WeekWheel::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_window && event->type() == QEvent::Wheel)
        return handle(*static_cast<QWheelEvent*>(event));
    return QObject::eventFilter(watched, event);
}

} // namespace kirun

#include "moc_WeekWheel.cpp"
