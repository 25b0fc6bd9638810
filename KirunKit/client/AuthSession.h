#pragma once

#include "KirunKit/api/Account.h"
#include "KirunKit/api/AccountEndpoints.h"
#include "KirunKit/client/APIError.h"
#include "KirunKit/client/APIRequest.h"
#include "KirunKit/client/ApiCoding.h"
#include "KirunKit/client/TokenStore.h"

#include <QCoro/QCoroTask>
#include <QObject>
#include <QPointer>
#include <QUrl>

#include <functional>
#include <memory>
#include <optional>
#include <type_traits>
#include <vector>

class QNetworkAccessManager;

namespace kirun {

namespace detail {
class Renewal;
} // namespace detail

// The one sender of every service request and the keeper of the signed-in
// state (the token pair in the store and the current account). Lives on the
// main thread; any number of requests may be in flight at once, and requests
// refused with 401 at about the same time share one token renewal.
//
// Every operation raises APIError. Requests are tied to the account they
// started under: a renewal that ends after a sign-out or another sign-in saves
// nothing, and a refused request is never resent with another account's token.
class AuthSession : public QObject
{
    Q_OBJECT

public:
    // `network` may be null: the session then makes its own.
    AuthSession(const QUrl& baseURL, std::shared_ptr<TokenStore> store, QNetworkAccessManager* network = nullptr,
        QObject* parent = nullptr);
    ~AuthSession() override;

    const QUrl& baseURL() const { return m_baseURL; }
    TokenStore& store() const { return *m_store; }
    QNetworkAccessManager& network() const { return *m_network; }

    // The signed-in account as the service last returned it.
    const std::optional<User>& currentUser() const { return m_currentUser; }

    // Called, in registration order, when the service refuses to renew the
    // tokens (the app is then signed out). Never on signOut()/deleteAccount().
    void onSignedOut(std::function<void()> handler);

    // The stored pair's account: nothing without tokens, nothing when the
    // service refuses them; other failures are raised and the pair is kept.
    QCoro::Task<std::optional<User>> restore();
    // Signs in, saves the pair and makes the account current. A keychain that
    // cannot keep the pair fails the sign-in (keychainUnavailable).
    QCoro::Task<SignInResponse> signIn(SignInEndpoint endpoint, std::optional<QString> invitedVia = {});
    // What signIn does after its request, for callers that sent the sign-in
    // request themselves: starts a new account with this answer.
    QCoro::Task<> adopt(SignInResponse response);

    // Sends a request: with the stored access token when it is authorized (one
    // renewal and one resend after a 401), without any token otherwise.
    // When `context` is destroyed before the answer, the transfer is aborted
    // and the call raises `cancelled`: return at once without touching the
    // destroyed object.
    template<typename T> QCoro::Task<T> send(APIRequest<T> request, QPointer<QObject> context = {});
    // One exchange with exactly this token (none: no Authorization header).
    template<typename T>
    QCoro::Task<T> perform(APIRequest<T> request, std::optional<QString> token, QPointer<QObject> context = {});

    // The stored access token; nothing when none is stored or the keychain
    // cannot be read.
    QCoro::Task<std::optional<QString>> accessToken();
    // Deletes the account on the service, then forgets the tokens and the user.
    QCoro::Task<> deleteAccount();
    // Ends the account at once (no request sends its token from then on),
    // forgets the tokens and the user, then tells the service (when a pair was
    // stored) and ignores its answer. Never raises.
    QCoro::Task<> signOut();

    // A User answer becomes the current account; any value is handed back.
    template<typename T> T keepUser(T value);

    // A pair to resend with after `refused` was answered 401: the stored one
    // when another renewal already replaced it, else the shared renewal's.
    QCoro::Task<TokenPair> refresh(TokenPair refused);

    // Changes whenever an account begins or ends (sign-in, sign-out,
    // deletion, refused renewal); the current user is cleared first.
    quint64 accountGeneration() const { return m_generation; }

    // The service answered (a request got an answer below 500, or the live
    // line was greeted): work that failed while it was away may go again.
    void noteServiceReached() { Q_EMIT serviceReached(); }

Q_SIGNALS:
    void currentUserChanged();
    // See noteServiceReached().
    void serviceReached();
    // An account began or ended; see accountGeneration().
    void accountChanged();
    // The service refused the tokens; the store is already cleared.
    void signedOut();

private:
    struct Answer
    {
        int status = 0;
        QByteArray body;
    };
    struct Exchange
    {
        QByteArray method;
        QString path;
        std::optional<QByteArray> body;
        QList<QueryItem> query;
        QString contentType;
        double timeout = 20;
    };
    template<typename T> static Exchange exchangeOf(const APIRequest<T>& request)
    {
        return { request.method, request.path, request.body, request.query, request.contentType, request.timeout };
    }
    template<typename T> static T read(const Answer& answer);

    QCoro::Task<Answer> transfer(Exchange exchange, std::optional<QString> token, QPointer<QObject> context);
    QCoro::Task<std::optional<TokenPair>> loadPair();
    QCoro::Task<TokenPair> refreshFor(TokenPair refused, quint64 generation);
    QCoro::Task<> runRenewal(std::shared_ptr<detail::Renewal> renewal, QString refreshToken);
    void setCurrentUser(std::optional<User> user);
    void beginAccount();
    QCoro::Task<> forgetAccount();

    QUrl m_baseURL;
    std::shared_ptr<TokenStore> m_store;
    QNetworkAccessManager* m_network;
    std::shared_ptr<detail::Renewal> m_renewal; // the renewal in progress
    std::optional<User> m_currentUser;
    std::vector<std::function<void()>> m_signedOutHandlers;
    quint64 m_generation = 0;
    // The account whose pair sign-out has taken out of reach.
    std::optional<quint64> m_pairWithdrawnIn;
};

template<typename T> T AuthSession::read(const Answer& answer)
{
    if (answer.status < 200 || answer.status > 299)
        throw APIError::fromResponse(answer.status, answer.body);
    if constexpr (std::is_same_v<T, Empty>) {
        return Empty {};
    } else if constexpr (std::is_same_v<T, RawBytes>) {
        return RawBytes { answer.body };
    } else {
        try {
            return apiDecoder.decode<T>(answer.body);
        } catch (const DecodingError& error) {
            throw APIError::unreadable(answer.status, QStringLiteral("Unexpected response: ") + error.description());
        }
    }
}

template<typename T>
QCoro::Task<T> AuthSession::perform(APIRequest<T> request, std::optional<QString> token, QPointer<QObject> context)
{
    const Answer answer = co_await transfer(exchangeOf(request), std::move(token), std::move(context));
    co_return read<T>(answer);
}

template<typename T> T AuthSession::keepUser(T value)
{
    if constexpr (std::is_same_v<T, User>)
        setCurrentUser(value);
    return value;
}

template<typename T> QCoro::Task<T> AuthSession::send(APIRequest<T> request, QPointer<QObject> context)
{
    if (!request.authorized)
        co_return co_await perform(std::move(request), std::nullopt, std::move(context));

    // A caller that gave a context and lost it while this waited (for the
    // keychain, for a renewal) has gone: nothing more is sent for it.
    const bool tied = !context.isNull();
    const quint64 generation = m_generation;
    const std::optional<TokenPair> pair = co_await loadPair();
    if (tied && !context)
        throw APIError::cancelled();
    // No pair, or the account ended while the pair was read: not sent.
    if (!pair || generation != m_generation)
        throw APIError::signedOut();

    // No co_await inside a handler: note the 401 and renew below.
    std::optional<T> value;
    try {
        value.emplace(co_await perform(request, pair->accessToken, context));
    } catch (const APIError& error) {
        if (error.kind() != APIError::Kind::http || error.status() != 401)
            throw;
    }
    if (!value) {
        const TokenPair renewed = co_await refreshFor(*pair, generation);
        if (tied && !context)
            throw APIError::cancelled();
        value.emplace(co_await perform(request, renewed.accessToken, context));
    }
    // An account answer of a request that outlived its account is not kept.
    if (generation == m_generation)
        co_return keepUser(std::move(*value));
    co_return std::move(*value);
}

} // namespace kirun
