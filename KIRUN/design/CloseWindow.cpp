#include "design/CloseWindow.h"

#include <QQmlEngine>
#include <QQuickItem>

namespace kirun::design {

CloseWindow::CloseWindow(QObject* parent)
    : QObject(parent)
{ }

CloseWindow* CloseWindow::qmlAttachedProperties(QObject* object)
{
    return new CloseWindow(object);
}

QJSValue CloseWindow::handler() const
{
    return m_handler;
}

void CloseWindow::setHandler(const QJSValue& handler)
{
    m_handler = handler;
    Q_EMIT handlerChanged();
}

bool CloseWindow::close()
{
    // Like an inherited setting: the nearest item up the tree that set a
    // handler decides what closing means here.
    for (QObject* object = parent(); object;) {
        auto* attached = qobject_cast<CloseWindow*>(qmlAttachedPropertiesObject<CloseWindow>(object, false));
        if (attached && attached->m_handler.isCallable()) {
            QJSValue handler = attached->m_handler;
            handler.call();
            return true;
        }
        auto* item = qobject_cast<QQuickItem*>(object);
        object = item ? static_cast<QObject*>(item->parentItem()) : object->parent();
    }
    return false;
}

} // namespace kirun::design

#include "moc_CloseWindow.cpp"
