#pragma once

#include <QObject>
#include <QString>

#include <chrono>
#include <functional>

class QTcpServer;
class QTcpSocket;

namespace kirun {

// A one-shot receiver of a browser redirect on 127.0.0.1: it takes exactly
// one GET of "/", answers it with a short page and closes. Anything else
// (another path, another method, a request too large or too slow) is refused
// on its own connection and the listener keeps waiting. Each connection is
// served by itself, so an idle one beside the redirect holds nothing up.
// Nobody but this machine can reach it, so the answer cannot be taken on the
// way.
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
    // Which GETs of "/" are the redirect (by their target, "/?…"); the others
    // are refused with 400 and the listener keeps waiting. All by default.
    void setAccepts(std::function<bool(const QString& target)> accepts);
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
    std::function<bool(const QString&)> m_accepts;
};

} // namespace kirun
