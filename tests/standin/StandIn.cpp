/*
 * Serves scripted HTTP answers and live WebSocket connections on the local machine.
 * handleRequest() records a request, picks its answer with answerFor(), and then cuts the
 * connection, queues the answer in m_held or writes it at once; releaseOne() and releaseAll() send
 * the queued ones later. Upgrades to /live bypass the routes and reach acceptLive(), which keeps
 * the sockets in m_live until they disconnect. Tests set up routes through the answer and handler
 * setters, and a request that finds no answer gets a 404.
 */
#include "StandIn.h"

#include <QHostAddress>
#include <QHttpServerRequest>
#include <QHttpServerResponder>
#include <QJsonObject>
#include <QTcpSocket>

namespace kirun::standin {

namespace {

QByteArray methodName(QHttpServerRequest::Method method)
{
    using M = QHttpServerRequest::Method;
    switch (method) {
    case M::Get:
        return "GET";
    case M::Put:
        return "PUT";
    case M::Delete:
        return "DELETE";
    case M::Post:
        return "POST";
    case M::Head:
        return "HEAD";
    case M::Options:
        return "OPTIONS";
    case M::Patch:
        return "PATCH";
    case M::Connect:
        return "CONNECT";
    case M::Trace:
        return "TRACE";
    default:
        return "UNKNOWN";
    }
}

bool isLiveUpgrade(const QHttpServerRequest& request)
{
    return request.value("upgrade").compare("websocket", Qt::CaseInsensitive) == 0;
}

} // namespace

Answer Answer::json(const QByteArray& body, int status)
{
    return Answer { status, body, { { "Content-Type", "application/json" } }, false };
}

Answer Answer::error(int status, const QString& detail)
{
    return json(
        QJsonDocument(QJsonObject { { QStringLiteral("detail"), detail } }).toJson(QJsonDocument::Compact), status);
}

Answer Answer::noContent()
{
    return Answer { 204, {}, {}, false };
}

Answer Answer::dropConnection()
{
    // handleRequest() checks dropped before anything else, so the remaining members are not used.
    Answer cut;
    cut.dropped = true;
    return cut;
}

Answer Answer::hold() const
{
    // Works on a copy, so the original answer can still be sent without waiting.
    Answer held = *this;
    held.held = true;
    return held;
}

// The first match wins when a header is repeated. An absent header and an empty one both give an
// empty result; hasHeader() tells them apart.
QByteArray RecordedRequest::header(const QByteArray& name) const
{
    for (const auto& [key, value] : headers) {
        if (key.compare(name, Qt::CaseInsensitive) == 0)
            return value;
    }
    return {};
}

bool RecordedRequest::hasHeader(const QByteArray& name) const
{
    return std::any_of(headers.begin(), headers.end(),
        [&](const auto& header) { return header.first.compare(name, Qt::CaseInsensitive) == 0; });
}

QJsonDocument RecordedRequest::json() const
{
    return QJsonDocument::fromJson(body);
}

bool StandIn::Route::matches(const QByteArray& requestMethod, const QByteArray& requestPath) const
{
    if (method != requestMethod)
        return false;
    if (path.endsWith('*'))
        return requestPath.startsWith(path.chopped(1));
    return path == requestPath;
}

StandIn::StandIn(QObject* parent)
    : QAbstractHttpServer(parent)
{
    connect(this, &QAbstractHttpServer::newWebSocketConnection, this, &StandIn::acceptLive);
}

StandIn::~StandIn()
{
    // The disconnected handler from acceptLive() searches and erases from m_live, so it must not
    // run while that list is being destroyed.
    for (auto& socket : m_live)
        socket->disconnect(this);
}

bool StandIn::start(quint16 port)
{
    // With port 0 the system picks a free port; the result is the port really in use, or 0 on
    // failure, and baseUrl() builds on it.
    m_port = listen(QHostAddress::LocalHost, port);
    return m_port != 0;
}

QUrl StandIn::baseUrl() const
{
    return QUrl(QStringLiteral("http://127.0.0.1:%1").arg(m_port));
}

// Finds or creates the one entry for a method and path. The path is compared as written, so "/a"
// and "/a*" are separate routes.
StandIn::Route& StandIn::route(const QByteArray& method, const QByteArray& path)
{
    for (auto& existing : m_routes) {
        if (existing.method == method && existing.path == path)
            return existing;
    }
    return m_routes.emplace_back(Route { method, path, {}, {}, {} });
}

void StandIn::answer(const QByteArray& method, const QByteArray& path, const Answer& answer)
{
    route(method, path).standing = answer;
}

void StandIn::answerOnce(const QByteArray& method, const QByteArray& path, const Answer& answer)
{
    route(method, path).once.push_back(answer);
}

void StandIn::setHandler(const QByteArray& method, const QByteArray& path, Handler handler)
{
    route(method, path).handler = std::move(handler);
}

void StandIn::replaceWithHandler(const QByteArray& method, const QByteArray& path, Handler handler)
{
    // answerFor() prefers one-time and standing answers to a handler, so both must go for the new
    // handler to be reached.
    Route& found = route(method, path);
    found.once.clear();
    found.standing.reset();
    found.handler = std::move(handler);
}

void StandIn::clearAnswers()
{
    m_routes.clear();
}

// The path is compared whole with the recorded, percent-encoded one, without its query; a "*" is
// no wildcard here.
qsizetype StandIn::count(const QByteArray& method, const QByteArray& path) const
{
    return std::count_if(m_requests.begin(), m_requests.end(),
        [&](const RecordedRequest& request) { return request.method == method && request.path == path; });
}

Answer StandIn::answerFor(const RecordedRequest& request)
{
    // Exact routes win over prefix routes.
    Route* found = nullptr;
    for (auto& candidate : m_routes) {
        if (!candidate.matches(request.method, request.path))
            continue;
        // An exact route replaces a prefix route found earlier. Between two prefix routes the one
        // added first stays, even if the later one is longer.
        if (!found || (found->path.endsWith('*') && !candidate.path.endsWith('*')))
            found = &candidate;
    }
    if (found) {
        // One-time answers are used up in the order they were added, then the standing answer
        // applies, then the handler.
        if (!found->once.empty()) {
            Answer next = found->once.front();
            found->once.pop_front();
            return next;
        }
        if (found->standing)
            return *found->standing;
        if (found->handler)
            return found->handler(request);
    }
    return Answer::error(404, QStringLiteral("Not Found"));
}

bool StandIn::handleRequest(const QHttpServerRequest& request, QTcpSocket* socket)
{
    // Upgrades are not recorded, so count() doesn't include them. On another path the request is
    // left unhandled.
    if (isLiveUpgrade(request))
        return request.url().path() == u"/live"; // handed on to acceptLive()

    RecordedRequest recorded { methodName(request.method()), request.url().path(QUrl::FullyEncoded).toUtf8(),
        request.url().query(QUrl::FullyEncoded).toUtf8(), request.headers(), request.body() };
    m_requests.push_back(recorded);
    // Emitted before the answer is chosen, so a directly connected slot can still change what this
    // request gets.
    Q_EMIT requestRecorded(recorded);

    const Answer answer = answerFor(recorded);
    if (answer.dropped) {
        socket->abort();
        return true;
    }
    // A held answer is written after this call has returned, so its responder moves into m_held
    // with it.
    auto responder = std::make_unique<QHttpServerResponder>(makeResponder(request, socket));
    if (answer.held) {
        m_held.push_back(Held { std::move(responder), socket, answer });
        return true;
    }
    write(*responder, answer);
    return true;
}

void StandIn::missingHandler(const QHttpServerRequest& request, QTcpSocket* socket)
{
    QHttpServerResponder responder = makeResponder(request, socket);
    write(responder, Answer::error(404, QStringLiteral("Not Found")));
}

void StandIn::write(QHttpServerResponder& responder, const Answer& answer)
{
    const auto status = static_cast<QHttpServerResponder::StatusCode>(answer.status);
    responder.writeStatusLine(status);
    for (const auto& [name, value] : answer.headers)
        responder.writeHeader(name, value);
    responder.writeHeader("Content-Length", QByteArray::number(answer.body.size()));
    responder.writeBody(answer.body);
}

void StandIn::releaseAll()
{
    while (releaseOne()) { }
}

// Sends the oldest held answer. True means an entry was taken off the queue, even if its client is
// gone, so releaseAll() carries on past it.
bool StandIn::releaseOne()
{
    if (m_held.empty())
        return false;
    Held held = std::move(m_held.front());
    m_held.pop_front();
    if (held.socket) // the client may have given up meanwhile
        write(*held.responder, held.answer);
    return true;
}

void StandIn::acceptLive()
{
    while (hasPendingWebSocketConnections()) {
        std::unique_ptr<QWebSocket> socket = nextPendingWebSocketConnection();
        QWebSocket* raw = socket.get();
        ++m_liveOpened;
        // Shared because the flag must keep its change from one message to the next; each
        // connection has its own.
        auto firstFrame = std::make_shared<bool>(true);
        connect(raw, &QWebSocket::textMessageReceived, this, [this, raw, firstFrame](const QString& text) {
            m_liveText.append(text);
            Q_EMIT liveTextArrived(text);
            // Closing without a greeting comes first, then greeting and closing, then a plain
            // greeting. A positive m_closeOnHelloLeft counts down: with 2, two connections are
            // closed and the third goes on to the later branches. A negative one never runs out.
            if (*firstFrame && m_closeOnHello != 0 && m_closeOnHelloLeft != 0) {
                if (m_closeOnHelloLeft > 0)
                    --m_closeOnHelloLeft;
                raw->close(static_cast<QWebSocketProtocol::CloseCode>(m_closeOnHello));
            } else if (*firstFrame && m_closeAfterHello != 0) {
                raw->sendTextMessage(QStringLiteral(R"({"t":"hello"})"));
                raw->close(static_cast<QWebSocketProtocol::CloseCode>(m_closeAfterHello));
            } else if (*firstFrame && m_greetLive) {
                raw->sendTextMessage(QStringLiteral(R"({"t":"hello"})"));
            }
            *firstFrame = false;
        });
        connect(raw, &QWebSocket::disconnected, this, [this, raw] {
            m_liveCloseCodes.append(raw->closeCode());
            const auto it
                = std::find_if(m_live.begin(), m_live.end(), [raw](const auto& socket) { return socket.get() == raw; });
            if (it != m_live.end()) {
                // The socket is still emitting this signal, so it can't be deleted here. release()
                // keeps the erase from destroying it, and deleteLater() does so once control is
                // back in the event loop.
                it->release()->deleteLater();
                m_live.erase(it);
            }
            Q_EMIT liveDisconnected();
        });
        m_live.push_back(std::move(socket));
        Q_EMIT liveConnected();
    }
}

qsizetype StandIn::liveConnectionCount() const
{
    // A socket that is still closing stays in m_live until it disconnects, so its state is checked
    // instead of taking the list's size.
    return std::count_if(m_live.begin(), m_live.end(),
        [](const auto& socket) { return socket->state() == QAbstractSocket::ConnectedState; });
}

void StandIn::sendLiveText(const QString& text)
{
    for (auto& socket : m_live)
        socket->sendTextMessage(text);
}

void StandIn::sendLiveBinary(const QByteArray& data)
{
    for (auto& socket : m_live)
        socket->sendBinaryMessage(data);
}

void StandIn::closeLive(quint16 code, const QString& reason)
{
    for (auto& socket : m_live)
        socket->close(static_cast<QWebSocketProtocol::CloseCode>(code), reason);
}

} // namespace kirun::standin

#include "moc_StandIn.cpp"
