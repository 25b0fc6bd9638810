#pragma once

#include <QString>

#include <boost/describe/class.hpp>

namespace kirun {

// The pair of tokens the service issues at sign-in and at renewal. On the wire
// "access_token", "refresh_token", "expires_in"; in the keychain item "tokens"
// the same names in camelCase.
struct TokenPair
{
    QString accessToken;
    QString refreshToken;
    qint64 expiresIn = 0; // lifetime of the access token in seconds

    bool operator==(const TokenPair&) const = default;
};
BOOST_DESCRIBE_STRUCT(TokenPair, (), (accessToken, refreshToken, expiresIn))

} // namespace kirun
