#include "KirunKit/client/AuthSession.h"

#include "KirunKit/client/JsonBody.h"
#include "KirunKit/client/Keychain.h"
#include "KirunKit/client/RequestUrl.h"

#include <QCoro/QCoroNetworkReply>
#include <QCoro/QCoroSignal>
#include <QIODevice>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>

#include <algorithm>

namespace kirun {

namespace detail {

// One token renewal that every request refused at about the same time waits
// for. It belongs to the account that started it.
class Renewal : public QObject
{
    Q_OBJECT

public:
    explicit Renewal(quint64 generation)
        : generation(generation)
    { }

    void finish(std::optional<TokenPair> newPair, std::optional<APIError> failure)
    {
        pair = std::move(newPair);
        error = std::move(failure);
        done = true;
        Q_EMIT finished();
    }

    QCoro::Task<TokenPair> result()
    {
        if (!done)
            co_await qCoro(this, &Renewal::finished);
        if (error)
            throw *error;
        // A copy for each waiter: QCoro moves from an lvalue handed to co_return.
        // A renewal finished with neither a pair nor an error throws here.
        co_return TokenPair(pair.value());
    }

    const quint64 generation;
    bool done = false;
    std::optional<TokenPair> pair;
    std::optional<APIError> error;

Q_SIGNALS:
    void finished();
};

} // namespace detail

namespace {

// A request body that can be read once. Qt's HTTP client sends a request
// again by itself when a connection closes before any answer, which for a
// change the service already made would make it twice; a body that cannot be
// rewound makes that attempt fail instead (ContentReSendError).
class SentOnce : public QIODevice
{
public:
    explicit SentOnce(QByteArray data)
        : m_data(std::move(data))
    {
        open(QIODevice::ReadOnly);
    }
    bool isSequential() const override { return true; }
    bool reset() override { return false; }
    qint64 bytesAvailable() const override { return qint64(m_data.size()) - m_read + QIODevice::bytesAvailable(); }

protected:
    qint64 readData(char* data, qint64 maxSize) override
    {
        const qint64 count = std::min(maxSize, qint64(m_data.size()) - m_read);
        std::copy_n(m_data.constData() + m_read, count, data);
        m_read += count;
        return count;
    }
    qint64 writeData(const char* /*data*/, qint64 /*maxSize*/) override { return -1; }

private:
    QByteArray m_data;
    qint64 m_read = 0;
};

struct ReplyDeleter
{
    void operator()(QNetworkReply* reply) const { reply->deleteLater(); }
};

APIRequest<TokenPair> renewalRequest(const QString& refreshToken)
{
    return { .method = "POST",
        .path = QStringLiteral("/auth/refresh"),
        .body = jsonBody({ { QStringLiteral("refresh_token"), refreshToken } }),
        .authorized = false };
}

APIRequest<Empty> signOutRequest(const QString& refreshToken)
{
    return { .method = "POST",
        .path = QStringLiteral("/auth/logout"),
        .body = jsonBody({ { QStringLiteral("refresh_token"), refreshToken } }),
        .authorized = false };
}

APIRequest<Empty> deleteAccountRequest()
{
    return { .method = "DELETE", .path = QStringLiteral("/me"), .authorized = true };
}

// Whether Qt's error means the answer did not arrive whole (no connection, a
// body cut off by a close, a time limit or an abort). The errors Qt derives
// from a complete answer's status (4xx, 5xx; 407 as a proxy error) and a
// redirect it declined to follow leave the answer as it came.
bool cutShort(QNetworkReply::NetworkError error)
{
    switch (error) {
    case QNetworkReply::NoError:
    case QNetworkReply::ProxyAuthenticationRequiredError:
    case QNetworkReply::InsecureRedirectError:
    case QNetworkReply::TooManyRedirectsError:
        return false;
    case QNetworkReply::ProtocolFailure:
        return true;
    default:
        return error < QNetworkReply::ContentAccessDenied;
    }
}

// Whether sending the request twice may do its change twice: a read, a
// replacement (PUT) and a deletion may be repeated at no cost.
bool notRepeatable(const QByteArray& method)
{
    return method == "POST" || method == "PATCH";
}

// Whether the request may have reached the service although no answer came:
// every failure but a connection that was never made.
bool mayHaveArrived(QNetworkReply::NetworkError error)
{
    switch (error) {
    case QNetworkReply::ConnectionRefusedError:
    case QNetworkReply::HostNotFoundError:
    case QNetworkReply::SslHandshakeFailedError:
    case QNetworkReply::TemporaryNetworkFailureError:
    case QNetworkReply::NetworkSessionFailedError:
    case QNetworkReply::BackgroundRequestNotAllowedError:
    case QNetworkReply::ProxyConnectionRefusedError:
    case QNetworkReply::ProxyNotFoundError:
        return false;
    default:
        return true;
    }
}

bool refusesTokens(const APIError& error)
{
    return error.kind() == APIError::Kind::forbidden || (error.kind() == APIError::Kind::http && error.status() == 401);
}

} // namespace

AuthSession::AuthSession(
    const QUrl& baseURL, std::shared_ptr<TokenStore> store, QNetworkAccessManager* network, QObject* parent)
    : QObject(parent)
    , m_baseURL(baseURL)
    , m_store(std::move(store))
    , m_network(network ? network : new QNetworkAccessManager(this))
{ }

AuthSession::~AuthSession() = default;

void AuthSession::onSignedOut(std::function<void()> handler)
{
    m_signedOutHandlers.push_back(std::move(handler));
}

void AuthSession::setCurrentUser(std::optional<User> user)
{
    if (m_currentUser == user)
        return;
    m_currentUser = std::move(user);
    Q_EMIT currentUserChanged();
}

void AuthSession::beginAccount()
{
    ++m_generation;
    // A renewal of the previous account finishes on its own and saves nothing.
    m_renewal.reset();
    setCurrentUser(std::nullopt);
    Q_EMIT accountChanged();
}

QCoro::Task<std::optional<TokenPair>> AuthSession::loadPair()
{
    if (m_pairWithdrawnIn == m_generation)
        co_return std::nullopt;
    try {
        co_return co_await m_store->load();
    } catch (const KeychainError& error) {
        throw APIError::keychainUnavailable(error.message());
    }
}

QCoro::Task<AuthSession::Answer> AuthSession::transfer(
    Exchange exchange, std::optional<QString> token, QPointer<QObject> context)
{
    const std::optional<QUrl> url = requestUrl(m_baseURL, exchange.path, exchange.query);
    if (!url)
        throw APIError::http(0, QStringLiteral("The request address could not be formed."));

    QNetworkRequest request(*url);
    request.setTransferTimeout(int(exchange.timeout * 1000));
    // Qt keeps every header across a redirect: the token must never reach
    // another origin (nor leave https), so no request follows one off it.
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::SameOriginRedirectPolicy);
    if (exchange.body)
        request.setRawHeader("Content-Type", exchange.contentType.toUtf8());
    if (token)
        request.setRawHeader("Authorization", "Bearer " + token->toUtf8());

    std::unique_ptr<QNetworkReply, ReplyDeleter> reply;
    if (!exchange.body) {
        reply.reset(m_network->sendCustomRequest(request, exchange.method));
    } else if (!notRepeatable(exchange.method)) {
        reply.reset(m_network->sendCustomRequest(request, exchange.method, *exchange.body));
    } else {
        // Unbuffered, with its length given: the body goes out once.
        request.setAttribute(QNetworkRequest::DoNotBufferUploadDataAttribute, true);
        request.setHeader(QNetworkRequest::ContentLengthHeader, exchange.body->size());
        auto* body = new SentOnce(*exchange.body);
        reply.reset(m_network->sendCustomRequest(request, exchange.method, body));
        body->setParent(reply.get());
    }

    // The caller that gave a context is gone: abort and report "cancelled".
    auto abandoned = std::make_shared<bool>(false);
    if (context) {
        QObject::connect(context.data(), &QObject::destroyed, reply.get(), [abandoned, raw = reply.get()] {
            *abandoned = true;
            raw->abort();
        });
    }
    if (!reply->isFinished())
        co_await qCoro(reply.get()).waitForFinished();

    if (*abandoned)
        throw APIError::cancelled();
    // A status alone is no answer: the body must have arrived whole. 4xx and
    // 5xx are errors to Qt too, so the kind of error tells the two apart. A
    // change whose answer was lost may have been made: only what may be
    // repeated is simply "no connection".
    const QVariant status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
    if (!status.isValid() || cutShort(reply->error())) {
        const QString detail = reply->error() == QNetworkReply::OperationCanceledError
            ? QStringLiteral("The request timed out.")
            : reply->errorString();
        if (notRepeatable(exchange.method) && (status.isValid() || mayHaveArrived(reply->error())))
            throw APIError::answerLost(detail);
        throw APIError::network(detail);
    }
    if (status.toInt() < 500)
        noteServiceReached();
    co_return Answer { status.toInt(), reply->readAll() };
}

QCoro::Task<std::optional<User>> AuthSession::restore()
{
    // The person started the app or pressed "Try again": a keyring they
    // declined to unlock may ask them again.
    keychainAskAgain();
    const std::optional<TokenPair> pair = co_await loadPair();
    if (!pair)
        co_return std::nullopt;
    std::optional<User> user;
    try {
        user = co_await send(Endpoints::me());
    } catch (const APIError& error) {
        if (error.kind() != APIError::Kind::signedOut)
            throw;
    }
    co_return user;
}

QCoro::Task<SignInResponse> AuthSession::signIn(SignInEndpoint endpoint, std::optional<QString> invitedVia)
{
    SignInResponse response = co_await perform(Endpoints::signIn(endpoint, invitedVia), std::nullopt);
    co_await adopt(response);
    co_return response;
}

QCoro::Task<> AuthSession::adopt(SignInResponse response)
{
    // Signing in is the person's own act: the keyring may ask to be unlocked.
    keychainAskAgain();
    beginAccount();
    const quint64 generation = m_generation;
    try {
        co_await m_store->save(response.tokens);
    } catch (const KeychainError& error) {
        // Without stored tokens the account would vanish at the next request.
        throw APIError::keychainUnavailable(error.message());
    }
    if (generation == m_generation)
        setCurrentUser(response.user);
}

QCoro::Task<std::optional<QString>> AuthSession::accessToken()
{
    try {
        const std::optional<TokenPair> pair = co_await loadPair();
        co_return pair ? std::optional<QString>(pair->accessToken) : std::nullopt;
    } catch (const APIError&) {
        co_return std::nullopt;
    }
}

QCoro::Task<TokenPair> AuthSession::refresh(TokenPair refused)
{
    co_return co_await refreshFor(std::move(refused), m_generation);
}

QCoro::Task<TokenPair> AuthSession::refreshFor(TokenPair refused, quint64 generation)
{
    const std::optional<TokenPair> stored = co_await loadPair();
    if (generation != m_generation)
        throw APIError::signedOut();
    std::optional<TokenPair> pair;
    if (stored && stored->accessToken != refused.accessToken) {
        // Another renewal already replaced the refused pair.
        pair = stored;
    } else {
        std::shared_ptr<detail::Renewal> renewal = m_renewal;
        if (!renewal) {
            renewal = std::make_shared<detail::Renewal>(generation);
            m_renewal = renewal;
            runRenewal(renewal, refused.refreshToken);
        }
        pair = co_await renewal->result();
    }
    // Never resend under an account that has ended meanwhile.
    if (generation != m_generation)
        throw APIError::signedOut();
    co_return *pair;
}

QCoro::Task<> AuthSession::runRenewal(std::shared_ptr<detail::Renewal> renewal, QString refreshToken)
{
    QPointer<AuthSession> self(this);
    const auto stillCurrent = [&] { return self && renewal->generation == self->m_generation; };
    const auto endRenewal = [&] {
        if (self && self->m_renewal == renewal)
            self->m_renewal.reset();
    };

    std::optional<TokenPair> pair;
    std::optional<APIError> failure;
    try {
        pair = co_await perform(renewalRequest(refreshToken), std::nullopt);
    } catch (const APIError& error) {
        failure = error;
    }

    if (failure && refusesTokens(*failure)) {
        if (stillCurrent()) {
            // The service ended the account: forget it and tell the app.
            beginAccount();
            try {
                co_await m_store->clear();
            } catch (const KeychainError&) {
                // Nothing more to do: the tokens are refused anyway.
            }
            if (self) {
                for (const auto& handler : m_signedOutHandlers)
                    handler();
                Q_EMIT signedOut();
            }
        }
        endRenewal();
        renewal->finish(std::nullopt, APIError::signedOut());
        co_return;
    }
    if (failure) {
        endRenewal();
        renewal->finish(std::nullopt, failure);
        co_return;
    }
    if (!stillCurrent()) {
        // Signed out or another account signed in meanwhile: keep nothing.
        endRenewal();
        renewal->finish(std::nullopt, APIError::signedOut());
        co_return;
    }
    try {
        co_await m_store->save(*pair);
    } catch (const KeychainError& error) {
        failure = APIError::keychainUnavailable(error.message());
    }
    endRenewal();
    if (!failure && !stillCurrent())
        failure = APIError::signedOut();
    renewal->finish(failure ? std::nullopt : pair, failure);
}

QCoro::Task<> AuthSession::forgetAccount()
{
    beginAccount();
    try {
        co_await m_store->clear();
    } catch (const KeychainError&) {
        // The account is over for this session either way.
    }
}

QCoro::Task<> AuthSession::signOut()
{
    // The account ends first and its pair is out of every request's reach from
    // here on: a request started while the service is told must not bring the
    // account back with the old token.
    beginAccount();
    const quint64 generation = m_generation;
    m_pairWithdrawnIn = generation;
    std::optional<TokenPair> pair;
    try {
        pair = co_await m_store->load();
    } catch (const KeychainError&) { }
    // A sign-in meanwhile has stored its own pair: leave it.
    if (generation == m_generation) {
        try {
            co_await m_store->clear();
        } catch (const KeychainError&) { }
    }
    if (pair) {
        try {
            co_await perform(signOutRequest(pair->refreshToken), std::nullopt);
        } catch (const APIError&) {
            // Signing out locally never depends on the service.
        }
    }
}

QCoro::Task<> AuthSession::deleteAccount()
{
    co_await send(deleteAccountRequest());
    co_await forgetAccount();
}

} // namespace kirun

#include "AuthSession.moc"
#include "moc_AuthSession.cpp"
