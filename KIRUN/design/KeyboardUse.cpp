#include "KeyboardUse.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QQuickItem>
#include <QQuickWindow>

namespace kirun::design {

namespace {

bool isReturn(const QKeyEvent& key)
{
    const Qt::KeyboardModifiers modifiers = key.modifiers() & ~Qt::KeypadModifier;
    return (key.key() == Qt::Key_Return || key.key() == Qt::Key_Enter) && modifiers == Qt::NoModifier;
}

// The window's focused button, if a button has the focus.
bool buttonFocused(QObject* watched)
{
    const auto* window = qobject_cast<QQuickWindow*>(watched);
    const QQuickItem* focused = window ? window->activeFocusItem() : nullptr;
    return focused && focused->inherits("QQuickAbstractButton");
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
        if (event->type() == QEvent::KeyPress)
            setActive(true);
        // Return on a button is its Space: pressed at the press, clicked at
        // the release, as a held Space would.
        if (isReturn(*key) && buttonFocused(watched)) {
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
