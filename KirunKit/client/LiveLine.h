#pragma once

#include <QCoro/QCoroTask>
#include <QObject>
#include <QString>
#include <QUrl>

#include <chrono>
#include <functional>
#include <memory>
#include <optional>

class QWebSocket;

namespace kirun {

class AuthSession;

// The realtime line: one WebSocket at the service address + "/live" over which
// the service names what changed for the account. The first frame carries the
// access token; every later frame is a JSON object whose "t" names the event
// ("hello" marks the line live, "p" is ignored, anything else goes to
// `signal`). The line reconnects on its own: after a live connection in 1 s,
// otherwise 1, 2, 4, 8, 16, then every 30 s; while nobody is signed in it
// looks again every 5 s. A close with 4001 asks the service for the account
// (renewing the tokens) and reconnects at once; only 4001 refusals in a row,
// before "hello", keep the back-off, so a service that always refuses is not
// hammered while a line that was live reconnects at once at each expiry.
//
// Owners normally use AccountLiveLine, which keeps exactly one line per
// signed-in account.
class LiveLine : public QObject
{
    Q_OBJECT

public:
    using Signal = std::function<void(const QString& eventType)>;
    // Waits the given time; tests make it fast and record the schedule.
    using Sleeper = std::function<QCoro::Task<>(std::chrono::milliseconds)>;

    LiveLine(AuthSession& session, Signal signal, QObject* parent = nullptr);
    ~LiveLine() override;

    // Whether someone is signed in; by default the session's current user.
    void setSignedIn(std::function<bool()> signedIn);
    void setSleeper(Sleeper sleeper);

    // Starts the loop; nothing happens while it runs.
    void start();
    // Ends the loop and closes the connection with 1001; does not wait.
    void stop();
    bool isRunning() const { return m_running; }

    // base + "/live", "ws" for an "http" base and "wss" for any other.
    static std::optional<QUrl> socketURL(const QUrl& baseURL);

Q_SIGNALS:
    void runningChanged();
    // The line is live again after it was lost or never got through (not
    // at the first connect, nor after a token renewal): events sent
    // meanwhile were missed, so what follows them should be read again.
    void cameBack();
    // Wakes a pending wait when the line stops.
    void stopRequested();

private:
    QCoro::Task<> run(quint64 loop);
    QCoro::Task<bool> listen(std::shared_ptr<QWebSocket> socket, QUrl url, QString token, quint64 loop);
    QCoro::Task<> wait(std::chrono::milliseconds duration, quint64 loop);
    void handleFrame(const QByteArray& utf8, bool* hello);
    bool cancelled(quint64 loop) const { return loop != m_loop; }

    AuthSession& m_session;
    Signal m_signal;
    std::function<bool()> m_signedIn;
    Sleeper m_sleeper;
    quint64 m_loop = 0; // the running loop's number; a stop moves it on
    bool m_running = false;
    // A connection failed or ended other than by a token renewal since the
    // line was last live.
    bool m_interrupted = false;
    std::shared_ptr<QWebSocket> m_socket;
};

// Keeps exactly one realtime line while an account is signed in: starts it
// when a user becomes current, stops it at sign-out, and starts a fresh one
// for the next account. Create one per app (not per window).
class AccountLiveLine : public QObject
{
    Q_OBJECT

public:
    // `signal` defaults to liveSignal on the app-wide notifier.
    explicit AccountLiveLine(AuthSession& session, LiveLine::Signal signal = {}, QObject* parent = nullptr);

    LiveLine& line() { return m_line; }

private:
    void follow();

    AuthSession& m_session;
    LiveLine m_line;
    quint64 m_generation;
};

} // namespace kirun
