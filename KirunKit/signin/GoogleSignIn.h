#pragma once

#include <QByteArray>
#include <QString>
#include <QUrl>

#include <optional>

// Google sign-in as OpenID Connect's authorization code flow for a desktop
// app: the person's browser, a loopback redirect only this machine can
// receive, and PKCE (S256), because here the app redeems the code itself.
namespace kirun::GoogleSignIn {

// A PKCE pair: a fresh random verifier (43 characters of base64url) and its
// S256 challenge.
struct Pkce
{
    QString verifier;
    QString challenge;
};
Pkce newPkce();
// base64url(SHA-256(verifier)) without padding.
QString challengeOf(const QString& verifier);

// The authorization address: "response_type", "client_id", "redirect_uri",
// "scope", "state", "code_challenge" and "code_challenge_method", in order.
QUrl authorizationURL(
    const QString& clientId, const QString& redirectURI, const QString& state, const QString& challenge);

// The code in the loopback request's target ("/?state=…&code=…"): its first
// "state" must equal `state` and its first "code" must be non-empty.
std::optional<QString> code(const QString& requestTarget, const QString& state);

// The token request's form body: "grant_type", "code", "redirect_uri",
// "client_id", "code_verifier", and "client_secret" only when there is one.
QByteArray tokenRequestBody(const QString& code, const QString& redirectURI, const QString& clientId,
    const QString& verifier, const QString& clientSecret);

// The "id_token" of the token answer. Raises SignInError::failed when there is
// none; the answer's other tokens are never kept.
QString idTokenOf(const QByteArray& tokenAnswer);

} // namespace kirun::GoogleSignIn
