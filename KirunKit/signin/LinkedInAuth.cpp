/*
 * Builds the address that opens a LinkedIn sign-in and reads the code from the link that answers
 * it, given the same state both times.
 */
#include "KirunKit/signin/LinkedInAuth.h"

#include "KirunKit/signin/CallbackItems.h"
#include "KirunKit/signin/SignInSettings.h"

using namespace Qt::StringLiterals;

namespace kirun::LinkedInAuth {

QString redirectURI()
{
    return SignInSettings::serviceAddress(u"auth/linkedin/callback"_s);
}

QUrl authorizationURL(const QString& clientId, const QString& state)
{
    return SignInSettings::withQuery(SignInSettings::linkedInAuthorizeURL(),
        { { u"response_type"_s, u"code"_s }, { u"client_id"_s, clientId }, { u"redirect_uri"_s, redirectURI() },
            { u"scope"_s, u"openid profile email"_s }, { u"state"_s, state } });
}

std::optional<QString> code(const QString& callbackLink, const QString& state)
{
    // A link that is malformed anywhere is refused whole. The parsed address is then dropped, and
    // the query is cut from the original text, so its escapes reach the splitter untouched.
    if (!QUrl(callbackLink, QUrl::StrictMode).isValid())
        return std::nullopt;
    return CallbackItems::codeFor(CallbackItems::queryOf(callbackLink), state);
}

} // namespace kirun::LinkedInAuth
