/*
 * Runs a Node script as a child process and talks to it over loopback HTTP. start() launches the
 * script, reads the address it prints on standard output and keeps just the port; url() and call()
 * build their addresses from that port, so start() has to succeed before a room is queried. The
 * queries and commands on rooms go through call(), which waits for the reply and hands back its
 * body and HTTP status. The destructor ends a process that is still running.
 */
#include "RoomServer.h"

#include "RoomJoin.h"
#include "Wait.h"

#include <QDir>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QStandardPaths>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace kirun::test {

namespace {

const QString serverScript = QStringLiteral(KIRUN_TEST_SOURCE_DIR "/tests/roomserver/server.js");

} // namespace

RoomServer::~RoomServer()
{
    // The script gets 3 s to end by itself before it is killed. The second wait collects a killed
    // process, because a QProcess destroyed while its program runs warns and kills it.
    if (m_process && m_process->state() != QProcess::NotRunning) {
        m_process->terminate();
        if (!m_process->waitForFinished(3000))
            m_process->kill();
        m_process->waitForFinished(3000);
    }
}

QString RoomServer::start(quint16 port)
{
    const QString node = QStandardPaths::findExecutable(u"node"_s);
    if (node.isEmpty())
        return u"node is missing: run scripts/setup"_s;
    if (!QFileInfo::exists(QFileInfo(serverScript).dir().filePath(u"node_modules/@roamhq/wrtc"_s)))
        return u"the room server's packages are missing: run scripts/setup"_s;
    m_process = std::make_unique<QProcess>();
    m_process->setProcessChannelMode(QProcess::ForwardedErrorChannel);
    QStringList arguments { serverScript, u"--port"_s, QString::number(port) };
    if (qEnvironmentVariableIsEmpty("KIRUN_ROOM_SERVER_LOG"))
        arguments << u"--quiet"_s;
    m_process->start(node, arguments);
    if (!m_process->waitForStarted(10000))
        return u"the room server did not start"_s;
    // Output can arrive in pieces, so it is gathered until a newline shows up. A process that dies
    // early also ends the wait, and the port check below then reports it without using up the 20
    // s.
    QByteArray line;
    waitUntil(
        [&] {
            line += m_process->readAllStandardOutput();
            return line.contains('\n') || m_process->state() == QProcess::NotRunning;
        },
        20s);
    const QUrl address(QString::fromUtf8(line.trimmed()));
    if (address.port() <= 0)
        return u"the room server gave no address"_s;
    m_port = quint16(address.port());
    // Set after m_port, which url() reads. The variable belongs to the whole test process and
    // stays set after kill().
    qputenv("KIRUN_ROOM_URL", url().toString().toUtf8());
    return {};
}

void RoomServer::kill()
{
    if (!m_process)
        return;
    // m_process and m_port are kept, so running() turns false while port() still gives the old
    // port for a restart with start(port()).
    m_process->kill();
    m_process->waitForFinished(5000);
}

bool RoomServer::running() const
{
    return m_process && m_process->state() == QProcess::Running;
}

QUrl RoomServer::url() const
{
    return QUrl(u"ws://127.0.0.1:%1"_s.arg(m_port));
}

QByteArray RoomServer::call(const QByteArray& method, const QString& path, const QJsonObject& body, int* status) const
{
    static QNetworkAccessManager network;
    QNetworkRequest request(QUrl(u"http://127.0.0.1:%1%2"_s.arg(m_port).arg(path)));
    request.setRawHeader("Authorization", "Bearer " + standin::RoomJoin::adminToken().toLatin1());
    request.setHeader(QNetworkRequest::ContentTypeHeader, u"application/json"_s);
    // The body is sent with a POST and ignored for "GET".
    QNetworkReply* reply = method == "GET" ? network.get(request)
                                           : network.post(request, QJsonDocument(body).toJson(QJsonDocument::Compact));
    // If no response arrives in time, the status attribute is invalid and toInt() gives 0, so
    // callers that compare with 200 report failure.
    waitUntil([reply] { return reply->isFinished(); }, 10s);
    *status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    const QByteArray answer = reply->readAll();
    reply->deleteLater();
    return answer;
}

QJsonObject RoomServer::room(const QString& name) const
{
    int status = 0;
    // The status is dropped: an answer that is not a JSON object simply becomes an empty object.
    return QJsonDocument::fromJson(call("GET", u"/kirun/rooms/"_s + name, {}, &status)).object();
}

QJsonObject RoomServer::participant(const QString& name, const QString& identity) const
{
    for (const QJsonValue& entry : room(name).value(u"participants"_s).toArray()) {
        if (entry[u"identity"_s].toString() == identity)
            return entry.toObject();
    }
    return {};
}

bool RoomServer::end(const QString& name) const
{
    int status = 0;
    call("POST", u"/twirp/livekit.RoomService/DeleteRoom"_s, { { u"room"_s, name } }, &status);
    return status == 200;
}

bool RoomServer::sendData(
    const QString& name, const QString& from, const QString& topic, const QByteArray& payload) const
{
    int status = 0;
    // A JSON string cannot carry arbitrary bytes, hence Base64: the bytes 00 FF travel as "AP8=".
    call("POST", u"/kirun/rooms/"_s + name + u"/data"_s,
        { { u"from"_s, from }, { u"topic"_s, topic }, { u"payload"_s, QString::fromLatin1(payload.toBase64()) } },
        &status);
    return status == 200;
}

bool RoomServer::refuseSubscriptions(const QString& name, const QString& identity, int times) const
{
    int status = 0;
    call("POST", u"/kirun/rooms/"_s + name + u"/refuse"_s, { { u"identity"_s, identity }, { u"times"_s, times } },
        &status);
    return status == 200;
}

} // namespace kirun::test
