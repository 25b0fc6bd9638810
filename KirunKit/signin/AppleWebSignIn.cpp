/*
 * Builds the address that opens an Apple sign-in in the browser and turns the link that comes back
 * into a proof for the app's own sign-in. The caller takes a state from newState, sends it with
 * authorizationURL and must keep it, because endpoint accepts only a link carrying the same text.
 * Nothing is remembered here between the two steps.
 */
#include "KirunKit/signin/AppleWebSignIn.h"

#include "KirunKit/signin/CallbackItems.h"
#include "KirunKit/signin/SignInError.h"
#include "KirunKit/signin/SignInSettings.h"

#include <QCoreApplication>

using namespace Qt::StringLiterals;

namespace kirun::AppleWebSignIn {

QString newState()
{
    return u"web.mac."_s + SignInSettings::newUuidText();
}

QString redirectURI()
{
    return SignInSettings::serviceAddress(u"auth/apple/callback"_s);
}

QUrl authorizationURL(const QString& state, const QString& nonce)
{
    return SignInSettings::withQuery(SignInSettings::appleAuthorizeURL(),
        { { u"client_id"_s, SignInSettings::appleClientID() }, { u"redirect_uri"_s, redirectURI() },
            { u"response_type"_s, u"code id_token"_s }, { u"response_mode"_s, u"form_post"_s },
            { u"scope"_s, u"name email"_s }, { u"state"_s, state }, { u"nonce"_s, nonce } });
}

QHash<QString, QString> answerOf(const QString& callbackLink)
{
    return CallbackItems::lastWins(CallbackItems::split(CallbackItems::fragmentOf(callbackLink)));
}

SignIn::Apple endpoint(const QString& callbackLink, const QString& state)
{
    const QHash<QString, QString> answer = answerOf(callbackLink);
    const auto sentBack = answer.constFind(u"state"_s);
    // The state is compared first, so an error or a token from another attempt ends quietly as a
    // cancellation.
    if (sentBack == answer.cend() || *sentBack != state)
        throw SignInError::cancelled();
    if (const auto error = answer.constFind(u"error"_s); error != answer.cend()) {
        // The match is case-sensitive and anywhere in the text: "user_cancelled" is a
        // cancellation, while "invalid_request" is a failure carrying that text.
        if (error->contains(u"cancel"))
            throw SignInError::cancelled();
        throw SignInError::failed(*error);
    }
    const auto token = answer.constFind(u"id_token"_s);
    if (token == answer.cend())
        throw SignInError::failed(QCoreApplication::translate("Default", "Apple did not return a sign-in token."));

    SignIn::Apple proof { *token };
    // An empty name counts as no name.
    if (const QString name = answer.value(u"name"_s); !name.isEmpty())
        proof.fullName = name;
    if (const auto code = answer.constFind(u"code"_s); code != answer.cend())
        proof.authorizationCode = *code;
    return proof;
}

} // namespace kirun::AppleWebSignIn
