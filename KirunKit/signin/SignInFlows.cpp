#include "KirunKit/signin/SignInFlows.h"

#include "KirunKit/client/APIError.h"
#include "KirunKit/core/InfoKeys.h"
#include "KirunKit/signin/AppleWebSignIn.h"
#include "KirunKit/signin/GoogleSignIn.h"
#include "KirunKit/signin/LinkedInAuth.h"
#include "KirunKit/signin/LoopbackRedirect.h"
#include "KirunKit/signin/SignInError.h"
#include "KirunKit/signin/SignInRedirects.h"
#include "KirunKit/signin/SignInSettings.h"
#include "KirunKit/signin/WebBrowser.h"

#include <QCoreApplication>
#include <QCoro/QCoroNetworkReply>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>

#include <memory>

using namespace Qt::StringLiterals;

namespace kirun {

SignInFlows::SignInFlows(
    WebBrowser& browser, SignInRedirects& redirects, QNetworkAccessManager& network, QObject* parent)
    : QObject(parent)
    , m_browser(browser)
    , m_redirects(redirects)
    , m_network(network)
{ }

QCoro::Task<QString> SignInFlows::browse(QUrl address, int source)
{
    // The wait is registered before the browser opens: an answer can come
    // back before the browser call returns.
    QCoro::Task<QString> answer = m_redirects.next(SignInRedirects::Source(source));
    if (!address.isValid() || !m_browser.open(address)) {
        m_redirects.cancel();
        try {
            co_await std::move(answer);
        } catch (const SignInError&) { }
        throw SignInError::failed(
            QCoreApplication::translate("Default", "The web browser could not be opened to sign in."));
    }
    co_return co_await std::move(answer);
}

QCoro::Task<SignInEndpoint> SignInFlows::apple()
{
    const QString state = AppleWebSignIn::newState();
    const QString nonce = SignInSettings::newUuidText();
    const QString link
        = co_await browse(AppleWebSignIn::authorizationURL(state, nonce), int(SignInRedirects::Source::AppLink));
    co_return SignInEndpoint { AppleWebSignIn::endpoint(link, state) };
}

QCoro::Task<SignInEndpoint> SignInFlows::linkedIn(std::optional<QString> clientId)
{
    if (!clientId || clientId->isEmpty())
        throw SignInError::notConfigured();
    const QString state = SignInSettings::newUuidText();
    const QString link
        = co_await browse(LinkedInAuth::authorizationURL(*clientId, state), int(SignInRedirects::Source::AppLink));
    const std::optional<QString> code = LinkedInAuth::code(link, state);
    if (!code)
        throw SignInError::cancelled();
    co_return SignInEndpoint { SignIn::LinkedIn { *code, LinkedInAuth::redirectURI(), std::nullopt } };
}

QCoro::Task<SignInEndpoint> SignInFlows::google()
{
    const QString clientId = infoString(InfoKey::googleClientID);
    if (clientId.isEmpty())
        throw SignInError::notConfigured();

    // The listener lives exactly as long as this attempt: however it ends,
    // the port is closed.
    auto listener = std::make_unique<LoopbackRedirect>();
    if (!listener->listen())
        throw SignInError::failed(
            QCoreApplication::translate("Default", "The sign-in could not receive Google's answer."));
    connect(listener.get(), &LoopbackRedirect::received, &m_redirects, &SignInRedirects::deliver);
    const QString redirectURI = listener->redirectURI();
    const QString state = SignInSettings::newUuidText();
    const GoogleSignIn::Pkce pkce = GoogleSignIn::newPkce();

    const QString target = co_await browse(GoogleSignIn::authorizationURL(clientId, redirectURI, state, pkce.challenge),
        int(SignInRedirects::Source::Loopback));
    listener.reset();
    const std::optional<QString> code = GoogleSignIn::code(target, state);
    if (!code)
        throw SignInError::cancelled();

    const QByteArray answer = co_await redeemGoogleCode(GoogleSignIn::tokenRequestBody(
        *code, redirectURI, clientId, pkce.verifier, SignInSettings::googleClientSecret()));
    co_return SignInEndpoint { SignIn::Google { GoogleSignIn::idTokenOf(answer) } };
}

QCoro::Task<QByteArray> SignInFlows::redeemGoogleCode(QByteArray body)
{
    QNetworkRequest request(SignInSettings::googleTokenURL());
    request.setHeader(QNetworkRequest::ContentTypeHeader, u"application/x-www-form-urlencoded"_s);
    request.setRawHeader("Accept", "application/json");
    request.setTransferTimeout(20'000);
    std::unique_ptr<QNetworkReply> reply(m_network.post(request, body));
    if (!reply->isFinished())
        co_await qCoro(reply.get()).waitForFinished();
    const QVariant status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
    if (!status.isValid())
        throw APIError::network(reply->errorString());
    // A refused exchange (an expired or reused code) carries no token either.
    if (status.toInt() < 200 || status.toInt() > 299)
        throw SignInError::failed(u"Google did not return a token."_s);
    co_return reply->readAll();
}

} // namespace kirun
