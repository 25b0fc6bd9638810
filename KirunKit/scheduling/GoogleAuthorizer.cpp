#include "KirunKit/scheduling/GoogleAuthorizer.h"

#include "KirunKit/scheduling/CalendarConnect.h"
#include "KirunKit/signin/SignInSettings.h"

#include <QCoro/QCoroAbstractSocket>
#include <QCoro/QCoroIODevice>
#include <QCoro/QCoroNetworkReply>
#include <QCoro/QCoroTcpServer>
#include <QCryptographicHash>
#include <QDeadlineTimer>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QPointer>
#include <QRandomGenerator>
#include <QTcpServer>
#include <QTcpSocket>
#include <QUrlQuery>

using namespace Qt::StringLiterals;

namespace kirun {

GoogleSignInError::GoogleSignInError(QString reason)
    : m_reason(std::move(reason))
{ }

GoogleEndpoints GoogleEndpoints::fromSettings()
{
    // The same settings as the Google sign-in of the welcome screen.
    GoogleEndpoints endpoints;
    endpoints.authorize = SignInSettings::googleAuthorizeURL();
    endpoints.token = SignInSettings::googleTokenURL();
    const QString secret = SignInSettings::googleClientSecret();
    if (!secret.isEmpty())
        endpoints.clientSecret = secret;
    return endpoints;
}

namespace {

QString randomText(int bytes)
{
    QByteArray raw(bytes, Qt::Uninitialized);
    QRandomGenerator::system()->fillRange(reinterpret_cast<quint32*>(raw.data()), bytes / 4);
    return QString::fromLatin1(raw.toBase64(QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals));
}

QString challengeOf(const QString& verifier)
{
    return QString::fromLatin1(QCryptographicHash::hash(verifier.toLatin1(), QCryptographicHash::Sha256)
                                   .toBase64(QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals));
}

void answerBrowser(QTcpSocket* socket, int status, const QString& text)
{
    const QByteArray body = "<!doctype html><meta charset=\"utf-8\"><p>" + text.toHtmlEscaped().toUtf8() + "</p>";
    const QByteArray reason = status == 200 ? "OK" : "Bad Request";
    socket->write("HTTP/1.1 " + QByteArray::number(status) + " " + reason
        + "\r\nContent-Type: text/html; charset=utf-8\r\nConnection: close\r\nContent-Length: "
        + QByteArray::number(body.size()) + "\r\n\r\n" + body);
    socket->flush();
    socket->disconnectFromHost();
}

// The query of the request line "GET /?code=…&state=… HTTP/1.1"; none for
// anything else.
std::optional<QUrlQuery> redirectQuery(const QByteArray& head)
{
    const QList<QByteArray> words = head.left(head.indexOf("\r\n")).split(' ');
    if (words.size() != 3 || words[0] != "GET")
        return std::nullopt;
    const QUrl target(QString::fromLatin1(words[1]));
    if (!target.isValid() || target.path() != u"/")
        return std::nullopt;
    return QUrlQuery(target);
}

} // namespace

BrowserGoogleAuthorizer::BrowserGoogleAuthorizer(GoogleEndpoints endpoints,
    std::function<bool(const QUrl&)> openBrowser, QNetworkAccessManager* network, std::chrono::milliseconds wait)
    : m_endpoints(std::move(endpoints))
    , m_openBrowser(std::move(openBrowser))
    , m_network(network)
    , m_wait(wait)
{
    if (!m_network) {
        m_ownNetwork = std::make_unique<QNetworkAccessManager>();
        m_network = m_ownNetwork.get();
    }
}

BrowserGoogleAuthorizer::~BrowserGoogleAuthorizer() = default;

QCoro::Task<std::optional<QString>> BrowserGoogleAuthorizer::signIn(Request request)
{
    using Failure = CalendarConnect::Failure;
    auto listener = std::make_unique<QTcpServer>();
    if (!listener->listen(QHostAddress::LocalHost, 0))
        throw CalendarConnect::Error(Failure::failed);
    const QUrl redirect(u"http://127.0.0.1:%1/"_s.arg(listener->serverPort()));
    const QString verifier = randomText(32);
    const QString state = randomText(16);

    QUrl authorize = m_endpoints.authorize;
    QUrlQuery query(authorize);
    query.addQueryItem(u"client_id"_s, request.clientID);
    query.addQueryItem(u"redirect_uri"_s, redirect.toString());
    query.addQueryItem(u"response_type"_s, u"code"_s);
    query.addQueryItem(u"scope"_s, u"openid email "_s + request.scope);
    query.addQueryItem(u"state"_s, state);
    query.addQueryItem(u"code_challenge"_s, challengeOf(verifier));
    query.addQueryItem(u"code_challenge_method"_s, u"S256"_s);
    // The code must be usable by the service's own client.
    query.addQueryItem(u"audience"_s, request.serverClientID);
    query.addQueryItem(u"access_type"_s, u"offline"_s);
    query.addQueryItem(u"prompt"_s, u"select_account consent"_s);
    // Spaces as %20 and "+" as %2B: a form decoder reads "+" as a blank.
    authorize.setQuery(query.query(QUrl::FullyEncoded).replace(u"+"_s, u"%2B"_s), QUrl::StrictMode);
    if (!m_openBrowser || !m_openBrowser(authorize))
        throw CalendarConnect::Error(Failure::failed);

    // Redirects until one carries our state; others (a stale tab, another
    // page probing the port) are turned away and change nothing.
    const QDeadlineTimer deadline(m_wait);
    QString code;
    while (code.isEmpty()) {
        const auto remaining = std::chrono::milliseconds(deadline.remainingTime());
        if (deadline.hasExpired())
            throw CalendarConnect::Error(Failure::cancelled);
        QTcpSocket* socket = co_await qCoro(listener.get()).waitForNewConnection(remaining);
        if (!socket)
            throw CalendarConnect::Error(Failure::cancelled);
        QByteArray head;
        while (!head.contains("\r\n\r\n") && head.size() < 16384) {
            const QByteArray more = co_await qCoro(socket).readAll(std::chrono::seconds(5));
            if (more.isEmpty())
                break;
            head += more;
        }
        const std::optional<QUrlQuery> answer = redirectQuery(head);
        if (!answer || answer->queryItemValue(u"state"_s) != state) {
            answerBrowser(socket, 400, u"This page does not belong to the KIRUN sign-in."_s);
            continue;
        }
        if (answer->hasQueryItem(u"error"_s)) {
            answerBrowser(socket, 200, u"Sign-in was not completed. You can close this window."_s);
            throw CalendarConnect::Error(Failure::cancelled);
        }
        code = answer->queryItemValue(u"code"_s, QUrl::FullyDecoded);
        answerBrowser(socket, 200, u"Done. You can close this window and go back to KIRUN."_s);
        if (code.isEmpty())
            throw CalendarConnect::Error(Failure::failed);
    }
    listener->close();
    const std::optional<QString> serverCode = co_await redeem(code, verifier, redirect, request.clientID);
    co_return std::optional<QString>(serverCode);
}

QCoro::Task<std::optional<QString>> BrowserGoogleAuthorizer::redeem(
    QString code, QString verifier, QUrl redirect, QString clientID)
{
    QUrlQuery form;
    form.addQueryItem(u"grant_type"_s, u"authorization_code"_s);
    form.addQueryItem(u"code"_s, code);
    form.addQueryItem(u"redirect_uri"_s, redirect.toString());
    form.addQueryItem(u"client_id"_s, clientID);
    form.addQueryItem(u"code_verifier"_s, verifier);
    if (m_endpoints.clientSecret)
        form.addQueryItem(u"client_secret"_s, *m_endpoints.clientSecret);
    QNetworkRequest post(m_endpoints.token);
    post.setHeader(QNetworkRequest::ContentTypeHeader, u"application/x-www-form-urlencoded"_s);
    post.setTransferTimeout(20000);
    const QByteArray body = form.query(QUrl::FullyEncoded).replace(u"+"_s, u"%2B"_s).toLatin1();
    std::unique_ptr<QNetworkReply> reply(co_await m_network->post(post, body));
    const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    const QByteArray answer = reply->readAll();
    // Google's tokens in the answer are neither kept nor logged: only the
    // one-time server code leaves this function.
    if (status < 200 || status > 299)
        throw GoogleSignInError(u"The token endpoint refused the code (HTTP %1)."_s.arg(status));
    const QJsonObject object = QJsonDocument::fromJson(answer).object();
    const QString serverCode = object.value(u"server_code"_s).toString();
    if (serverCode.isEmpty())
        co_return std::nullopt;
    co_return std::optional<QString>(serverCode);
}

} // namespace kirun
