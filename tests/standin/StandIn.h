#pragma once

#include <QAbstractHttpServer>
#include <QByteArray>
#include <QHash>
#include <QJsonDocument>
#include <QList>
#include <QPair>
#include <QPointer>
#include <QUrl>
#include <QWebSocket>

#include <deque>
#include <functional>
#include <memory>
#include <vector>

namespace kirun::standin {

using HeaderList = QList<QPair<QByteArray, QByteArray>>;

// One answer the stand-in gives to a request.
struct Answer
{
    int status = 200;
    QByteArray body;
    HeaderList headers;
    // Held answers wait until release() so tests can order concurrent work.
    bool held = false;
    // No answer at all: the connection is cut, as when the network fails.
    bool dropped = false;

    // A JSON body (content type application/json).
    static Answer json(const QByteArray& body, int status = 200);
    // The service's error shape: {"detail": text}.
    static Answer error(int status, const QString& detail);
    // An empty 204 answer.
    static Answer noContent();
    // The connection cut before any answer.
    static Answer dropConnection();
    Answer hold() const;
};

// A request exactly as it came off the wire.
struct RecordedRequest
{
    QByteArray method;
    QByteArray path; // percent-encoded, as sent
    QByteArray query; // without the "?", as sent; empty when there was none
    HeaderList headers;
    QByteArray body;

    QByteArray header(const QByteArray& name) const; // case-insensitive, empty when absent
    bool hasHeader(const QByteArray& name) const;
    QJsonDocument json() const;
};

// The stand-in service: HTTP and the WebSocket line "/live" on one loopback
// port. Tests script answers per method and path and read back what arrived.
class StandIn : public QAbstractHttpServer
{
    Q_OBJECT

public:
    using Handler = std::function<Answer(const RecordedRequest&)>;

    explicit StandIn(QObject* parent = nullptr);
    ~StandIn() override;

    // Listens on 127.0.0.1; port 0 picks a free one. False when it cannot.
    bool start(quint16 port = 0);
    quint16 port() const { return m_port; }
    QUrl baseUrl() const; // http://127.0.0.1:<port>

    // Answers for METHOD + raw path. A path ending in "*" matches every path
    // with that prefix. One-shot answers are used first, in order; then the
    // standing answer; then the handler; then 404 {"detail": "Not Found"}.
    void answer(const QByteArray& method, const QByteArray& path, const Answer& answer);
    void answerOnce(const QByteArray& method, const QByteArray& path, const Answer& answer);
    void setHandler(const QByteArray& method, const QByteArray& path, Handler handler);
    // The handler answers METHOD + path from now on, in place of whatever
    // answers were scripted or seeded for it.
    void replaceWithHandler(const QByteArray& method, const QByteArray& path, Handler handler);
    void clearAnswers();

    const std::vector<RecordedRequest>& requests() const { return m_requests; }
    qsizetype count(const QByteArray& method, const QByteArray& path) const;
    void clearRequests() { m_requests.clear(); }

    qsizetype heldCount() const { return qsizetype(m_held.size()); }
    // Releases every held answer, oldest first.
    void releaseAll();
    // Releases the oldest held answer; false when none is held.
    bool releaseOne();

    // The realtime line.
    qsizetype liveConnectionCount() const;
    qsizetype liveConnectionsOpened() const { return m_liveOpened; }
    const QList<QString>& liveTextReceived() const { return m_liveText; }
    // The close code of each line that ended, as the client sent it (in order).
    const QList<quint16>& liveCloseCodes() const { return m_liveCloseCodes; }
    void sendLiveText(const QString& text);
    void sendLiveBinary(const QByteArray& data);
    // Closes every open line with the code and reason.
    void closeLive(quint16 code, const QString& reason = {});
    // Closes each new line with this code right after its first frame (0 =
    // never); with `times`, only that many lines, then none.
    void setLiveCloseOnHello(quint16 code, int times = -1)
    {
        m_closeOnHello = code;
        m_closeOnHelloLeft = times;
    }
    // Greets each new line with "hello" after its first frame, then closes it
    // with this code (0 = never), as the service does when a token expires.
    void setLiveCloseAfterHello(quint16 code) { m_closeAfterHello = code; }
    // Greets each new line with "hello" after its first frame and keeps it
    // open, as the service does (the program does; tests greet themselves).
    void setGreetLive(bool greet) { m_greetLive = greet; }

Q_SIGNALS:
    void requestRecorded(const kirun::standin::RecordedRequest& request);
    void liveConnected();
    void liveTextArrived(const QString& text);
    void liveDisconnected();

protected:
    bool handleRequest(const QHttpServerRequest& request, QTcpSocket* socket) override;
    void missingHandler(const QHttpServerRequest& request, QTcpSocket* socket) override;

private:
    struct Route
    {
        QByteArray method;
        QByteArray path;
        std::deque<Answer> once;
        std::optional<Answer> standing;
        Handler handler;
        bool matches(const QByteArray& method, const QByteArray& path) const;
    };
    struct Held
    {
        std::unique_ptr<QHttpServerResponder> responder;
        QPointer<QTcpSocket> socket;
        Answer answer;
    };

    Route& route(const QByteArray& method, const QByteArray& path);
    Answer answerFor(const RecordedRequest& request);
    static void write(QHttpServerResponder& responder, const Answer& answer);
    void acceptLive();

    quint16 m_port = 0;
    std::vector<Route> m_routes;
    std::vector<RecordedRequest> m_requests;
    std::deque<Held> m_held;
    std::vector<std::unique_ptr<QWebSocket>> m_live;
    QList<QString> m_liveText;
    QList<quint16> m_liveCloseCodes;
    qsizetype m_liveOpened = 0;
    quint16 m_closeOnHello = 0;
    int m_closeOnHelloLeft = -1; // lines still to close; -1: every one
    quint16 m_closeAfterHello = 0;
    bool m_greetLive = false;
};

} // namespace kirun::standin
