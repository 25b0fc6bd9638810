#pragma once

#include "KirunKit/api/Account.h"

#include <QCoro/QCoroTask>
#include <QObject>
#include <QString>

#include <functional>
#include <optional>

class QNetworkAccessManager;

namespace kirun {

class SignInRedirects;
class WebBrowser;

// The three provider flows, each in the person's own browser. Each yields
// the proof the service accepts at sign-in, or raises SignInError (and, for
// Google's code exchange without a connection, APIError::network). Every
// attempt makes its own state; nothing is kept between attempts.
//
// Used by the welcome screen's sign-in card, the Sign-ins section of the
// settings (LinkedIn) and the guest's sign-up after a call.
class SignInFlows : public QObject
{
    Q_OBJECT
public:
    // The browser, the redirects and the network must outlive the flows.
    SignInFlows(
        WebBrowser& browser, SignInRedirects& redirects, QNetworkAccessManager& network, QObject* parent = nullptr);

    // Apple's web flow; the answer comes back on a "kirun:" link.
    QCoro::Task<SignInEndpoint> apple();
    // Google with PKCE and a loopback redirect; notConfigured without
    // "GIDClientID" (then no browser opens and nothing listens).
    QCoro::Task<SignInEndpoint> google();
    // LinkedIn with the given client id (notConfigured when absent or empty);
    // the answer comes back on a "kirun:" link. The proof carries the very
    // redirect address sent to LinkedIn and no code verifier.
    QCoro::Task<SignInEndpoint> linkedIn(std::optional<QString> clientId);

    SignInRedirects& redirects() const { return m_redirects; }

private:
    // Opens the address and waits for the browser's answer, the one `ours`
    // takes for this attempt's. A browser that turns out not to have opened
    // the page ends the wait with the text that says so.
    QCoro::Task<QString> browse(QUrl address, int source, std::function<bool(const QString&)> ours);
    QCoro::Task<QByteArray> redeemGoogleCode(QByteArray body);

    WebBrowser& m_browser;
    SignInRedirects& m_redirects;
    QNetworkAccessManager& m_network;
};

} // namespace kirun
