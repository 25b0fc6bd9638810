/*
 * Supplies the sign-in flows with provider addresses, client identifiers and URL helpers.
 * Configured values are read again at each call, and built-in ones stand in where a value is
 * missing or, for an endpoint, not acceptable.
 */
#include "KirunKit/signin/SignInSettings.h"

#include "KirunKit/app/AppInstance.h"
#include "KirunKit/client/RequestUrl.h"
#include "KirunKit/core/BuildConfig.h"
#include "KirunKit/core/InfoKeys.h"

#include <QHostAddress>
#include <QUuid>

using namespace Qt::StringLiterals;

namespace kirun::SignInSettings {

namespace {

bool isThisMachine(const QString& host)
{
    // The name is not looked up: apart from "localhost", text that is no IP literal gives a null
    // address and is refused.
    const QHostAddress address(host);
    return host == u"localhost" || (!address.isNull() && address.isLoopback());
}

// A configured endpoint when it is https, or http to this machine (a fake
// provider beside the stand-in): codes and secrets never cross a network in
// the clear. Otherwise the built-in one.
QUrl endpoint(const char* key, const QString& builtIn)
{
    // StrictMode makes a malformed value invalid instead of repairing it. A missing value has no
    // host and falls back too, as does http to another machine, without an error.
    const QUrl configured(infoString(key), QUrl::StrictMode);
    const bool usable = configured.isValid() && !configured.host().isEmpty()
        && (configured.scheme() == u"https" || (configured.scheme() == u"http" && isThisMachine(configured.host())));
    return usable ? configured : QUrl(builtIn);
}

// "app.kirun" for the product domain "kirun.app".
QString reversedProductDomain()
{
    QStringList labels = QString::fromUtf8(build::productDomain).split(u'.', Qt::SkipEmptyParts);
    std::reverse(labels.begin(), labels.end());
    return labels.join(u'.');
}

} // namespace

QUrl appleAuthorizeURL()
{
    return endpoint("KIRUNAppleAuthorizeURL", u"https://appleid.apple.com/auth/authorize"_s);
}

QString appleClientID()
{
    const QString configured = infoString("KIRUNAppleClientID");
    // For the domain "kirun.app" the default is "app.kirun.signin".
    return configured.isEmpty() ? reversedProductDomain() + u".signin"_s : configured;
}

QUrl linkedInAuthorizeURL()
{
    return endpoint("KIRUNLinkedInAuthorizeURL", u"https://www.linkedin.com/oauth/v2/authorization"_s);
}

QUrl googleAuthorizeURL()
{
    return endpoint("KIRUNGoogleAuthorizeURL", u"https://accounts.google.com/o/oauth2/v2/auth"_s);
}

QUrl googleTokenURL()
{
    return endpoint("KIRUNGoogleTokenURL", u"https://oauth2.googleapis.com/token"_s);
}

QString googleClientSecret()
{
    return infoString("GIDClientSecret");
}

QString serviceAddress(const QString& path)
{
    // A base ending in "/" and the path "/a/b" still meet in a single "/"; an empty path leaves
    // one trailing "/".
    QString base = serviceBaseURL().toString(QUrl::FullyEncoded);
    while (base.endsWith(u'/'))
        base.chop(1);
    QString tail = path;
    while (tail.startsWith(u'/'))
        tail.remove(0, 1);
    return base + u'/' + tail;
}

QUrl withQuery(const QUrl& endpoint, const QList<QueryItem>& items)
{
    // A query or fragment already on the endpoint is dropped. If no URL can be built, the result
    // is an invalid QUrl, which SignInFlows::browse() refuses to open.
    const QUrl origin = endpoint.adjusted(QUrl::RemovePath | QUrl::RemoveQuery | QUrl::RemoveFragment);
    return requestUrl(origin, endpoint.path(QUrl::FullyEncoded), items).value_or(QUrl());
}

QString newUuidText()
{
    return QUuid::createUuid().toString(QUuid::WithoutBraces).toUpper();
}

} // namespace kirun::SignInSettings
