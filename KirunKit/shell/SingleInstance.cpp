#include "KirunKit/shell/SingleInstance.h"

#include "KirunKit/shell/OpenedUrlRouter.h"

#include <QDir>
#include <QLocalSocket>
#include <QPointer>
#include <QStandardPaths>
#include <QTimer>

namespace kirun {

namespace {

// The exchange: the later launch writes a greeting line, one URL per line and
// an empty line; the running instance answers "ok" once it has taken them.
constexpr QByteArrayView greeting = "kirun-instance 1";
constexpr QByteArrayView answer = "ok";
// Anything larger is not a launch of this app; the connection is dropped.
constexpr qsizetype maxMessageBytes = qsizetype { 64 } * 1024;
constexpr int connectTimeoutMs = 1000;
constexpr int answerTimeoutMs = 5000;
constexpr int serverReadTimeoutMs = 5000;

} // namespace

SingleInstance::SingleInstance(QString socketPath, QObject* parent)
    : QObject(parent)
    , m_path(socketPath.isEmpty() ? defaultSocketPath() : std::move(socketPath))
{
    // Only this user may connect: the socket file is created 0700.
    m_server.setSocketOptions(QLocalServer::UserAccessOption);
    connect(&m_server, &QLocalServer::newConnection, this, &SingleInstance::acceptConnections);
}

QString SingleInstance::defaultSocketPath()
{
    // The runtime folder is private to the user (0700), unlike /tmp where
    // another account could squat the name or read what is sent.
    const QString runtime = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (runtime.isEmpty())
        return {};
    return QDir(runtime).filePath(QStringLiteral("kirun-instance"));
}

QString SingleInstance::socketPath() const
{
    return m_path;
}

bool SingleInstance::isServing() const
{
    return m_server.isListening();
}

SingleInstance::Role SingleInstance::claim(const QStringList& links)
{
    if (m_path.isEmpty())
        return Role::Alone;
    for (int attempt = 0; attempt < 2; ++attempt) {
        switch (deliver(links)) {
        case Delivery::Delivered:
            return Role::Forwarded;
        case Delivery::Unanswered:
            return Role::Unanswered;
        case Delivery::NoServer:
            break;
        }
        if (m_server.listen(m_path))
            return Role::Primary;
        if (m_server.serverError() != QAbstractSocket::AddressInUseError)
            return Role::Alone;
        // The name is taken: either another launch won the race a moment ago
        // (try it once more) or a crashed instance left its socket file.
        if (deliver(links) == Delivery::Delivered)
            return Role::Forwarded;
        QLocalServer::removeServer(m_path);
    }
    return Role::Alone;
}

SingleInstance::Delivery SingleInstance::deliver(const QStringList& links) const
{
    QLocalSocket socket;
    socket.connectToServer(m_path);
    if (!socket.waitForConnected(connectTimeoutMs))
        return Delivery::NoServer;

    QByteArray message = greeting.toByteArray() + '\n';
    for (const QString& link : links)
        message += link.toUtf8() + '\n';
    message += '\n';
    socket.write(message);
    if (!socket.waitForBytesWritten(answerTimeoutMs))
        return Delivery::Unanswered;

    QByteArray reply;
    while (!reply.contains('\n')) {
        if (!socket.waitForReadyRead(answerTimeoutMs))
            return Delivery::Unanswered;
        reply += socket.readAll();
    }
    socket.disconnectFromServer();
    return reply.trimmed() == answer ? Delivery::Delivered : Delivery::Unanswered;
}

void SingleInstance::acceptConnections()
{
    while (QLocalSocket* socket = m_server.nextPendingConnection()) {
        socket->setParent(this);
        // A peer that never finishes its message is dropped after a while.
        auto* deadline = new QTimer(socket);
        deadline->setSingleShot(true);
        connect(deadline, &QTimer::timeout, socket, &QLocalSocket::abort);
        deadline->start(serverReadTimeoutMs);
        connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);

        auto buffer = std::make_shared<QByteArray>();
        connect(socket, &QLocalSocket::readyRead, this, [this, socket, buffer] {
            *buffer += socket->readAll();
            if (buffer->size() > maxMessageBytes) {
                socket->abort();
                return;
            }
            const QList<QByteArray> lines = buffer->split('\n');
            // The message ends with an empty line; until then keep reading.
            if (lines.size() < 3 || !buffer->endsWith("\n\n"))
                return;
            if (lines.constFirst() != greeting) {
                socket->abort();
                return;
            }
            QStringList links;
            for (qsizetype i = 1; i < lines.size(); ++i) {
                if (!lines[i].isEmpty())
                    links.append(QString::fromUtf8(lines[i]));
            }
            buffer->clear();
            socket->write(answer.toByteArray() + '\n');
            socket->flush();
            Q_EMIT activated(DesktopLinks::fromArguments(links));
        });
    }
}

} // namespace kirun

#include "moc_SingleInstance.cpp"
