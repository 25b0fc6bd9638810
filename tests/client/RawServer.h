#pragma once

// A loopback server that speaks just enough HTTP to misbehave on purpose: it
// reads each request's head and answers with exactly the scripted bytes, then
// closes the connection or leaves it open without another byte.
#include <QHostAddress>
#include <QList>
#include <QPointer>
#include <QTcpServer>
#include <QTcpSocket>
#include <QUrl>

namespace kirun::test {

class RawServer
{
public:
    enum class Then { close, stall };

    RawServer(QByteArray reply, Then then)
        : m_reply(std::move(reply))
        , m_then(then)
    {
        QObject::connect(&m_server, &QTcpServer::newConnection, &m_server, [this] { accept(); });
    }

    bool start() { return m_server.listen(QHostAddress::LocalHost); }
    QUrl baseUrl() const { return QUrl(QStringLiteral("http://127.0.0.1:%1").arg(m_server.serverPort())); }

    // Request heads received so far, each up to its blank line.
    const QList<QByteArray>& heads() const { return m_heads; }
    // Whether the scripted bytes of the last request have left the socket.
    bool answered() const { return m_answered; }

private:
    void accept()
    {
        while (QTcpSocket* socket = m_server.nextPendingConnection()) {
            socket->setParent(&m_server);
            QObject::connect(socket, &QTcpSocket::readyRead, socket, [this, socket] { read(socket); });
        }
    }

    void read(QTcpSocket* socket)
    {
        QByteArray& buffer = m_buffers[socket];
        buffer += socket->readAll();
        const qsizetype end = buffer.indexOf("\r\n\r\n");
        if (end < 0)
            return;
        m_heads.append(buffer.first(end));
        buffer.clear();
        QObject::connect(socket, &QTcpSocket::bytesWritten, socket, [this, socket] {
            if (socket->bytesToWrite() > 0)
                return;
            m_answered = true;
            if (m_then == Then::close)
                socket->disconnectFromHost();
        });
        socket->write(m_reply);
    }

    QTcpServer m_server;
    QByteArray m_reply;
    Then m_then;
    QHash<QTcpSocket*, QByteArray> m_buffers;
    QList<QByteArray> m_heads;
    bool m_answered = false;
};

} // namespace kirun::test
