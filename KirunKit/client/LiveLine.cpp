/*
 * Holds a WebSocket to the service for the signed-in account and passes on the event names it
 * receives. start() launches run as a detached coroutine: it fetches a token, has listen open the
 * socket and wait for its end, then picks the next pause from the close code and from whether a
 * hello arrived. A loop keeps the number it was started with; stop() raises m_loop, which cancels
 * older numbers. run tests that the object still exists before it reads m_loop. AccountLiveLine
 * drives start and stop from the session's signals.
 */
#include "KirunKit/client/LiveLine.h"

#include "KirunKit/client/AuthSession.h"
#include "KirunKit/events/AppNotifier.h"

#include <QCoro/QCoroSignal>
#include <QCoro/QCoroTimer>
#include <QCoro/QCoroWebSocket>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPointer>
#include <QTimer>
#include <QWebSocket>

#include <algorithm>

namespace kirun {

namespace {

using namespace std::chrono_literals;

constexpr auto signedOutWait = 5s;
constexpr auto maximumDelay = 30s;
constexpr auto handshakeLimit = 30s;
constexpr quint16 renewCloseCode = 4001;

// Deletion is left to the event loop: the last reference can go while the socket is still emitting
// the signal that woke the coroutine, and deleting it there would destroy an object in use.
struct SocketDeleter
{
    void operator()(QWebSocket* socket) const { socket->deleteLater(); }
};

} // namespace

// The session is kept by reference, also inside the default check, so it must outlive the line.
LiveLine::LiveLine(AuthSession& session, Signal signal, QObject* parent)
    : QObject(parent)
    , m_session(session)
    , m_signal(std::move(signal))
    , m_signedIn([&session] { return session.currentUser().has_value(); })
{ }

LiveLine::~LiveLine()
{
    stop();
}

void LiveLine::setSignedIn(std::function<bool()> signedIn)
{
    m_signedIn = std::move(signedIn);
}

void LiveLine::setSleeper(Sleeper sleeper)
{
    m_sleeper = std::move(sleeper);
}

void LiveLine::start()
{
    if (m_running)
        return;
    m_running = true;
    m_interrupted = false;
    Q_EMIT runningChanged();
    run(m_loop);
}

void LiveLine::stop()
{
    if (!m_running)
        return;
    // The number moves first, so frames and wake-ups caused by the close below already count as
    // cancelled. The loop holds its own reference to the socket, so the reset does not pull it
    // away from a pending listen.
    ++m_loop;
    m_running = false;
    if (m_socket)
        m_socket->close(QWebSocketProtocol::CloseCodeGoingAway);
    m_socket.reset();
    Q_EMIT stopRequested();
    Q_EMIT runningChanged();
}

std::optional<QUrl> LiveLine::socketURL(const QUrl& baseURL)
{
    if (!baseURL.isValid())
        return std::nullopt;
    QUrl url = baseURL;
    QString path = baseURL.path();
    while (path.endsWith(u'/'))
        path.chop(1);
    url.setPath(path + QStringLiteral("/live"));
    url.setScheme(baseURL.scheme() == u"http" ? QStringLiteral("ws") : QStringLiteral("wss"));
    if (!url.isValid() || url.host().isEmpty())
        return std::nullopt;
    return url;
}

QCoro::Task<> LiveLine::wait(std::chrono::milliseconds duration, quint64 loop)
{
    if (m_sleeper) {
        co_await m_sleeper(duration);
        co_return;
    }
    // stopRequested is not repeated for a stop already made, so a wait begun after it would last
    // its full time.
    if (cancelled(loop))
        co_return;
    // A stop fires the timer at once, so a stopped line leaves no wait behind.
    QTimer timer;
    timer.setSingleShot(true);
    QObject::connect(this, &LiveLine::stopRequested, &timer, [&timer] { timer.start(0); });
    timer.start(duration);
    co_await qCoro(timer).waitForTimeout();
}

QCoro::Task<> LiveLine::run(quint64 loop)
{
    QPointer<LiveLine> self(this);
    std::chrono::milliseconds delay = 1s;
    // The last connection was refused with 4001 before it became live.
    bool refusedLastTime = false;
    while (self && !cancelled(loop)) {
        // Nobody signed in, no address or no token: look again in 5 s.
        const std::optional<QUrl> url = socketURL(m_session.baseURL());
        std::optional<QString> token;
        if (m_signedIn() && url)
            token = co_await m_session.accessToken();
        if (!self || cancelled(loop))
            co_return;
        // Fetching the token suspends, and the person may have signed out meanwhile, so the check
        // is made a second time.
        if (!m_signedIn() || !url || !token) {
            co_await wait(signedOutWait, loop);
            continue;
        }

        std::shared_ptr<QWebSocket> socket(new QWebSocket(), SocketDeleter());
        m_socket = socket;
        const bool hello = co_await listen(socket, *url, *token, loop);
        socket->close(QWebSocketProtocol::CloseCodeGoingAway);
        if (!self || cancelled(loop))
            co_return;

        std::chrono::milliseconds waitTime = hello ? std::chrono::milliseconds(1s) : delay;
        // Read as a number: the service's own codes lie outside the values
        // Qt's enumeration declares, and a compiler may take such a
        // comparison for always false.
        if (static_cast<int>(socket->closeCode()) == renewCloseCode) {
            // The service wants fresh credentials: reading the account renews them.
            try {
                co_await m_session.send(Endpoints::me());
            } catch (const APIError&) { }
            if (!self || cancelled(loop))
                co_return;
            // A line that was live ends with 4001 at each token expiry: that,
            // and a first refusal, reconnect at once.
            if (hello || !refusedLastTime) {
                // After a live line this becomes false, so the next refusal still gets one retry
                // without a pause; a second refusal in a row takes the path below.
                refusedLastTime = !hello;
                delay = 1s;
                continue;
            }
            // Refused again right away: renewing did not help, so back off.
            waitTime = delay;
            m_interrupted = true;
        } else {
            refusedLastTime = false;
            m_interrupted = true;
        }
        co_await wait(waitTime, loop);
        if (!self || cancelled(loop))
            co_return;
        // Doubling starts from the pause just taken: 16 s gives 32, capped to 30, and the 1 s
        // after a live line means that a failed reconnect waits 2 s.
        delay = std::min<std::chrono::milliseconds>(2 * waitTime, maximumDelay);
    }
}

QCoro::Task<bool> LiveLine::listen(std::shared_ptr<QWebSocket> socket, QUrl url, QString token, quint64 loop)
{
    QPointer<LiveLine> self(this);
    // The handlers below write to this local through its address, so they must be disconnected
    // before this coroutine ends.
    bool hello = false;
    // Frames are handled as they arrive, one at a time in order.
    QObject::connect(socket.get(), &QWebSocket::textMessageReceived, this, [this, &hello, loop](const QString& text) {
        if (!cancelled(loop))
            handleFrame(text.toUtf8(), &hello);
    });
    QObject::connect(
        socket.get(), &QWebSocket::binaryMessageReceived, this, [this, &hello, loop](const QByteArray& data) {
            // Invalid UTF-8 becomes U+FFFD, as the text would read.
            if (!cancelled(loop))
                handleFrame(QString::fromUtf8(data).toUtf8(), &hello);
        });

    const bool opened = co_await qCoro(socket.get()).open(url, handshakeLimit);
    if (!self || cancelled(loop) || !opened) {
        QObject::disconnect(socket.get(), nullptr, this, nullptr);
        co_return false;
    }
    const QByteArray first
        = QJsonDocument(QJsonObject { { QStringLiteral("token"), token } }).toJson(QJsonDocument::Compact);
    if (socket->sendTextMessage(QString::fromUtf8(first)) <= 0 || cancelled(loop)) {
        QObject::disconnect(socket.get(), nullptr, this, nullptr);
        co_return false;
    }
    // A socket that has already closed will not emit disconnected again, and waiting for it would
    // never end.
    if (socket->state() != QAbstractSocket::UnconnectedState)
        co_await qCoro(socket.get(), &QWebSocket::disconnected);
    if (self)
        QObject::disconnect(socket.get(), nullptr, this, nullptr);
    co_return hello;
}

void LiveLine::handleFrame(const QByteArray& utf8, bool* hello)
{
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(utf8, &error);
    if (error.error != QJsonParseError::NoError || !document.isObject())
        return;
    const QJsonValue type = document.object().value(QLatin1StringView("t"));
    if (!type.isString())
        return;
    const QString name = type.toString();
    if (name == u"hello") {
        // Only the first hello of a connection counts, and clearing the flag keeps cameBack to one
        // signal per interruption, however many tries failed in between.
        if (!*hello && m_interrupted) {
            m_interrupted = false;
            Q_EMIT cameBack();
        }
        *hello = true;
        m_session.noteServiceReached();
    } else if (name != u"p" && m_signal)
        m_signal(name);
}

AccountLiveLine::AccountLiveLine(AuthSession& session, LiveLine::Signal signal, QObject* parent)
    : QObject(parent)
    , m_session(session)
    , m_line(session, signal ? std::move(signal) : LiveLine::Signal([](const QString& type) { liveSignal(type); }))
    , m_generation(session.accountGeneration())
{
    // follow may run twice for one change, which is harmless because start and stop return at once
    // when there is nothing to do. The direct call covers a user signed in before this object
    // existed.
    connect(&session, &AuthSession::accountChanged, this, &AccountLiveLine::follow);
    connect(&session, &AuthSession::currentUserChanged, this, &AccountLiveLine::follow);
    follow();
}

void AccountLiveLine::follow()
{
    // A line belongs to one account: a new account gets a fresh line.
    if (m_session.accountGeneration() != m_generation) {
        // Stopping here and starting below gives the new loop a higher number, so the old loop
        // ends at its next check even though the line is running again.
        m_generation = m_session.accountGeneration();
        m_line.stop();
    }
    if (m_session.currentUser())
        m_line.start();
    else
        m_line.stop();
}

} // namespace kirun

#include "moc_LiveLine.cpp"
