#pragma once

#include "KirunKit/api/Account.h"

#include <QHash>
#include <QString>
#include <QUrl>

// Sign in with Apple as Apple's web flow: Apple posts its answer to the
// service's callback page, which hands it back on a "kirun:" link whose
// fragment carries the ID token, the state and, when Apple sent them, the
// person's name and an authorization code, or else an error.
namespace kirun::AppleWebSignIn {

// "web.mac." followed by a new upper-case UUID: 44 characters.
QString newState();

// The service's callback page that Apple posts its answer to.
QString redirectURI();

// The authorization address: "client_id", "redirect_uri", "response_type",
// "response_mode", "scope", "state" and "nonce", in that order.
QUrl authorizationURL(const QString& state, const QString& nonce);

// The answer in a callback link's fragment (its query is never read).
QHash<QString, QString> answerOf(const QString& callbackLink);

// The proof in a callback link for the sign-in that sent `state`. Raises
// SignInError: cancelled for an answer of another attempt or a cancelled
// one, failed for Apple's error or a missing token.
SignIn::Apple endpoint(const QString& callbackLink, const QString& state);

} // namespace kirun::AppleWebSignIn
