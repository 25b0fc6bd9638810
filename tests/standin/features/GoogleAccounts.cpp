// A stand-in for Google's OAuth endpoints, for the browser sign-in of the
// calendar connection: GET /google/authorize checks what the app asks for
// (code flow, PKCE S256, a loopback redirect, the service's client as
// audience) and redirects back with a code and the app's state; POST
// /google/token checks the code, its verifier and redirect and answers with
// a one-time server code for the audience.
//
// Client ids steer it: "deny" redirects with error=access_denied;
// "no-server-code" gets tokens without a server code.
#include "Features.h"
#include "StandIn.h"

#include <QCryptographicHash>
#include <QHash>
#include <QJsonDocument>
#include <QJsonObject>
#include <QUrl>
#include <QUrlQuery>

using namespace Qt::StringLiterals;

namespace {

struct IssuedCode
{
    QString challenge;
    QString redirect;
    QString clientID;
    QString audience;
};

kirun::standin::Answer refused(const QString& why)
{
    return kirun::standin::Answer::json(
        QJsonDocument(QJsonObject { { u"error"_s, u"invalid_request"_s }, { u"error_description"_s, why } })
            .toJson(QJsonDocument::Compact),
        400);
}

} // namespace

KIRUN_STANDIN_FEATURE(GoogleAccounts)
{
    auto codes = std::make_shared<QHash<QString, IssuedCode>>();
    auto issued = std::make_shared<int>(0);

    server.setHandler("GET", "/google/authorize", [codes, issued](const kirun::standin::RecordedRequest& request) {
        const QUrlQuery query(QString::fromUtf8(request.query));
        const auto value = [&](const QString& name) { return query.queryItemValue(name, QUrl::FullyDecoded); };
        const QString redirect = value(u"redirect_uri"_s);
        const QUrl back(redirect);
        if (value(u"response_type"_s) != u"code" || value(u"code_challenge_method"_s) != u"S256"
            || value(u"code_challenge"_s).isEmpty() || value(u"state"_s).isEmpty() || value(u"client_id"_s).isEmpty()
            || value(u"audience"_s).isEmpty() || back.scheme() != u"http" || back.host() != u"127.0.0.1")
            return refused(u"missing or wrong parameters"_s);
        QUrlQuery answer;
        if (value(u"client_id"_s) == u"deny") {
            answer.addQueryItem(u"error"_s, u"access_denied"_s);
        } else {
            // A code is opaque text with a "/" and a "%" before two hex
            // digits in it, as Google's are: a client encodes it, never decodes it.
            const QString code = u"4/auth-%41-"_s + QString::number(++*issued);
            codes->insert(code, { value(u"code_challenge"_s), redirect, value(u"client_id"_s), value(u"audience"_s) });
            answer.addQueryItem(u"code"_s, QString::fromLatin1(QUrl::toPercentEncoding(code)));
        }
        answer.addQueryItem(u"state"_s, QString::fromLatin1(QUrl::toPercentEncoding(value(u"state"_s))));
        QUrl location = back;
        location.setQuery(answer);
        kirun::standin::Answer moved { 302, {}, { { "Location", location.toEncoded() } }, false };
        return moved;
    });

    server.setHandler("POST", "/google/token", [codes](const kirun::standin::RecordedRequest& request) {
        const QUrlQuery form(QString::fromUtf8(request.body));
        const auto value = [&](const QString& name) { return form.queryItemValue(name, QUrl::FullyDecoded); };
        const auto found = codes->constFind(value(u"code"_s));
        if (value(u"grant_type"_s) != u"authorization_code" || found == codes->constEnd())
            return refused(u"unknown code"_s);
        const IssuedCode code = *found;
        codes->remove(value(u"code"_s)); // one use only
        const QString challenge = QString::fromLatin1(
            QCryptographicHash::hash(value(u"code_verifier"_s).toLatin1(), QCryptographicHash::Sha256)
                .toBase64(QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals));
        if (challenge != code.challenge || value(u"redirect_uri"_s) != code.redirect
            || value(u"client_id"_s) != code.clientID)
            return refused(u"verifier, redirect or client does not match"_s);
        QJsonObject tokens { { u"access_token"_s, u"google-access"_s }, { u"id_token"_s, u"google-id"_s },
            { u"expires_in"_s, 3599 }, { u"token_type"_s, u"Bearer"_s } };
        if (code.clientID != u"no-server-code")
            tokens.insert(u"server_code"_s, QString(u"server-code-for-"_s + code.audience));
        return kirun::standin::Answer::json(QJsonDocument(tokens).toJson(QJsonDocument::Compact));
    });
}
