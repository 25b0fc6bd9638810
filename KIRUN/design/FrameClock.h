#pragma once

#include <QPointer>
#include <QQuickItem>
#include <QTimer>
#include <QtQml/qqmlregistration.h>

class QQuickWindow;

namespace kirun::design {

// The pace of a looping animation: `ticked` at most `framesPerSecond` times a
// second, and only while someone can see it: the clock stops while the item
// or its window is hidden, the window minimised or not exposed (unmapped or
// fully covered), and ticks at once when it shows again so the picture
// catches up. A loop drawn from the clock's ticks costs nothing unseen, and
// no more than its rate while seen (Qt's own animations follow the screen's
// refresh, which under software rendering is a core's worth of frames).
class FrameClock : public QQuickItem
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool running READ running WRITE setRunning NOTIFY runningChanged)
    Q_PROPERTY(int framesPerSecond READ framesPerSecond WRITE setFramesPerSecond NOTIFY framesPerSecondChanged)
    // Whether the clock ticks now: running and seen.
    Q_PROPERTY(bool active READ active NOTIFY activeChanged)

public:
    explicit FrameClock(QQuickItem* parent = nullptr);

    bool running() const { return m_running; }
    void setRunning(bool running);
    int framesPerSecond() const { return m_framesPerSecond; }
    void setFramesPerSecond(int framesPerSecond);
    bool active() const { return m_timer.isActive(); }

    // Whether a window shows on screen: visible, not minimised, exposed.
    static bool seen(const QWindow* window);

Q_SIGNALS:
    void runningChanged();
    void framesPerSecondChanged();
    void activeChanged();
    void ticked();

protected:
    void itemChange(ItemChange change, const ItemChangeData& value) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void follow(QQuickWindow* window);
    void refresh();

    QTimer m_timer;
    QPointer<QQuickWindow> m_window;
    bool m_running = true;
    int m_framesPerSecond = 30;
};

} // namespace kirun::design
