#pragma once

#include <QByteArray>
#include <QHash>
#include <QObject>
#include <QSet>
#include <QString>

#include <functional>

namespace kirun::standin {

class StandIn;

// Fake sign-in providers beside the stand-in service, on the same port:
// Apple's, LinkedIn's and Google's authorization pages (one press signs in),
// Google's token endpoint (with a server code when the service's client was
// named as audience, as the calendar link asks), the service's callback pages
// that send the browser back to a "kirun:" link, and the service's sign-ins
// that accept only proofs these providers issued.
//
// Each page offers links a person (or the test browser) presses: "press"
// signs in the seeded account, "newcomer" a new one, "deny" refuses.
class SignInProviders : public QObject
{
    Q_OBJECT
public:
    explicit SignInProviders(StandIn& server);

    // The paths of the fake endpoints, for the app's provider settings.
    static constexpr const char* appleAuthorizePath = "/fake/apple/authorize";
    static constexpr const char* linkedInAuthorizePath = "/fake/linkedin/authorize";
    static constexpr const char* googleAuthorizePath = "/fake/google/authorize";
    static constexpr const char* googleTokenPath = "/fake/google/token";

    // Test knobs: a rewrite of each answer sent back to the app (the "kirun:"
    // links of the callback pages, Google's redirect to the loopback
    // address); Google's token endpoint refusing, or answering without an ID
    // token.
    std::function<QByteArray(const QByteArray& link)> rewriteAnswer;
    bool refuseTokens = false;
    bool omitIdToken = false;
    // Puts every knob and count back.
    void resetKnobs();

    // What the providers saw: LinkedIn's issued codes with the redirect
    // address each was issued for; Google's challenge checks.
    QHash<QString, QString> linkedInCodes;
    int googleChallengesVerified = 0;
    QStringList googleRefusals;

private:
    struct GoogleGrant
    {
        QString challenge;
        QString redirectURI;
        QString clientId;
        bool newcomer = false;
        QString audience; // the service's client the code is also for, if any
    };

    QByteArray answerLink(QByteArray link) const;

    QHash<QString, GoogleGrant> m_googleGrants;
    QHash<QString, bool> m_issuedProofs; // proof → newcomer
};

// Installs the providers on the server; the server owns them.
SignInProviders* installSignInProviders(StandIn& server);

} // namespace kirun::standin
