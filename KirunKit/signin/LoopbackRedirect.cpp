#include "KirunKit/signin/LoopbackRedirect.h"

#include <QCoreApplication>
#include <QHostAddress>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>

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
    // Only the request line and headers matter; the request is complete at
    // the blank line that ends them.
    const QByteArray head = socket->peek(largestRequest + 1);
    const qsizetype end = head.indexOf("\r\n\r\n");
    if (end < 0) {
        if (head.size() > largestRequest)
            socket->abort();
        return;
    }
    socket->setProperty("answered", true);
    const QList<QByteArray> requestLine = head.left(head.indexOf("\r\n")).split(' ');
    const bool ours = requestLine.size() == 3 && requestLine[0] == "GET"
        && (requestLine[1] == "/" || requestLine[1].startsWith("/?"));
    if (!ours) {
        answer(socket, "404 Not Found", {});
        return;
    }
    // The page must still reach the browser when the listener goes away right
    // after the answer: the socket lives on until it has disconnected.
    socket->setParent(nullptr);
    answer(socket, "200 OK", donePage());
    socket->flush();
    m_server->close();
    Q_EMIT received(QString::fromLatin1(requestLine[1]));
}

} // namespace kirun
