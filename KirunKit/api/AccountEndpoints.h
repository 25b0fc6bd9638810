#pragma once

#include "KirunKit/api/Account.h"
#include "KirunKit/client/APIRequest.h"

#include <QString>

#include <optional>

namespace kirun::Endpoints {

// POST "/auth/apple", "/auth/google", "/auth/linkedin" or "/dev/login" with the
// proof; "invited_via" for every provider but the testers' sign-in. No token.
APIRequest<SignInResponse> signIn(const SignInEndpoint& endpoint, const std::optional<QString>& invitedVia = {});
// GET "/auth/providers", no token.
APIRequest<SignInConfig> providers();
// GET "/me".
APIRequest<User> me();
// PATCH "/me" with the fields the patch sets (an empty patch is "{}").
APIRequest<User> updateProfile(const ProfilePatch& patch);
// GET "/me/identities".
APIRequest<Identities> identities();
// POST "/me/linkedin": links the LinkedIn identity of an authorization code.
APIRequest<LinkedInLinkResponse> linkLinkedIn(
    const QString& code, const QString& redirectURI, const std::optional<QString>& codeVerifier = {});

} // namespace kirun::Endpoints
