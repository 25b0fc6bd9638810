#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

namespace kirun::design {

// How the person is working the window right now: whether the last thing
// they did was a key (a focus ring then marks where they are) or a press of
// the mouse or a finger (no ring). It also lets Return press the focused
// button, as Space does (Qt Quick's buttons take only Space), and lets Tab
// leave a text area for the next control, where Qt Quick writes a tab
// character into it and the person is stuck there.
class KeyboardUse : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(bool active READ active NOTIFY activeChanged)
    // True while a key press is handled: what the focus does then, the
    // person did with the keys (not a page the app changed meanwhile).
    Q_PROPERTY(bool inKeyPress READ inKeyPress NOTIFY inKeyPressChanged)

public:
    explicit KeyboardUse(QObject* parent = nullptr);

    bool active() const { return m_active; }
    bool inKeyPress() const { return m_inKeyPress; }

Q_SIGNALS:
    void activeChanged();
    void inKeyPressChanged();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void setActive(bool active);

    bool m_active = false;
    bool m_inKeyPress = false;
};

} // namespace kirun::design
