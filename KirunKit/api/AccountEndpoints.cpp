/*
 * Builds the requests for signing in, for reading and changing the signed-in account, and for
 * linking a LinkedIn identity to it. A sign-in chooses its path and body keys by the proof type
 * held in the variant, and all four cases end in one helper that asks for no token. The other
 * builders ask for one, except the one for the provider settings. Nothing is sent here; each
 * function only returns the description of a request.
 */
#include "KirunKit/api/AccountEndpoints.h"

#include "KirunKit/api/Requests.h"
#include "KirunKit/client/ApiCoding.h"

using namespace Qt::StringLiterals;

namespace kirun::Endpoints {

namespace {

APIRequest<SignInResponse> signInPost(const QString& path, QByteArray body)
{
    // Goes without a token, since the answer to a sign-in is what brings the tokens.
    return request<SignInResponse>("POST", path, false, std::move(body));
}

} // namespace

APIRequest<SignInResponse> signIn(const SignInEndpoint& endpoint, const std::optional<QString>& invitedVia)
{
    // One overload per proof type: a new alternative in the variant does not compile until it gets
    // its own here.
    struct Build
    {
        const std::optional<QString>& invitedVia;

        APIRequest<SignInResponse> operator()(const SignIn::Apple& p) const
        {
            return signInPost(u"/auth/apple"_s,
                jsonBody({ { u"identity_token"_s, p.identityToken }, { u"full_name"_s, p.fullName },
                    { u"authorization_code"_s, p.authorizationCode }, { u"invited_via"_s, invitedVia } }));
        }
        APIRequest<SignInResponse> operator()(const SignIn::Google& p) const
        {
            return signInPost(
                u"/auth/google"_s, jsonBody({ { u"id_token"_s, p.idToken }, { u"invited_via"_s, invitedVia } }));
        }
        APIRequest<SignInResponse> operator()(const SignIn::LinkedIn& p) const
        {
            return signInPost(u"/auth/linkedin"_s,
                jsonBody({ { u"code"_s, p.code }, { u"redirect_uri"_s, p.redirectURI },
                    { u"code_verifier"_s, p.codeVerifier }, { u"invited_via"_s, invitedVia } }));
        }
        // The testers' sign-in never carries an invitation.
        APIRequest<SignInResponse> operator()(const SignIn::Dev& p) const
        {
            return signInPost(u"/dev/login"_s, jsonBody({ { u"code"_s, p.code }, { u"name"_s, p.name } }));
        }
    };
    return std::visit(Build { invitedVia }, endpoint.proof);
}

APIRequest<SignInConfig> providers()
{
    return get<SignInConfig>(u"/auth/providers"_s, false);
}

APIRequest<User> me()
{
    return authorizedGet<User>(u"/me"_s);
}

APIRequest<User> updateProfile(const ProfilePatch& patch)
{
    return request<User>("PATCH", u"/me"_s, true, apiEncoder.encode(patch));
}

APIRequest<Identities> identities()
{
    return authorizedGet<Identities>(u"/me/identities"_s);
}

APIRequest<LinkedInLinkResponse> linkLinkedIn(
    const QString& code, const QString& redirectURI, const std::optional<QString>& codeVerifier)
{
    // The same keys as the LinkedIn sign-in, but sent with a token and without an invitation, so
    // the answer holds a user and no new tokens.
    return request<LinkedInLinkResponse>("POST", u"/me/linkedin"_s, true,
        jsonBody({ { u"code"_s, code }, { u"redirect_uri"_s, redirectURI }, { u"code_verifier"_s, codeVerifier } }));
}

} // namespace kirun::Endpoints
