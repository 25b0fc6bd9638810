/*
 * Checks the rows of sign-in methods and the linking of LinkedIn to the account. Rows are worked
 * out from the identities the server lists. Linking runs a step supplied by the test, which
 * receives the client id and gives a proof or throws; only a proof is posted to the server. The
 * result comes back as a text, empty after success or a cancel. The button does the same and then
 * reloads the identities, so its problem text can come from either request.
 */
#include "KirunKit/setup/SignInsModel.h"

#include "AccountFixture.h"
#include "KirunKit/signin/SignInError.h"

#include <QSettings>

using namespace Qt::StringLiterals;
using namespace kirun;
using namespace kirun::test;
using standin::Answer;

namespace {

// A null email becomes an absent value rather than an empty string, as for a provider that shares
// none.
QList<Identity> identities(std::initializer_list<std::pair<const char*, const char*>> items)
{
    QList<Identity> list;
    for (const auto& [provider, email] : items)
        list.append(Identity { QString::fromUtf8(provider),
            email ? std::optional(QString::fromUtf8(email)) : std::nullopt, std::nullopt });
    return list;
}

TEST(SignInRows, FollowTheIdentitiesInTheirFixedOrder)
{
    using Row = SignInRow;
    // Not loaded: neither linked nor known to be unlinked.
    EXPECT_EQ(signInRows(std::nullopt),
        (QList<Row> { { u"apple"_s, u"Apple"_s, false, u""_s, false },
            { u"google"_s, u"Google"_s, false, u""_s, false },
            { u"linkedin"_s, u"LinkedIn"_s, false, u""_s, false } }));
    // GitHub has no row and is skipped. Google is listed twice, and its row takes the first email.
    // Apple is linked without an email, so its text is empty. LinkedIn is not in the list: its
    // last flag is true because the list is loaded, which tells "not linked" from "not known yet".
    const auto rows = signInRows(identities({ { "github", "g@example.com" }, { "google", "first@example.com" },
        { "google", "second@example.com" }, { "apple", nullptr } }));
    EXPECT_EQ(rows,
        (QList<Row> { { u"apple"_s, u"Apple"_s, true, u""_s, true },
            { u"google"_s, u"Google"_s, true, u"first@example.com"_s, true },
            { u"linkedin"_s, u"LinkedIn"_s, false, u""_s, true } }));
}

TEST(SignInRows, NameTheDevicesProviderOnlyForTheThreeKeys)
{
    EXPECT_EQ(signInProviderLabel(u"linkedin"_s), u"LinkedIn"_s);
    // A key without a row gives an empty label, not the key itself.
    EXPECT_EQ(signInProviderLabel(u"dev"_s), u""_s);
    EXPECT_EQ(signInProviderLabel(u""_s), u""_s);
}

class SignInsModelTest : public AccountTest
{
protected:
    // These answers stand for the whole test unless it sets others.
    void SetUp() override
    {
        AccountTest::SetUp();
        signIn();
        server.answer("GET", "/me/identities", Answer::json(R"({"identities":[{"provider":"google"}]})"));
        server.answer("GET", "/auth/providers", Answer::json(R"({"linkedin_client_id":"li-service"})"));
    }

    // A LinkedIn step that hands back a proof, or raises.
    SignInsModel::LinkedInStep step(std::function<SignInEndpoint()> outcome)
    {
        // The outcome is copied into the lambda, since the model calls it after this function has
        // returned.
        return [this, outcome](std::optional<QString> clientId) {
            seenClientIds.append(clientId.value_or(u"<none>"_s));
            return taskOf(outcome);
        };
    }
    // Both values must come back unchanged in the body of the link request.
    static SignInEndpoint proof()
    {
        return { SignIn::LinkedIn { u"the-code"_s, u"https://kirun.example/auth/linkedin/callback"_s } };
    }

    QStringList seenClientIds;
};

TEST_F(SignInsModelTest, LinkingTableFromProofToText)
{
    // The server's code linkedin_taken is replaced by this sentence; another 409 shows the
    // server's message as it is.
    const QString taken = u"This LinkedIn is already linked to another KIRUN account."_s;
    struct Case
    {
        const char* label;
        std::function<SignInEndpoint()> outcome;
        // Absent where the step throws: no proof exists then, and the test expects no request.
        std::optional<Answer> linkAnswer;
        QString problem;
        bool applied;
    };
    // The first reply is put together around accountId, so that the user it returns is the one
    // signed in.
    const Case cases[] = {
        { "linked", &proof,
            Answer::json(R"({"user":{"id":")" + accountId.toUtf8()
                + R"(","name":"Ann Lee","ui_lang":"en","onboarded":true,"linkedin_linked":true}})"),
            u""_s, true },
        { "taken by another account", &proof, Answer::error(409, u"linkedin_taken"_s), taken, false },
        { "another conflict", &proof, Answer::error(409, u"Try again later"_s), u"Try again later"_s, false },
        { "cancelled", []() -> SignInEndpoint { throw SignInError::cancelled(); }, std::nullopt, u""_s, false },
        { "not set up", []() -> SignInEndpoint { throw SignInError::notConfigured(); }, std::nullopt,
            u"This sign-in method is not set up yet."_s, false },
        { "failed", []() -> SignInEndpoint { throw SignInError::failed(u"LinkedIn said no"_s); }, std::nullopt,
            u"LinkedIn said no"_s, false },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        // Signing in again undoes the link made by the first case, and clearing the requests lets
        // each case count from zero.
        signIn();
        server.clearRequests();
        if (c.linkAnswer)
            server.answerOnce("POST", "/me/linkedin", *c.linkAnswer);
        SignInsModel model(*app, step(c.outcome));
        const std::optional<QString> text = run(model.linkLinkedIn());
        EXPECT_EQ(text.value_or(QString()), c.problem);
        EXPECT_EQ(app->user()->linkedinLinked, c.applied);
        EXPECT_EQ(server.count("POST", "/me/linkedin"), c.linkAnswer ? 1 : 0);
        if (c.linkAnswer) {
            EXPECT_EQ(lastBody("POST", "/me/linkedin"),
                (QJsonObject { { u"code"_s, u"the-code"_s },
                    { u"redirect_uri"_s, u"https://kirun.example/auth/linkedin/callback"_s } }));
        }
    }
}

TEST_F(SignInsModelTest, TheButtonShowsTheLinksTextAndReloads)
{
    // The link fails, the reload succeeds: the link's text stays.
    server.answer("POST", "/me/linkedin", Answer::error(409, u"linkedin_taken"_s));
    SignInsModel model(*app, step(&proof));
    model.link();
    // This wait ends when the reload reaches the server; the next one ends when its result is in
    // the model. Only after both does the check show that a successful reload leaves the link's
    // text alone.
    ASSERT_TRUE(waitUntil([&] { return server.count("GET", "/me/identities") == 1; }));
    ASSERT_TRUE(waitUntil([&] { return model.identities().has_value(); }));
    EXPECT_EQ(model.problem(), u"This LinkedIn is already linked to another KIRUN account."_s);

    // Cancelling clears it; a failing reload puts its own text.
    SignInsModel cancelled(*app, step([]() -> SignInEndpoint { throw SignInError::cancelled(); }));
    // Loaded once while the server still answers, so there are rows to keep when the reload fails.
    run(cancelled.load());
    server.answer("GET", "/me/identities", Answer::error(503, u"Down for a moment"_s));
    cancelled.link();
    ASSERT_TRUE(waitUntil([&] { return cancelled.problem() == u"Down for a moment"_s; }));
    EXPECT_TRUE(cancelled.identities().has_value()); // the rows keep their last state
}

TEST_F(SignInsModelTest, AfterARestoredSessionTheSettingsBringTheClientId)
{
    // Nothing loaded the configuration yet: the installation's id, if any.
    SignInsModel model(*app, step(&proof));
    EXPECT_EQ(model.linkedInClientId(), u""_s);
    // The model was made before this load and still gives the new id, so it looks the id up when
    // asked instead of keeping the one from its construction.
    run(app->loadSignInConfig(std::nullopt, std::nullopt));
    EXPECT_EQ(model.linkedInClientId(), u"li-service"_s);
    server.answer("POST", "/me/linkedin", Answer::error(409, u"linkedin_taken"_s));
    // The refused link does not matter here; the call is made to see which id the step receives.
    run(model.linkLinkedIn());
    EXPECT_EQ(seenClientIds.last(), u"li-service"_s);
}

TEST_F(SignInsModelTest, TheDeviceLineNamesOnlyKnownProviders)
{
    SignInsModel model(*app, step(&proof));
    // The setting is read at each call, so one model follows all three changes.
    QSettings().setValue(QString::fromLatin1(AppModel::signedInViaKey), u"linkedin"_s);
    EXPECT_EQ(model.deviceProvider(), u"LinkedIn"_s);
    QSettings().setValue(QString::fromLatin1(AppModel::signedInViaKey), u"dev"_s);
    EXPECT_EQ(model.deviceProvider(), u""_s);
    // A missing setting gives the same empty text as an unknown provider. Removing it also keeps
    // the stored value from reaching a later test.
    QSettings().remove(QString::fromLatin1(AppModel::signedInViaKey));
    EXPECT_EQ(model.deviceProvider(), u""_s);
}

} // namespace
