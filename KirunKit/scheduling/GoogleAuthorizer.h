#pragma once

#include <QCoro/QCoroTask>
#include <QString>
#include <QUrl>

#include <chrono>
#include <exception>
#include <functional>
#include <optional>

class QNetworkAccessManager;

namespace kirun {

// The Google-account step that yields a one-time server authorisation code
// for the service's OAuth client. The app never keeps Google's tokens.
class GoogleAuthorizer
{
public:
    struct Request
    {
        QString clientID; // the app's own Google client
        QString serverClientID; // the service's client: the code is issued for it
        QString scope; // the one extra scope the service asked for
    };

    virtual ~GoogleAuthorizer() = default;
    // Whether the sign-in can be shown at all (a browser to open).
    virtual bool canPresent() const = 0;
    // Runs the sign-in; the server code, or none when Google gave none.
    // Raises CalendarConnect::Failure::cancelled when the person declined or
    // gave up, and GoogleSignInError when the exchange failed.
    virtual QCoro::Task<std::optional<QString>> signIn(Request request) = 0;
    // Ends the app's Google sign-in; the next run asks for the account again.
    virtual void signOut() = 0;
};

// The exchange with Google failed (refused code, unreadable answer, no answer).
class GoogleSignInError : public std::exception
{
public:
    explicit GoogleSignInError(QString reason);
    const QString& reason() const { return m_reason; }
    const char* what() const noexcept override { return "Google sign-in failed"; }

private:
    QString m_reason;
};

// Google's endpoints and, where Google asks a desktop client for one, its
// client secret: the sign-in settings ("KIRUNGoogleAuthorizeURL",
// "KIRUNGoogleTokenURL", "GIDClientSecret") with Google's addresses as defaults.
struct GoogleEndpoints
{
    QUrl authorize;
    QUrl token;
    std::optional<QString> clientSecret;

    static GoogleEndpoints fromSettings();
};

// The sign-in in the system browser: an authorisation-code request with
// PKCE (S256) and a random `state`, redirected to a one-shot listener on
// 127.0.0.1 at a random port. A redirect with another `state` is ignored; a
// refusal, or no redirect within the wait, is a cancellation. The code is
// redeemed at the token endpoint, whose answer carries the server code.
class BrowserGoogleAuthorizer : public GoogleAuthorizer
{
public:
    // `openBrowser` shows the address; false when no browser could be opened.
    BrowserGoogleAuthorizer(GoogleEndpoints endpoints, std::function<bool(const QUrl&)> openBrowser,
        QNetworkAccessManager* network = nullptr, std::chrono::milliseconds wait = std::chrono::minutes(5));
    ~BrowserGoogleAuthorizer() override;

    bool canPresent() const override { return bool(m_openBrowser); }
    QCoro::Task<std::optional<QString>> signIn(Request request) override;
    void signOut() override { }

private:
    QCoro::Task<std::optional<QString>> redeem(QString code, QString verifier, QUrl redirect, QString clientID);

    GoogleEndpoints m_endpoints;
    std::function<bool(const QUrl&)> m_openBrowser;
    QNetworkAccessManager* m_network;
    std::unique_ptr<QNetworkAccessManager> m_ownNetwork;
    std::chrono::milliseconds m_wait;
};

} // namespace kirun
