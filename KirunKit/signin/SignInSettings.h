#pragma once

#include "KirunKit/client/APIRequest.h"

#include <QList>
#include <QString>
#include <QUrl>

// Where the sign-in providers live and what the app is registered as with
// them: information keys with built-in defaults, so a test or the local
// stand-in can put a fake provider in their place.
namespace kirun::SignInSettings {

// Apple's authorization endpoint ("KIRUNAppleAuthorizeURL").
QUrl appleAuthorizeURL();
// The service's web client identifier registered with Apple ("KIRUNAppleClientID").
QString appleClientID();
// LinkedIn's authorization endpoint ("KIRUNLinkedInAuthorizeURL").
QUrl linkedInAuthorizeURL();
// Google's authorization and token endpoints ("KIRUNGoogleAuthorizeURL",
// "KIRUNGoogleTokenURL").
QUrl googleAuthorizeURL();
QUrl googleTokenURL();
// The desktop client's secret, when the installation has one ("GIDClientSecret").
QString googleClientSecret();

// A path on the service's web origin, joined with exactly one "/"
// (providers compare redirect addresses exactly).
QString serviceAddress(const QString& path);

// An endpoint with these query items, in order, each value percent-encoded.
QUrl withQuery(const QUrl& endpoint, const QList<QueryItem>& items);

// A new UUID in its standard upper-case text form (36 characters).
QString newUuidText();

} // namespace kirun::SignInSettings
