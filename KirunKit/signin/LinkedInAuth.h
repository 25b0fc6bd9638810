#pragma once

#include <QString>
#include <QStringView>
#include <QUrl>

#include <optional>

// LinkedIn's OAuth 2.0 authorization code flow. The service, not the app,
// redeems the code, so no PKCE verifier is made; the state ties the answer
// to the attempt.
namespace kirun::LinkedInAuth {

// The service's callback page, which forwards LinkedIn's answer to the app.
QString redirectURI();
// The app's own URL scheme, on which the answer comes back.
inline constexpr QStringView callbackScheme = u"kirun";

// The authorization address: exactly "response_type", "client_id",
// "redirect_uri", "scope" and "state", in that order.
QUrl authorizationURL(const QString& clientId, const QString& state);

// The code of an answer: only the link's query is read; its first "state"
// must equal `state` and its first "code" must be non-empty.
std::optional<QString> code(const QString& callbackLink, const QString& state);

} // namespace kirun::LinkedInAuth
