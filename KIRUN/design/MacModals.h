#pragma once

#include <QJSValue>
#include <QObject>
#include <QPointer>
#include <QQmlComponent>
#include <QtQml/qqmlregistration.h>

namespace kirun::design {

// The in-window modal presenter of a main window: it holds the one card
// that is open (a component the layer builds) and the action to run once
// when that card is dismissed. MacModalLayer draws it; MacModalOpener and
// direct calls drive it.
class MacModals : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQmlComponent* content READ content NOTIFY contentChanged)
    Q_PROPERTY(bool isOpen READ isOpen NOTIFY contentChanged)
    // Bumped by every present, so the layer rebuilds a card even when the
    // same component is presented again.
    Q_PROPERTY(int revision READ revision NOTIFY contentChanged)

public:
    using QObject::QObject;

    QQmlComponent* content() const { return m_content; }
    bool isOpen() const { return m_content != nullptr; }
    int revision() const { return m_revision; }

    // Opens `content`, replacing an open card without running its close
    // action. `onClose` (a function, or nothing) runs once when this card is
    // dismissed.
    Q_INVOKABLE void present(QQmlComponent* content, const QJSValue& onClose = QJSValue());
    // Closes the open card and then runs its close action; with no card open
    // it does nothing.
    Q_INVOKABLE void dismiss();

Q_SIGNALS:
    void contentChanged();

private:
    QPointer<QQmlComponent> m_content;
    QJSValue m_onClose;
    int m_revision = 0;
};

} // namespace kirun::design
