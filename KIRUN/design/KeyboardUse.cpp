/*
 * Watches the whole application's events through one filter to tell whether keys or a pointer were
 * used last. Key events also pass through two rewrites on their way to a window: Tab in a text
 * area becomes a move of focus, and Return on a button becomes Space. Both look at the window's
 * focused item, so they act on the event sent to the window and not on its later delivery to
 * items.
 */
#include "KeyboardUse.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QQuickItem>
#include <QQuickWindow>

namespace kirun::design {

namespace {

bool isReturn(const QKeyEvent& key)
{
    // The keypad's Enter carries the keypad modifier, which must not count as a held key;
    // Shift+Return and the like are left alone.
    const Qt::KeyboardModifiers modifiers = key.modifiers() & ~Qt::KeypadModifier;
    return (key.key() == Qt::Key_Return || key.key() == Qt::Key_Enter) && modifiers == Qt::NoModifier;
}

// The window's focused item, when the event is the window's.
QQuickItem* focusedIn(QObject* watched)
{
    const auto* window = qobject_cast<QQuickWindow*>(watched);
    return window ? window->activeFocusItem() : nullptr;
}

bool buttonFocused(QObject* watched)
{
    const QQuickItem* focused = focusedIn(watched);
    return focused && focused->inherits("QQuickAbstractButton");
}

// Tab or Shift+Tab (as Backtab or as Tab with Shift): 1 onward, -1 back, 0 neither.
int tabDirection(const QKeyEvent& key)
{
    // Combinations such as Ctrl+Tab keep their own meaning.
    if (key.modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))
        return 0;
    if (key.key() == Qt::Key_Backtab || (key.key() == Qt::Key_Tab && (key.modifiers() & Qt::ShiftModifier)))
        return -1;
    return key.key() == Qt::Key_Tab ? 1 : 0;
}

} // namespace

KeyboardUse::KeyboardUse(QObject* parent)
    : QObject(parent)
{
    if (QCoreApplication* application = QCoreApplication::instance())
        application->installEventFilter(this);
}

void KeyboardUse::setActive(bool active)
{
    if (m_active == active)
        return;
    m_active = active;
    Q_EMIT activeChanged();
}

bool KeyboardUse::eventFilter(QObject* watched, QEvent* event)
{
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::TouchBegin:
    case QEvent::TabletPress:
        setActive(false);
        break;
    case QEvent::KeyPress:
    case QEvent::KeyRelease: {
        auto* key = static_cast<QKeyEvent*>(event);
        // A release does not count, so letting go of a key after a click leaves the ring off.
        if (event->type() == QEvent::KeyPress)
            setActive(true);
        // Over once the press has been handled, as the loop comes round.
        if (event->type() == QEvent::KeyPress && !m_inKeyPress && qobject_cast<QQuickWindow*>(watched)) {
            // The flag is raised once per round of the event loop: a second press before the
            // queued reset neither signals again nor queues another reset.
            m_inKeyPress = true;
            Q_EMIT inKeyPressChanged();
            QMetaObject::invokeMethod(
                this,
                [this] {
                    m_inKeyPress = false;
                    Q_EMIT inKeyPressChanged();
                },
                Qt::QueuedConnection);
        }
        if (QQuickItem* field = focusedIn(watched); event->type() == QEvent::KeyPress && field
            && field->inherits("QQuickTextEdit") && tabDirection(*key) != 0) {
            const bool onward = tabDirection(*key) > 0;
            if (QQuickItem* next = field->nextItemInFocusChain(onward); next && next != field)
                next->forceActiveFocus(onward ? Qt::TabFocusReason : Qt::BacktabFocusReason);
            // Consumed even when there is no other item to go to, so no tab character is written.
            return true;
        }
        // Return on a button is its Space: pressed at the press, clicked at
        // the release, as a held Space would.
        if (isReturn(*key) && buttonFocused(watched)) {
            // Sent to the window, this event passes through this filter again; being Space, it
            // matches neither rewrite and goes on to the button. The auto-repeat mark is kept, so
            // a held Return looks like a held Space.
            QKeyEvent space(event->type(), Qt::Key_Space, Qt::NoModifier, QStringLiteral(" "), key->isAutoRepeat());
            QCoreApplication::sendEvent(watched, &space);
            return true;
        }
        break;
    }
    default:
        break;
    }
    return QObject::eventFilter(watched, event);
}

} // namespace kirun::design

#include "moc_KeyboardUse.cpp"
