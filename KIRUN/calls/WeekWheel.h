#pragma once

#include "KirunKit/calls/WheelPaging.h"

#include <QObject>
#include <QPointer>
#include <QQuickItem>
#include <QtQml/qqmlregistration.h>

class QWheelEvent;

namespace kirun {

// Horizontal trackpad paging for the four-day calendar: while enabled it
// watches the wheel events of the item's own window (the main window; call
// windows keep their scrolling) and turns mostly horizontal ones into day
// steps. Pixel deltas are used when the device sends them, else angle
// deltas. Buttons and "Today" do not depend on it: X11 and Wayland report
// gestures and their ends differently.
class WeekWheel : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    // The item whose window is watched (an Item).
    Q_PROPERTY(QObject* item READ item WRITE setItem NOTIFY itemChanged)
    Q_PROPERTY(bool enabled READ enabled WRITE setEnabled NOTIFY enabledChanged)
public:
    explicit WeekWheel(QObject* parent = nullptr);
    ~WeekWheel() override;

    QObject* item() const { return m_item; }
    void setItem(QObject* item);
    bool enabled() const { return m_enabled; }
    void setEnabled(bool enabled);

    // One wheel event; true when it was consumed.
    bool handle(const QWheelEvent& event);

Q_SIGNALS:
    void itemChanged();
    void enabledChanged();
    void shift(int days);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void install();
    void remove();

    QPointer<QQuickItem> m_item;
    QPointer<QObject> m_window;
    bool m_enabled = true;
    WheelPaging m_paging;
};

} // namespace kirun
