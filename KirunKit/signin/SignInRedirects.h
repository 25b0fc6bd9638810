#pragma once

#include <QCoro/QCoroTask>
#include <QObject>
#include <QString>

#include <chrono>
#include <functional>
#include <memory>

namespace kirun {

// The one browser sign-in that waits for its answer, if any. The browser
// cannot say that it was closed, so a wait ends when its answer comes, when
// the person presses Cancel, when a new sign-in begins, or after ten minutes.
//
// Answers on the app's own scheme come through the opened-link router, after
// the root model's handler has passed on them; an answer that arrives while
// nobody waits is dropped.
class SignInRedirects : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool waiting READ waiting NOTIFY waitingChanged)

public:
    // Where a wait's answer comes from.
    enum class Source {
        AppLink, // a "kirun:" link handed to the app
        Loopback, // deliver(), from the flow's own loopback listener
    };

    // Whether an answer belongs to the waiting sign-in (carries its state).
    using Matcher = std::function<bool(const QString& answer)>;

    explicit SignInRedirects(QObject* parent = nullptr);
    ~SignInRedirects() override;

    bool waiting() const { return m_wait != nullptr; }

    // Begins a wait (an earlier one ends as cancelled) and returns its answer.
    // Raises SignInError::cancelled when the wait ends without one. The wait
    // is registered before the task first suspends. With `ours`, an answer
    // it refuses (a stale tab's, or a forged one) is dropped and the wait
    // goes on for its own.
    QCoro::Task<QString> next(Source source, Matcher ours = {});

    // The router's handler: hands a "kirun:" link to a waiting app-link wait.
    // False when none waits.
    bool take(const QString& link);
    // Hands a loopback answer to a waiting loopback wait.
    void deliver(const QString& answer);
    // Ends the waiting sign-in as cancelled.
    Q_INVOKABLE void cancel();
    // Ends the wait that is current now, as cancelled, when called later; it
    // does nothing once that wait has ended (a later sign-in is left alone).
    std::function<void()> cancellerOfCurrent();

    std::chrono::milliseconds longestWait() const { return m_longestWait; }
    void setLongestWait(std::chrono::milliseconds limit) { m_longestWait = limit; }

Q_SIGNALS:
    void waitingChanged();

private:
    class Wait;
    void end(std::optional<QString> answer);
    // Hands an answer to the wait unless it belongs to another attempt.
    void offer(const QString& answer);

    std::shared_ptr<Wait> m_wait;
    std::chrono::milliseconds m_longestWait = std::chrono::minutes(10);
};

} // namespace kirun
