#pragma once

#include <QObject>
#include <QString>

#include <chrono>

class QTcpServer;
class QTcpSocket;

namespace kirun {

// A one-shot receiver of a browser redirect on 127.0.0.1: it takes exactly
// one GET of "/", answers it with a short page and closes. Anything else
// (another path, another method, a request too large or too slow) is refused
// on its own connection and the listener keeps waiting. Nobody but this
// machine can reach it, so the answer cannot be taken on the way.
class LoopbackRedirect : public QObject
{
    Q_OBJECT
public:
    static constexpr qsizetype largestRequest = qsizetype { 16 } * 1024;
    static constexpr std::chrono::seconds slowestRequest { 10 };

    explicit LoopbackRedirect(QObject* parent = nullptr);
    ~LoopbackRedirect() override;

    // Listens on a port the system picks; false when it cannot.
    bool listen();
    bool isListening() const;
    quint16 port() const;
    // "http://127.0.0.1:<port>/".
    QString redirectURI() const;
    // Stops listening at once.
    void close();

Q_SIGNALS:
    // The target of the one request ("/?state=…&code=…"); the listener has
    // closed by then.
    void received(const QString& target);

private:
    void accept();
    void read(QTcpSocket* socket);

    QTcpServer* m_server;
};

} // namespace kirun
