/*
 * Runs the browser sign-ins and turns a provider's answer into a SignInEndpoint. A flow makes a
 * fresh state, builds the provider's address and calls browse(), which registers a wait with
 * SignInRedirects, opens the browser and suspends until the answer comes. Apple and LinkedIn
 * answer through an app link; Google answers through a loopback listener, and redeemGoogleCode()
 * then exchanges its code for a token. Failures leave as exceptions, which also release the
 * coroutine's locals, the listener among them.
 */
#include "KirunKit/signin/SignInFlows.h"

#include "KirunKit/client/APIError.h"
#include "KirunKit/core/InfoKeys.h"
#include "KirunKit/signin/AppleWebSignIn.h"
#include "KirunKit/signin/CallbackItems.h"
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

namespace {

SignInError browserNotOpened()
{
    return SignInError::failed(
        QCoreApplication::translate("Default", "The web browser could not be opened to sign in."));
}

// Whether the query of an answer carries the attempt's state first.
bool stateInQuery(const QString& answer, const QString& state)
{
    return CallbackItems::first(CallbackItems::split(CallbackItems::queryOf(answer)), u"state") == state;
}

} // namespace

// `source` is a SignInRedirects::Source passed as int, since the header only forward-declares that
// class and cannot name its nested enum. An empty `ours` accepts the first answer that comes.
QCoro::Task<QString> SignInFlows::browse(QUrl address, int source, std::function<bool(const QString&)> ours)
{
    // The wait is registered before the browser opens: an answer can come
    // back before the browser call returns.
    QCoro::Task<QString> answer = m_redirects.next(SignInRedirects::Source(source), std::move(ours));
    // The desktop's opener may start and only then find no browser.
    auto handOverFailed = std::make_shared<bool>(false);
    // Bound to this wait, not to whichever is current later: a failure reported late must not end
    // a sign-in begun since. The flag is shared because the callback may outlive this coroutine's
    // frame.
    const std::function<void()> endThisWait = m_redirects.cancellerOfCurrent();
    const auto failed = [handOverFailed, endThisWait] {
        *handOverFailed = true;
        // Ending the wait resumes this coroutine with the cancelled error, so the flag must
        // already be set when the handler below reads it.
        endThisWait();
    };
    if (!address.isValid() || !m_browser.openAndWatch(address, failed)) {
        m_redirects.cancel();
        // The cancelled wait is still awaited so that its task finishes here. Its error is
        // swallowed because the caller should get a failure with a text, not a silent cancel.
        try {
            co_await std::move(answer);
        } catch (const SignInError&) { }
        throw browserNotOpened();
    }
    std::optional<QString> answered;
    try {
        answered = co_await std::move(answer);
    } catch (const SignInError&) {
        // Both cases arrive as cancelled; the flag tells a browser that failed late from a
        // person's cancel, a timeout or a newer sign-in.
        if (*handOverFailed)
            throw browserNotOpened();
        throw;
    }
    co_return *answered;
}

QCoro::Task<SignInEndpoint> SignInFlows::apple()
{
    const QString state = AppleWebSignIn::newState();
    const QString nonce = SignInSettings::newUuidText();
    const auto ours
        = [state](const QString& answer) { return AppleWebSignIn::answerOf(answer).value(u"state"_s) == state; };
    const QString link
        = co_await browse(AppleWebSignIn::authorizationURL(state, nonce), int(SignInRedirects::Source::AppLink), ours);
    co_return SignInEndpoint { AppleWebSignIn::endpoint(link, state) };
}

QCoro::Task<SignInEndpoint> SignInFlows::linkedIn(std::optional<QString> clientId)
{
    // Checked before browse(), so without a client id no browser opens and no running wait is
    // ended.
    if (!clientId || clientId->isEmpty())
        throw SignInError::notConfigured();
    const QString state = SignInSettings::newUuidText();
    const auto ours = [state](const QString& answer) { return stateInQuery(answer, state); };
    const QString link = co_await browse(
        LinkedInAuth::authorizationURL(*clientId, state), int(SignInRedirects::Source::AppLink), ours);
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
    // Connected before browse() opens the page, so the answer has a path to the wait. deliver()
    // drops it unless a loopback wait is current.
    connect(listener.get(), &LoopbackRedirect::received, &m_redirects, &SignInRedirects::deliver);
    const QString redirectURI = listener->redirectURI();
    const QString state = SignInSettings::newUuidText();
    // The challenge goes out with the authorization address; the verifier is held back until the
    // token exchange, which lets the provider tie the code to this attempt.
    const GoogleSignIn::Pkce pkce = GoogleSignIn::newPkce();

    // The listener takes one request and closes, so its answer is the
    // attempt's or none: no other can come after it.
    const QString target = co_await browse(GoogleSignIn::authorizationURL(clientId, redirectURI, state, pkce.challenge),
        int(SignInRedirects::Source::Loopback), {});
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
    // No status means that no HTTP response came, as with a failed connection, and counts as a
    // network error. A 400 has a status and takes the next branch.
    if (!status.isValid())
        throw APIError::network(reply->errorString());
    // A refused exchange (an expired or reused code) carries no token either.
    if (status.toInt() < 200 || status.toInt() > 299)
        throw SignInError::failed(u"Google did not return a token."_s);
    co_return reply->readAll();
}

} // namespace kirun

#include "moc_SignInFlows.cpp"
