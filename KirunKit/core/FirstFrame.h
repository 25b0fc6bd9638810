#pragma once

#include <QCoro/QCoroTask>
#include <QObject>

#include <chrono>

namespace kirun {

// Work the window's first frame does not show waits until that frame has
// been drawn, so that the window appears as soon as it can: reaching the
// Secret Service (which the bus may first have to start, and whose library
// loads GLib and opens an encrypted session) before the account is known.
// The app holds the gate from its start until its window has drawn, and for
// no longer than a limit should the window never draw; where nothing holds
// it (tests, tools) work passes at once. Main thread only.
class FirstFrame : public QObject
{
    Q_OBJECT

public:
    static FirstFrame& instance();

    // Held until release(), or until `limit` has passed.
    void hold(std::chrono::milliseconds limit);
    void release();
    bool held() const { return m_held; }

    // Returns once the gate is not held (at once when it is not).
    QCoro::Task<> passed();

Q_SIGNALS:
    void released();

private:
    FirstFrame() = default;
    bool m_held = false;
    quint64 m_holding = 0; // which hold the limit's timer ends
};

} // namespace kirun
