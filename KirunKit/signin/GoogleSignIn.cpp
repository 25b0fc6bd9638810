/*
 * Covers the text side of a Google sign-in: the PKCE pair, the authorization address, the
 * redirect's code and the token exchange. The challenge goes out with authorizationURL, while the
 * verifier stays with the caller until tokenRequestBody sends it along with the code. No state is
 * held here, so the caller carries the pair, the state and the redirect address from step to step.
 */
#include "KirunKit/signin/GoogleSignIn.h"

#include "KirunKit/signin/CallbackItems.h"
#include "KirunKit/signin/SignInError.h"
#include "KirunKit/signin/SignInSettings.h"

#include <QCryptographicHash>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRandomGenerator>

#include <array>

using namespace Qt::StringLiterals;

namespace kirun::GoogleSignIn {

namespace {

constexpr auto base64url = QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals;

QByteArray formPart(const QString& text)
{
    // Escapes everything but letters, digits and "-._~". A "+" becomes "%2B", since a form reader
    // would take a bare one for a space.
    return QUrl::toPercentEncoding(text);
}

} // namespace

Pkce newPkce()
{
    // Eight 32-bit numbers are 32 bytes; base64 makes 44 characters of them, the last a "=" that
    // is dropped, which leaves 43.
    std::array<quint32, 8> random {};
    // The system generator is used because the verifier must be unpredictable.
    QRandomGenerator::system()->fillRange(random.data(), random.size());
    const QByteArray bytes(reinterpret_cast<const char*>(random.data()), qsizetype(sizeof(random)));
    const QString verifier = QString::fromLatin1(bytes.toBase64(base64url));
    return { verifier, challengeOf(verifier) };
}

QString challengeOf(const QString& verifier)
{
    // The hash covers the verifier's text, not the random bytes behind it, as the server sees only
    // the text.
    return QString::fromLatin1(
        QCryptographicHash::hash(verifier.toUtf8(), QCryptographicHash::Sha256).toBase64(base64url));
}

QUrl authorizationURL(
    const QString& clientId, const QString& redirectURI, const QString& state, const QString& challenge)
{
    return SignInSettings::withQuery(SignInSettings::googleAuthorizeURL(),
        { { u"response_type"_s, u"code"_s }, { u"client_id"_s, clientId }, { u"redirect_uri"_s, redirectURI },
            { u"scope"_s, u"openid email profile"_s }, { u"state"_s, state }, { u"code_challenge"_s, challenge },
            { u"code_challenge_method"_s, u"S256"_s } });
}

std::optional<QString> code(const QString& requestTarget, const QString& state)
{
    return CallbackItems::codeFor(CallbackItems::queryOf(requestTarget), state);
}

QByteArray tokenRequestBody(const QString& code, const QString& redirectURI, const QString& clientId,
    const QString& verifier, const QString& clientSecret)
{
    // The redirect address must be the same text that authorizationURL sent, or the server refuses
    // the code.
    QByteArray body = "grant_type=authorization_code&code=" + formPart(code) + "&redirect_uri=" + formPart(redirectURI)
        + "&client_id=" + formPart(clientId) + "&code_verifier=" + formPart(verifier);
    if (!clientSecret.isEmpty())
        body += "&client_secret=" + formPart(clientSecret);
    return body;
}

QString idTokenOf(const QByteArray& tokenAnswer)
{
    // Unreadable JSON, or JSON that is no object, gives an empty object here, so it ends in the
    // same failure as a missing token.
    const QJsonValue token = QJsonDocument::fromJson(tokenAnswer).object().value(u"id_token");
    if (!token.isString() || token.toString().isEmpty())
        throw SignInError::failed(u"Google did not return a token."_s);
    return token.toString();
}

} // namespace kirun::GoogleSignIn
