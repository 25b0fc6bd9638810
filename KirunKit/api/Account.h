#pragma once

#include "KirunKit/api/UuidCoding.h"
#include "KirunKit/client/ApiCoding.h"
#include "KirunKit/client/TokenPair.h"

#include <QDateTime>
#include <QList>
#include <QString>
#include <QUuid>

#include <boost/describe/class.hpp>

#include <optional>
#include <variant>

namespace kirun {

// The proof of identity of one sign-in.
namespace SignIn {
struct Apple
{
    QString identityToken;
    std::optional<QString> fullName {};
    std::optional<QString> authorizationCode {};
    friend bool operator==(const Apple&, const Apple&) = default;
};
struct Google
{
    QString idToken;
    friend bool operator==(const Google&, const Google&) = default;
};
struct LinkedIn
{
    QString code;
    QString redirectURI;
    std::optional<QString> codeVerifier {};
    friend bool operator==(const LinkedIn&, const LinkedIn&) = default;
};
// The testers' sign-in: the service judges the code; the app holds none.
struct Dev
{
    QString code;
    QString name;
    friend bool operator==(const Dev&, const Dev&) = default;
};
} // namespace SignIn

struct SignInEndpoint
{
    std::variant<SignIn::Apple, SignIn::Google, SignIn::LinkedIn, SignIn::Dev> proof;

    // "apple", "google", "linkedin" or "dev": the device's last sign-in method.
    QString provider() const;

    friend bool operator==(const SignInEndpoint&, const SignInEndpoint&) = default;
};

// The signed-in account as the service returns it.
struct User
{
    QUuid id;
    QString name;
    std::optional<QString> email {};
    std::optional<QString> photoUrl {};
    std::optional<QString> speakingLang {};
    QString uiLang;
    std::optional<QString> gender {}; // "f" or "m"
    std::optional<QString> voice {};
    std::optional<QString> jobTitle {};
    bool onboarded = false;
    bool linkedinLinked = false; // decoded as false when absent or null
    bool keepTranscripts = true; // decoded as true when absent or null
    std::optional<QString> timeZone {};
    std::optional<QString> nick {};

    static auto apiDefaults()
    {
        return std::tuple { fallback(&User::linkedinLinked, false), fallback(&User::keepTranscripts, true) };
    }

    friend bool operator==(const User&, const User&) = default;
};
BOOST_DESCRIBE_STRUCT(User, (),
    (id, name, email, photoUrl, speakingLang, uiLang, gender, voice, jobTitle, onboarded, linkedinLinked,
        keepTranscripts, timeZone, nick))

// The answer of every sign-in.
struct SignInResponse
{
    TokenPair tokens;
    User user;
    bool created = false; // the sign-in made a new account

    friend bool operator==(const SignInResponse&, const SignInResponse&) = default;
};
BOOST_DESCRIBE_STRUCT(SignInResponse, (), (tokens, user, created))

// The sign-in settings the service serves.
struct SignInConfig
{
    std::optional<QString> linkedinClientId {};
    std::optional<QString> googleIosClientId {};

    friend bool operator==(const SignInConfig&, const SignInConfig&) = default;
};
BOOST_DESCRIBE_STRUCT(SignInConfig, (), (linkedinClientId, googleIosClientId))

// One sign-in identity linked to the account.
struct Identity
{
    QString provider; // "apple", "google", "linkedin", or another the service names
    std::optional<QString> email {};
    std::optional<QDateTime> linkedAt {};

    // The provider followed directly by the e-mail, or the provider alone.
    QString id() const { return email ? provider + *email : provider; }

    friend bool operator==(const Identity&, const Identity&) = default;
};
BOOST_DESCRIBE_STRUCT(Identity, (), (provider, email, linkedAt))

struct Identities
{
    QList<Identity> identities; // in the service's order

    friend bool operator==(const Identities&, const Identities&) = default;
};
BOOST_DESCRIBE_STRUCT(Identities, (), (identities))

// A profile change: only the fields that are set are sent.
struct ProfilePatch
{
    std::optional<QString> name {};
    std::optional<QString> speakingLang {};
    std::optional<QString> uiLang {};
    std::optional<QString> gender {};
    std::optional<QString> voice {};
    std::optional<QString> jobTitle {};
    std::optional<bool> keepTranscripts {};
    std::optional<QString> timeZone {};

    friend bool operator==(const ProfilePatch&, const ProfilePatch&) = default;
};
BOOST_DESCRIBE_STRUCT(
    ProfilePatch, (), (name, speakingLang, uiLang, gender, voice, jobTitle, keepTranscripts, timeZone))

// The answer of linking a LinkedIn identity to the signed-in account.
struct LinkedInLinkResponse
{
    User user;

    friend bool operator==(const LinkedInLinkResponse&, const LinkedInLinkResponse&) = default;
};
BOOST_DESCRIBE_STRUCT(LinkedInLinkResponse, (), (user))

} // namespace kirun
