/*
 * Obtains a one-time server code through the user's browser, using the OAuth authorization code
 * flow with PKCE. A local listener is opened first, then the browser is sent to the authorize
 * address, and the redirect it brings back is matched by its state value. The code in that
 * redirect is exchanged at the token endpoint, together with the verifier whose hash was sent
 * earlier. A timeout or a refusal counts as cancelled, while a missing listener, browser or code
 * counts as failed. The listener belongs to the coroutine, so it closes on every way out.
 */
#include "KirunKit/scheduling/GoogleAuthorizer.h"

#include "KirunKit/scheduling/CalendarConnect.h"
#include "KirunKit/signin/CallbackItems.h"
#include "KirunKit/signin/LoopbackRedirect.h"
#include "KirunKit/signin/SignInSettings.h"

#include <QCoro/QCoroNetworkReply>
#include <QCoro/QCoroSignal>
#include <QCryptographicHash>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QRandomGenerator>

#include <algorithm>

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
    // Left unset when empty, so that the token request omits the field instead of sending a blank
    // one.
    if (!secret.isEmpty())
        endpoints.clientSecret = secret;
    return endpoints;
}

namespace {

// The byte count must be a multiple of 4, because the buffer is filled in 32-bit words and a
// remainder would stay uninitialised. 32 bytes give 43 characters and 16 give 22, all usable in a
// URL unescaped.
QString randomText(int bytes)
{
    QByteArray raw(bytes, Qt::Uninitialized);
    QRandomGenerator::system()->fillRange(reinterpret_cast<quint32*>(raw.data()), bytes / 4);
    return QString::fromLatin1(raw.toBase64(QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals));
}

// PKCE's S256 method hashes the verifier's text as sent, not the random bytes it encodes;
// otherwise the token endpoint could not match the two.
QString challengeOf(const QString& verifier)
{
    return QString::fromLatin1(QCryptographicHash::hash(verifier.toLatin1(), QCryptographicHash::Sha256)
                                   .toBase64(QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals));
}

// A form or query value percent-encoded as it is: a "%" in a scope, a client
// id or a code is a character of it, never an escape.
QByteArray formValue(const QString& value)
{
    return QUrl::toPercentEncoding(value);
}

} // namespace

BrowserGoogleAuthorizer::BrowserGoogleAuthorizer(GoogleEndpoints endpoints,
    std::function<bool(const QUrl&)> openBrowser, QNetworkAccessManager* network, std::chrono::milliseconds wait)
    : m_endpoints(std::move(endpoints))
    , m_openBrowser(std::move(openBrowser))
    , m_network(network)
    , m_wait(wait)
{
    // A manager passed in is only borrowed and must outlive this object; without one, a private
    // manager is created and owned here.
    if (!m_network) {
        m_ownNetwork = std::make_unique<QNetworkAccessManager>();
        m_network = m_ownNetwork.get();
    }
}

BrowserGoogleAuthorizer::~BrowserGoogleAuthorizer() = default;

QCoro::Task<std::optional<QString>> BrowserGoogleAuthorizer::signIn(Request request)
{
    using Failure = CalendarConnect::Failure;
    // The sign-in's own listener: it serves every connection by itself, so a
    // browser's spare idle connection beside the redirect holds nothing up.
    const auto listener = std::make_unique<LoopbackRedirect>();
    // Listening has to succeed before the browser opens, since the redirect address sent along
    // must already be answered.
    if (!listener->listen())
        throw CalendarConnect::Error(Failure::failed);
    const QUrl redirect(listener->redirectURI());
    const QString verifier = randomText(32);
    const QString state = randomText(16);
    // Redirects of another attempt (a stale tab, another page probing the
    // port) are turned away and change nothing.
    listener->setAccepts([state](const QString& target) {
        return CallbackItems::first(CallbackItems::split(CallbackItems::queryOf(target)), u"state") == state;
    });

    const QUrl authorize = SignInSettings::withQuery(m_endpoints.authorize,
        { { u"client_id"_s, request.clientID }, { u"redirect_uri"_s, redirect.toString() },
            { u"response_type"_s, u"code"_s }, { u"scope"_s, u"openid email "_s + request.scope },
            { u"state"_s, state }, { u"code_challenge"_s, challengeOf(verifier) },
            { u"code_challenge_method"_s, u"S256"_s },
            // The code must be usable by the service's own client.
            { u"audience"_s, request.serverClientID }, { u"access_type"_s, u"offline"_s },
            { u"prompt"_s, u"select_account consent"_s } });
    // The order matters: the browser callback is invoked only with a non-empty address, and an
    // unset callback fails the sign-in instead of being called.
    if (authorize.isEmpty() || !m_openBrowser || !m_openBrowser(authorize))
        throw CalendarConnect::Error(Failure::failed);

    // Nothing arrives if the wait runs out, for instance when the person closes the tab, so
    // silence is treated as cancelling.
    const std::optional<QString> target = co_await qCoro(listener.get(), &LoopbackRedirect::received, m_wait);
    if (!target)
        throw CalendarConnect::Error(Failure::cancelled);
    const QList<CallbackItems::Item> items = CallbackItems::split(CallbackItems::queryOf(*target));
    // Checked before the code is looked for, so a declined consent ends as cancelled and not as a
    // missing code.
    const bool refused = std::any_of(
        items.begin(), items.end(), [](const CallbackItems::Item& item) { return item.name == u"error"; });
    if (refused)
        throw CalendarConnect::Error(Failure::cancelled);
    const std::optional<QString> code = CallbackItems::first(items, u"code");
    if (!code || code->isEmpty())
        throw CalendarConnect::Error(Failure::failed);
    // The same redirect address goes into both requests, because OAuth requires the token request
    // to repeat the one used for authorizing.
    const std::optional<QString> serverCode = co_await redeem(*code, verifier, redirect, request.clientID);
    co_return std::optional<QString>(serverCode);
}

QCoro::Task<std::optional<QString>> BrowserGoogleAuthorizer::redeem(
    QString code, QString verifier, QUrl redirect, QString clientID)
{
    // Each variable value is escaped separately: a raw "&" would start a new field and a raw "+"
    // would be read as a space.
    QByteArray body = "grant_type=authorization_code&code=" + formValue(code)
        + "&redirect_uri=" + formValue(redirect.toString()) + "&client_id=" + formValue(clientID)
        + "&code_verifier=" + formValue(verifier);
    if (m_endpoints.clientSecret)
        body += "&client_secret=" + formValue(*m_endpoints.clientSecret);
    QNetworkRequest post(m_endpoints.token);
    post.setHeader(QNetworkRequest::ContentTypeHeader, u"application/x-www-form-urlencoded"_s);
    post.setTransferTimeout(20000);
    std::unique_ptr<QNetworkReply> reply(co_await m_network->post(post, body));
    // Without an HTTP response, as after a timeout, the attribute is invalid and converts to 0,
    // which the range test below rejects like a refusal.
    const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    const QByteArray answer = reply->readAll();
    // Google's tokens in the answer are neither kept nor logged: only the
    // one-time server code leaves this function.
    if (status < 200 || status > 299)
        throw GoogleSignInError(u"The token endpoint refused the code (HTTP %1)."_s.arg(status));
    // Malformed JSON gives an empty object and so an empty code. The caller then receives no value
    // rather than an exception, which CalendarConnect::run turns into a failed attempt.
    const QJsonObject object = QJsonDocument::fromJson(answer).object();
    const QString serverCode = object.value(u"server_code"_s).toString();
    if (serverCode.isEmpty())
        co_return std::nullopt;
    co_return std::optional<QString>(serverCode);
}

} // namespace kirun
