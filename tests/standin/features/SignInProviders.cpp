/*
 * Plays the sign-in pages of Apple, LinkedIn and Google together with the service's own sign-in
 * calls, all on one local server. Each flow starts at an authorize page whose links lead to an
 * approve path with a "who" of seeded, new or deny. Approval records a code or token in this
 * object and sends it to the app, through a callback page for Apple and LinkedIn and straight to
 * the loopback address for Google, whose code is first exchanged at the token path. The
 * "/auth/..." calls then look up that record, erase it and answer with the seeded or the new
 * account, so a record serves one sign-in.
 */
#include "SignInProviders.h"

#include "Features.h"
#include "StandIn.h"

#include <QCryptographicHash>
#include <QJsonDocument>
#include <QJsonObject>
#include <QUrl>
#include <QUrlQuery>

using namespace Qt::StringLiterals;

namespace kirun::standin {

namespace {

// The seeded account (the one seed.json's "/me" answers) and a newcomer who
// has not set up yet.
QJsonObject seededUser()
{
    return QJsonDocument::fromJson(R"({"id": "7d1c2a3b-0000-4000-8000-000000000000", "name": "Sam Rivera",
        "email": "sam@example.com", "photo_url": null, "speaking_lang": "en", "ui_lang": "en", "gender": "f",
        "voice": null, "job_title": null, "onboarded": true, "linkedin_linked": false, "keep_transcripts": true,
        "time_zone": "Europe/Berlin", "nick": "sam"})")
        .object();
}

QJsonObject newcomer(const QString& name)
{
    QJsonObject user = QJsonDocument::fromJson(R"({"id": "7d1c2a3b-0000-4000-8000-0000000000aa", "name": "",
        "email": "new@example.com", "photo_url": null, "speaking_lang": null, "ui_lang": "en", "gender": null,
        "voice": null, "job_title": null, "onboarded": false, "linkedin_linked": false, "keep_transcripts": true,
        "time_zone": null, "nick": null})")
                           .object();
    // Only the Apple sign-in passes a name; for the others it stays empty. The account remains not
    // onboarded even with a name, since language and gender are still null.
    user.insert(u"name"_s, name);
    return user;
}

// The seeded account as the service holds it now: a feature that keeps the
// account record (settings that stick) publishes it on the server as the
// property "seededAccount"; without one, as seeded.
QJsonObject heldSeededUser(const QObject& server)
{
    // The property is read at each sign-in, so changed settings show up in the next one. An unset
    // property is an invalid QVariant, which cannot convert, and that leads to the seeded record.
    const QVariant held = server.property("seededAccount");
    return held.canConvert<QJsonObject>() ? held.value<QJsonObject>() : seededUser();
}

Answer signedIn(const QObject& server, bool isNew, const QString& name = {})
{
    const QJsonObject tokens { { u"access_token"_s, u"standin-access"_s }, { u"refresh_token"_s, u"standin-refresh"_s },
        { u"expires_in"_s, 3600 } };
    // The name counts only for a newcomer; for the held account it is ignored. "created" tells the
    // app which of the two it got.
    const QJsonObject body { { u"tokens"_s, tokens }, { u"user"_s, isNew ? newcomer(name) : heldSeededUser(server) },
        { u"created"_s, isNew } };
    return Answer::json(QJsonDocument(body).toJson(QJsonDocument::Compact));
}

// Form and query items, percent-decoded; "+" is a blank in forms.
QUrlQuery itemsOf(QByteArray text, bool form)
{
    // QUrlQuery leaves "+" as it is, so blanks are restored before parsing: "Ada+Lovelace" becomes
    // "Ada%20Lovelace". A real plus arrives as %2B and is not touched.
    if (form)
        text.replace('+', "%20");
    return QUrlQuery(QString::fromLatin1(text));
}

QString item(const QUrlQuery& items, const QString& name)
{
    // A missing item gives an empty string, the same as an item sent empty. Where the difference
    // counts, the caller asks hasQueryItem.
    return items.queryItemValue(name, QUrl::FullyDecoded);
}

QByteArray encoded(const QString& text)
{
    // Characters such as "&", "=" and "#" are escaped too, so a value cannot end its item early
    // when it is joined into a query or fragment.
    return QUrl::toPercentEncoding(text);
}

// The title is escaped here, but the body goes in as finished HTML, so callers escape whatever
// they put into it.
QByteArray html(const QString& title, const QByteArray& body)
{
    return "<!doctype html><html><head><meta charset=\"utf-8\"><title>" + title.toHtmlEscaped().toUtf8()
        + "</title><style>body{font-family:sans-serif;max-width:28em;margin:4em auto;line-height:1.5}"
          "a{display:block;margin:.6em 0;padding:.7em 1em;border:1px solid #ccc;border-radius:2em;"
          "text-align:center;text-decoration:none;color:#333}a#press{background:#333;color:#fff}</style></head>"
          "<body>"
        + body + "</body></html>";
}

Answer page(const QByteArray& body, int status = 200)
{
    return Answer { status, body, { { "Content-Type", "text/html; charset=utf-8" } } };
}

Answer redirect(const QByteArray& location)
{
    const QByteArray escaped = QString::fromUtf8(location).toHtmlEscaped().toUtf8();
    // With status 303 the browser follows with a GET, also after the form post to Apple's
    // callback. The header carries the address as it is, while the link in the page needs the
    // escaped copy.
    return Answer { 303, html(u"KIRUN"_s, "<p><a id=\"continue\" href=\"" + escaped + "\">Continue</a></p>"),
        { { "Location", location }, { "Content-Type", "text/html; charset=utf-8" } } };
}

// The provider's page: one press signs in.
Answer authorizePage(const QString& provider, const QByteArray& approvePath, const QByteArray& query)
{
    // The app's whole query is handed on, so the approve path still sees state, redirect_uri and
    // the PKCE items. "&" has to be replaced before the quotes, or the "&" of each new &quot;
    // would be escaped again.
    const QByteArray base = QByteArray(approvePath + '?' + query).replace("&", "&amp;").replace('"', "&quot;");
    const auto link = [&](const char* id, const char* who, const QString& text) -> QByteArray {
        return "<a id=\"" + QByteArray(id) + "\" href=\"" + base + "&amp;who=" + who + "\">"
            + text.toHtmlEscaped().toUtf8() + "</a>";
    };
    return page(html(u"Sign in with "_s + provider,
        "<h1>" + provider.toUtf8() + " (stand-in)</h1><p>This page stands in for " + provider.toUtf8()
            + " on this machine.</p>" + link("press", "seeded", u"Continue as Sam Rivera"_s)
            + link("newcomer", "new", u"Continue as someone new"_s) + link("deny", "deny", u"Cancel"_s)));
}

} // namespace

// The server owns this object as its QObject parent and deletes it. The handlers keep a bare
// pointer to it, and the sign-in handlers also use parent() to reach the server's "seededAccount"
// property.
SignInProviders::SignInProviders(StandIn& server)
    : QObject(&server)
{
    // The redirect addresses registered with the providers, compared exactly.
    // The port is known only once the server listens: read it per request.
    const auto registered
        = [&server](const char* path) -> QString { return server.baseUrl().toString() + QString::fromLatin1(path); };

    // Apple: the page, then a form that the browser posts to the service.
    server.setHandler("GET", appleAuthorizePath,
        [](const RecordedRequest& r) { return authorizePage(u"Apple"_s, "/fake/apple/approve", r.query); });
    server.setHandler("GET", "/fake/apple/approve", [this, registered](const RecordedRequest& r) {
        const QUrlQuery query = itemsOf(r.query, false);
        // The whole address has to match, port included. A refusal is shown as a page and not sent
        // to the address, because an unregistered address must not receive an answer.
        if (item(query, u"redirect_uri"_s) != registered("/auth/apple/callback"))
            return page(html(u"Apple"_s, "<p>invalid_request: redirect_uri is not registered</p>"), 400);
        // The state goes back on approval and on cancel alike, so the app can match either answer
        // to its request.
        QList<QPair<QString, QString>> fields { { u"state"_s, item(query, u"state"_s) } };
        const QString who = item(query, u"who"_s);
        if (who == u"deny") {
            fields.append({ u"error"_s, u"user_cancelled_authorize"_s });
        } else {
            const int n = int(m_issuedProofs.size()) + 1;
            const QString token = u"apple-id-token-%1"_s.arg(n);
            // The value remembers whether the newcomer was chosen; "/auth/apple" reads it when the
            // token comes back. The code sent along is not recorded, so only the token counts as
            // proof.
            m_issuedProofs.insert(token, who == u"new");
            fields.append({ u"code"_s, u"apple-code-%1"_s.arg(n) });
            fields.append({ u"id_token"_s, token });
            // Apple gives the person's name only at the first sign-in, so the seeded account comes
            // without this field.
            if (who == u"new")
                fields.append({ u"user"_s, uR"({"name":{"firstName":"Ada","lastName":"Lovelace"}})"_s });
        }
        QByteArray inputs;
        // Names and values are escaped because they stand inside double quotes: the user field is
        // JSON, and its first raw quote would otherwise end the attribute.
        for (const auto& [name, value] : fields)
            inputs += "<input type=\"hidden\" name=\"" + name.toHtmlEscaped().toUtf8() + "\" value=\""
                + value.toHtmlEscaped().toUtf8() + "\">";
        // The script posts the form at once; the button does the same where scripts do not run.
        return page(html(u"Apple"_s,
            "<form id=\"post\" method=\"post\" action=\""
                + QString(registered("/auth/apple/callback")).toHtmlEscaped().toUtf8() + "\">" + inputs
                + "<button>Continue</button></form><script>document.forms[0].submit()</script>"));
    });
    // The service's callback page: the answer goes back in a fragment.
    server.setHandler("POST", "/auth/apple/callback", [this](const RecordedRequest& r) {
        const QUrlQuery form = itemsOf(r.body, true);
        QByteArray fragment = "state=" + encoded(item(form, u"state"_s));
        // The fragment carries either the error or the token and code, never both.
        if (form.hasQueryItem(u"error"_s)) {
            fragment += "&error=" + encoded(item(form, u"error"_s));
        } else {
            fragment += "&id_token=" + encoded(item(form, u"id_token"_s)) + "&code=" + encoded(item(form, u"code"_s));
            const QJsonObject name
                = QJsonDocument::fromJson(item(form, u"user"_s).toUtf8()).object().value(u"name").toObject();
            // Without a user field the parse yields empty objects, both parts are empty and the
            // trimmed result is too, so no name is added. "Ada" and "Lovelace" become
            // name=Ada%20Lovelace.
            const QString full
                = QString(name.value(u"firstName").toString() + u' ' + name.value(u"lastName").toString()).trimmed();
            if (!full.isEmpty())
                fragment += "&name=" + encoded(full);
        }
        return redirect(answerLink("kirun://auth/apple#" + fragment));
    });

    // LinkedIn: the page, then the code to the service's callback page, which
    // forwards it in the query.
    server.setHandler("GET", linkedInAuthorizePath,
        [](const RecordedRequest& r) { return authorizePage(u"LinkedIn"_s, "/fake/linkedin/approve", r.query); });
    server.setHandler("GET", "/fake/linkedin/approve", [this, registered](const RecordedRequest& r) {
        const QUrlQuery query = itemsOf(r.query, false);
        const QString redirectURI = item(query, u"redirect_uri"_s);
        if (redirectURI != registered("/auth/linkedin/callback"))
            return page(html(u"LinkedIn"_s, "<p>invalid_request: redirect_uri is not registered</p>"), 400);
        const QByteArray state = encoded(item(query, u"state"_s));
        if (item(query, u"who"_s) == u"deny")
            return redirect(redirectURI.toUtf8()
                + "?error=user_cancelled_login&error_description=The%20user%20cancelled%20LinkedIn%20login&state="
                + state);
        // The choice is written into the code itself, for example "linkedin-code-1-new", and
        // "/auth/linkedin" reads it from the ending. The code is stored with its redirect address,
        // which has to be repeated there.
        const QString code = u"linkedin-code-%1-%2"_s.arg(linkedInCodes.size() + 1).arg(item(query, u"who"_s));
        linkedInCodes.insert(code, redirectURI);
        // This leads to the service's callback, not yet to the app, so answerLink is left to the
        // callback; used here as well, it would rewrite the answer twice.
        return redirect(redirectURI.toUtf8() + "?code=" + encoded(code) + "&state=" + state);
    });
    // The query is forwarded unread, so a code and a cancel take the same way to the app.
    server.setHandler("GET", "/auth/linkedin/callback",
        [this](const RecordedRequest& r) { return redirect(answerLink("kirun://auth/linkedin?" + r.query)); });

    // Google: the page, then the code to the app's loopback address; the app
    // redeems it here with its PKCE verifier.
    server.setHandler("GET", googleAuthorizePath,
        [](const RecordedRequest& r) { return authorizePage(u"Google"_s, "/fake/google/approve", r.query); });
    server.setHandler("GET", "/fake/google/approve", [this](const RecordedRequest& r) {
        const QUrlQuery query = itemsOf(r.query, false);
        const QString redirectURI = item(query, u"redirect_uri"_s);
        const QUrl loopback(redirectURI);
        if (loopback.scheme() != u"http" || loopback.host() != u"127.0.0.1" || loopback.path() != u"/"
            || item(query, u"code_challenge_method"_s) != u"S256")
            return page(html(u"Google"_s, "<p>invalid_request</p>"), 400);
        const QByteArray state = encoded(item(query, u"state"_s));
        if (item(query, u"who"_s) == u"deny")
            return redirect(answerLink(redirectURI.toUtf8() + "?error=access_denied&state=" + state));
        const QString code = u"google-code-%1"_s.arg(m_googleGrants.size() + 1);
        // The first three values are what the token request has to match; the newcomer flag and
        // the audience only shape its answer.
        m_googleGrants.insert(code,
            { item(query, u"code_challenge"_s), redirectURI, item(query, u"client_id"_s),
                item(query, u"who"_s) == u"new", item(query, u"audience"_s) });
        return redirect(answerLink(redirectURI.toUtf8() + "?state=" + state + "&code=" + encoded(code)));
    });
    server.setHandler("POST", googleTokenPath, [this](const RecordedRequest& r) {
        const QUrlQuery form = itemsOf(r.body, true);
        // The client gets the same invalid_grant whatever failed; the reason is kept in
        // googleRefusals. A refused request leaves the grant in place, so the code can be tried
        // again.
        const auto refuse = [this](const QString& why) {
            googleRefusals.append(why);
            return Answer::json(R"({"error": "invalid_grant"})", 400);
        };
        const auto grant = m_googleGrants.constFind(item(form, u"code"_s));
        // With refuseTokens set, even a good request is turned down, and it is noted under "code"
        // like an unknown code or a wrong grant type.
        if (refuseTokens || item(form, u"grant_type"_s) != u"authorization_code" || grant == m_googleGrants.cend())
            return refuse(u"code"_s);
        const QString verifier = item(form, u"code_verifier"_s);
        // PKCE's S256 challenge is the verifier's SHA-256 digest in the URL form of base64 without
        // padding. The 32 bytes give 43 characters; a kept "=" or the ordinary alphabet would make
        // correct verifiers fail the comparison.
        const QString challenge
            = QString::fromLatin1(QCryptographicHash::hash(verifier.toUtf8(), QCryptographicHash::Sha256)
                                      .toBase64(QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals));
        if (grant->redirectURI != item(form, u"redirect_uri"_s))
            return refuse(u"redirect_uri"_s);
        if (grant->clientId != item(form, u"client_id"_s))
            return refuse(u"client_id"_s);
        // An empty verifier also has a digest, so it is refused by itself and not left to the
        // comparison.
        if (verifier.isEmpty() || challenge != grant->challenge)
            return refuse(u"code_verifier"_s);
        ++googleChallengesVerified;
        // Both values are copied out first, because the erase below ends the life of the grant
        // they are read from.
        const bool isNew = grant->newcomer;
        const QString audience = grant->audience;
        m_googleGrants.erase(grant);
        QJsonObject body { { u"access_token"_s, u"fake-google-access"_s }, { u"expires_in"_s, 3599 },
            { u"refresh_token"_s, u"fake-google-refresh"_s }, { u"scope"_s, u"openid email profile"_s },
            { u"token_type"_s, u"Bearer"_s } };
        // With omitIdToken set, the answer still succeeds but brings no ID token, and no proof is
        // recorded for "/auth/google".
        if (!omitIdToken) {
            const QString token = u"google-id-token-%1"_s.arg(m_issuedProofs.size() + 1);
            m_issuedProofs.insert(token, isNew);
            body.insert(u"id_token"_s, token);
        }
        // A code asked for the service's own client (the calendar link) comes
        // with the one-time code the service redeems, as Google's does.
        if (!audience.isEmpty())
            body.insert(u"server_code"_s, QString(u"server-code-for-"_s + audience));
        return Answer::json(QJsonDocument(body).toJson(QJsonDocument::Compact));
    });

    // The service's sign-ins accept only what these providers issued, once.
    server.setHandler("POST", "/auth/apple", [this](const RecordedRequest& r) {
        const QJsonObject body = r.json().object();
        const auto proof = m_issuedProofs.constFind(body.value(u"identity_token").toString());
        if (proof == m_issuedProofs.cend())
            return Answer::error(401, u"The Apple sign-in could not be verified."_s);
        // The flag is copied before the erase, which leaves the iterator unusable. After that the
        // same token gets the 401 above.
        const bool isNew = *proof;
        m_issuedProofs.erase(proof);
        return signedIn(*parent(), isNew, body.value(u"full_name").toString());
    });
    server.setHandler("POST", "/auth/google", [this](const RecordedRequest& r) {
        const auto proof = m_issuedProofs.constFind(r.json().object().value(u"id_token").toString());
        if (proof == m_issuedProofs.cend())
            return Answer::error(401, u"The Google sign-in could not be verified."_s);
        const bool isNew = *proof;
        m_issuedProofs.erase(proof);
        // No name is passed on, so a newcomer from Google starts with an empty one.
        return signedIn(*parent(), isNew);
    });
    server.setHandler("POST", "/auth/linkedin", [this](const RecordedRequest& r) {
        const QJsonObject body = r.json().object();
        const QString code = body.value(u"code").toString();
        const auto issued = linkedInCodes.constFind(code);
        // The redirect address has to equal the one the code was issued for. A mismatch leaves the
        // code stored, so a corrected request can still succeed.
        if (issued == linkedInCodes.cend() || *issued != body.value(u"redirect_uri").toString())
            return Answer::error(401, u"The LinkedIn sign-in could not be verified."_s);
        linkedInCodes.erase(issued);
        // The ending is read from the request's own copy of the code, which outlives the erased
        // entry. "linkedin-code-1-new" gives the newcomer, "linkedin-code-1-seeded" the held
        // account.
        return signedIn(*parent(), code.endsWith(u"-new"));
    });
}

// Puts the switches, the counter and the refusal list back to their starting values. Issued codes,
// grants and proofs stay, so a sign-in that is under way can still be finished.
void SignInProviders::resetKnobs()
{
    rewriteAnswer = nullptr;
    refuseTokens = false;
    omitIdToken = false;
    googleChallengesVerified = 0;
    googleRefusals.clear();
}

QByteArray SignInProviders::answerLink(QByteArray link) const
{
    return rewriteAnswer ? rewriteAnswer(link) : link;
}

SignInProviders* installSignInProviders(StandIn& server)
{
    // The server owns the result; callers may keep the pointer to set switches or read counters,
    // but must not delete it or use it after the server is gone.
    return new SignInProviders(server);
}

} // namespace kirun::standin

// In the kirun-standin program the service also names a LinkedIn client, so
// the welcome screen offers all three providers.
KIRUN_STANDIN_FEATURE(SignIn)
{
    kirun::standin::installSignInProviders(server);
    server.answer("GET", "/auth/providers",
        kirun::standin::Answer::json(R"({"linkedin_client_id": "standin-linkedin", "google_ios_client_id": null})"));
}

#include "moc_SignInProviders.cpp"
