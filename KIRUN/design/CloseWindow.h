#pragma once

#include <QJSValue>
#include <QObject>
#include <QtQml/qqmlregistration.h>

namespace kirun::design {

// How a screen or a card closes whatever shows it, without being handed a
// function: `CloseWindow.handler` set on an item makes it the way to close for
// everything inside it (the modal layer's card, the stage's screen);
// `CloseWindow.close()` from any item runs the nearest handler up its parents.
class CloseWindow : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("CloseWindow is an attached property")
    QML_ATTACHED(kirun::design::CloseWindow)
    Q_PROPERTY(QJSValue handler READ handler WRITE setHandler NOTIFY handlerChanged)
public:
    explicit CloseWindow(QObject* parent = nullptr);
    static CloseWindow* qmlAttachedProperties(QObject* object);

    QJSValue handler() const;
    void setHandler(const QJSValue& handler);

    // True when a handler was found and run.
    Q_INVOKABLE bool close();

Q_SIGNALS:
    void handlerChanged();

private:
    QJSValue m_handler;
};

} // namespace kirun::design
