#include "KirunKit/signin/LoopbackRedirect.h"

#include <QCoreApplication>
#include <QHostAddress>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>

#include <optional>

namespace kirun {

namespace {

void answer(QTcpSocket* socket, const QByteArray& status, const QByteArray& page)
{
    socket->write("HTTP/1.1 " + status + "\r\nContent-Type: text/html; charset=utf-8\r\nContent-Length: "
        + QByteArray::number(page.size()) + "\r\nCache-Control: no-store\r\nConnection: close\r\n\r\n" + page);
    socket->disconnectFromHost();
}

QByteArray donePage()
{
    const QString text = QCoreApplication::translate("Default", "You can close this page and go back to KIRUN.");
    return "<!doctype html><meta charset=\"utf-8\"><title>KIRUN</title><p>" + text.toHtmlEscaped().toUtf8() + "</p>";
}

// The bytes of a whole request with these headers: they and the body they
// announce. None for a length that cannot be read or is too large.
std::optional<qsizetype> requestSize(const QByteArray& head)
{
    std::optional<qlonglong> body;
    for (const QByteArray& line : head.split('\n')) {
        const qsizetype colon = line.indexOf(':');
        if (colon < 0 || line.left(colon).trimmed().toLower() != "content-length")
            continue;
        bool ok = false;
        const QByteArray digits = line.mid(colon + 1).trimmed();
        const qlonglong length = digits.toLongLong(&ok);
        // Two lengths that differ leave the request's end unknown.
        if (!ok || length < 0 || length > LoopbackRedirect::largestRequest || (body && *body != length))
            return std::nullopt;
        body = length;
    }
    const qsizetype whole = head.size() + qsizetype(body.value_or(0));
    if (whole > LoopbackRedirect::largestRequest)
        return std::nullopt;
    return whole;
}

} // namespace

LoopbackRedirect::LoopbackRedirect(QObject* parent)
    : QObject(parent)
    , m_server(new QTcpServer(this))
{
    connect(m_server, &QTcpServer::newConnection, this, &LoopbackRedirect::accept);
}

LoopbackRedirect::~LoopbackRedirect() = default;

bool LoopbackRedirect::listen()
{
    return m_server->listen(QHostAddress::LocalHost, 0);
}

bool LoopbackRedirect::isListening() const
{
    return m_server->isListening();
}

quint16 LoopbackRedirect::port() const
{
    return m_server->serverPort();
}

QString LoopbackRedirect::redirectURI() const
{
    return QStringLiteral("http://127.0.0.1:%1/").arg(port());
}

void LoopbackRedirect::setAccepts(std::function<bool(const QString&)> accepts)
{
    m_accepts = std::move(accepts);
}

void LoopbackRedirect::close()
{
    m_server->close();
}

void LoopbackRedirect::accept()
{
    while (QTcpSocket* socket = m_server->nextPendingConnection()) {
        connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
        connect(socket, &QTcpSocket::readyRead, this, [this, socket] { read(socket); });
        QTimer::singleShot(slowestRequest, socket, [socket] { socket->abort(); });
    }
}

void LoopbackRedirect::read(QTcpSocket* socket)
{
    if (!m_server->isListening() || socket->property("answered").toBool())
        return;
    // The request is complete at the blank line that ends its headers, or
    // after the body they announce. It is taken whole before the answer: bytes
    // still arriving at a closed socket reset the connection, and the browser
    // may then lose the answer.
    const QByteArray seen = socket->peek(largestRequest + 1);
    const qsizetype end = seen.indexOf("\r\n\r\n");
    const std::optional<qsizetype> size = end < 0 ? std::nullopt : requestSize(seen.left(end + 4));
    if (end >= 0 && !size) {
        socket->abort();
        return;
    }
    if (!size || seen.size() < *size) {
        if (seen.size() > largestRequest)
            socket->abort();
        return;
    }
    socket->readAll();
    socket->setProperty("answered", true);
    const QList<QByteArray> requestLine = seen.left(seen.indexOf("\r\n")).split(' ');
    const bool ours = requestLine.size() == 3 && requestLine[0] == "GET"
        && (requestLine[1] == "/" || requestLine[1].startsWith("/?"));
    if (!ours) {
        answer(socket, "404 Not Found", {});
        return;
    }
    const QString target = QString::fromLatin1(requestLine[1]);
    if (m_accepts && !m_accepts(target)) {
        answer(socket, "400 Bad Request", {});
        return;
    }
    // The page must still reach the browser when the listener goes away right
    // after the answer: the socket lives on until it has disconnected.
    socket->setParent(nullptr);
    answer(socket, "200 OK", donePage());
    socket->flush();
    m_server->close();
    Q_EMIT received(target);
}

} // namespace kirun

#include "moc_LoopbackRedirect.cpp"
