// The addresses the sign-in flows open, and how they read the answers.
#include "KirunKit/client/APIError.h"
#include "KirunKit/signin/AppleWebSignIn.h"
#include "KirunKit/signin/CallbackItems.h"
#include "KirunKit/signin/GoogleSignIn.h"
#include "KirunKit/signin/LinkedInAuth.h"
#include "KirunKit/signin/SignInError.h"
#include "ScopedEnvironment.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRegularExpression>
#include <QUrlQuery>

#include <gtest/gtest.h>

#include <stdexcept>

using namespace Qt::StringLiterals;
using namespace kirun;

namespace {

// What Node's URL reads from each address: origin, path and items in order.
QJsonArray nodeReading(const QList<QUrl>& addresses)
{
    // The script path comes first and the addresses follow as separate arguments, so the array
    // that comes back has one entry per address in the order given.
    QStringList arguments { QStringLiteral(KIRUN_TEST_SOURCE_DIR "/tests/signin/url-items.mjs") };
    for (const QUrl& address : addresses)
        arguments.append(address.toString(QUrl::FullyEncoded));
    QProcess node;
    node.start(u"node"_s, arguments);
    // A fatal assertion can't be used in a function that returns a value. When Node doesn't run,
    // the output is empty, the parsed array is empty too, and the caller's size check stops the
    // test.
    EXPECT_TRUE(node.waitForFinished(30000)) << "node did not run";
    return QJsonDocument::fromJson(node.readAllStandardOutput()).array();
}

// Items become an array of two-element arrays rather than an object, because an object would lose
// their order and any repeated name.
QJsonArray pairs(std::initializer_list<std::pair<QString, QString>> items)
{
    QJsonArray out;
    for (const auto& [name, value] : items)
        out.append(QJsonArray { name, value });
    return out;
}

TEST(SignInAddresses, AuthorizationAddressesCarryExactlyTheirItemsInOrder)
{
    // The base ends in a slash on purpose: the expected redirect addresses below hold
    // "service.example/auth", not "service.example//auth".
    test::ScopedEnvironment environment { { "KIRUNBaseURL", "https://service.example/" },
        { "KIRUNAppleClientID", "app.kirun.signin" } };
    const QString state = u"9F0C1E2D-3B4A-4C5D-8E6F-7A8B9C0D1E2F"_s;
    const QString appleState = u"web.mac."_s + state;
    // The client id holds a blank and a plus sign, the two characters that form decoding confuses.
    // Node must read back "client id+1" unchanged.
    const QUrl linkedIn = LinkedInAuth::authorizationURL(u"client id+1"_s, state);
    const QUrl apple = AppleWebSignIn::authorizationURL(appleState, u"N0NCE"_s);
    const QUrl google = GoogleSignIn::authorizationURL(
        u"g.apps"_s, u"http://127.0.0.1:4242/"_s, state, u"E9Melhoa2OwvFrEMTJguCHaoeK1t8URWbuGJSstw-cM"_s);

    const QJsonArray read = nodeReading({ linkedIn, apple, google });
    // The loop below indexes three entries, so a short answer has to end the test here instead of
    // comparing against empty objects.
    ASSERT_EQ(read.size(), 3);
    const struct
    {
        const char* name;
        QString origin;
        QString path;
        QJsonArray items;
    } expected[] = {
        { "linkedin", u"https://www.linkedin.com"_s, u"/oauth/v2/authorization"_s,
            pairs({ { u"response_type"_s, u"code"_s }, { u"client_id"_s, u"client id+1"_s },
                { u"redirect_uri"_s, u"https://service.example/auth/linkedin/callback"_s },
                { u"scope"_s, u"openid profile email"_s }, { u"state"_s, state } }) },
        // One slash between the base and the callback path, even when the base
        // ends in one: providers compare redirect addresses exactly.
        { "apple", u"https://appleid.apple.com"_s, u"/auth/authorize"_s,
            pairs({ { u"client_id"_s, u"app.kirun.signin"_s },
                { u"redirect_uri"_s, u"https://service.example/auth/apple/callback"_s },
                { u"response_type"_s, u"code id_token"_s }, { u"response_mode"_s, u"form_post"_s },
                { u"scope"_s, u"name email"_s }, { u"state"_s, appleState }, { u"nonce"_s, u"N0NCE"_s } }) },
        { "google", u"https://accounts.google.com"_s, u"/o/oauth2/v2/auth"_s,
            pairs({ { u"response_type"_s, u"code"_s }, { u"client_id"_s, u"g.apps"_s },
                { u"redirect_uri"_s, u"http://127.0.0.1:4242/"_s }, { u"scope"_s, u"openid email profile"_s },
                { u"state"_s, state }, { u"code_challenge"_s, u"E9Melhoa2OwvFrEMTJguCHaoeK1t8URWbuGJSstw-cM"_s },
                { u"code_challenge_method"_s, u"S256"_s } }) },
    };
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(expected[i].name);
        const QJsonObject got = read[i].toObject();
        EXPECT_EQ(got[u"origin"].toString(), expected[i].origin);
        EXPECT_EQ(got[u"pathname"].toString(), expected[i].path);
        // Arrays compare element by element, so an extra, missing, repeated or reordered item
        // fails, not just a wrong value.
        EXPECT_EQ(got[u"items"].toArray(), expected[i].items);
    }
    // Our own encoding leaves nothing for a server to misread: "+" and blanks
    // are escaped.
    EXPECT_TRUE(linkedIn.toString(QUrl::FullyEncoded).contains(u"client%20id%2B1"_s));
}

TEST(SignInAddresses, RedirectAddressesJoinTheServiceBaseWithOneSlash)
{
    // The third base has a path of its own: "/api/" must stay in front of the callback path,
    // giving "/api/auth/apple/callback". The last one shows that a port survives the join.
    const struct
    {
        QByteArray base;
        QString apple;
    } cases[] = {
        { "https://service.example", u"https://service.example/auth/apple/callback"_s },
        { "https://service.example/", u"https://service.example/auth/apple/callback"_s },
        { "https://service.example/api/", u"https://service.example/api/auth/apple/callback"_s },
        { "http://127.0.0.1:8123", u"http://127.0.0.1:8123/auth/apple/callback"_s },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.base.constData());
        // Declared inside the loop so that each case's base is undone before the next one is set.
        test::ScopedEnvironment environment { { "KIRUNBaseURL", c.base } };
        EXPECT_EQ(AppleWebSignIn::redirectURI(), c.apple);
        // The replacement works on a copy and changes every "apple" in the address. A new case
        // must therefore not have that word in its base, or the expected LinkedIn address would be
        // wrong.
        EXPECT_EQ(LinkedInAuth::redirectURI(), QString(c.apple).replace(u"apple"_s, u"linkedin"_s));
    }
}

TEST(SignInAddresses, ProviderEndpointsAreSettingsButNeverPlainHttpAcrossANetwork)
{
    // Plain http is accepted for the loopback address only. The same scheme with the host
    // idp.example falls back to Apple's own address, as does text that is no address at all; https
    // is accepted for another host.
    const struct
    {
        QByteArray configured;
        QString used;
    } cases[] = {
        { "http://127.0.0.1:9000/fake/apple/authorize", u"http://127.0.0.1:9000/fake/apple/authorize"_s },
        { "https://idp.example/authorize", u"https://idp.example/authorize"_s },
        { "http://idp.example/authorize", u"https://appleid.apple.com/auth/authorize"_s },
        { "not a url", u"https://appleid.apple.com/auth/authorize"_s },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.configured.constData());
        test::ScopedEnvironment environment { { "KIRUNAppleAuthorizeURL", c.configured } };
        const QUrl address = AppleWebSignIn::authorizationURL(u"s"_s, u"n"_s);
        // The query is removed before comparing, since the sign-in items are appended to whichever
        // endpoint was chosen.
        EXPECT_EQ(address.adjusted(QUrl::RemoveQuery).toString(), c.used);
    }
}

TEST(SignInAddresses, StatesAreFreshUpperCaseUuids)
{
    const QString apple = AppleWebSignIn::newState();
    // The prefix "web.mac." has 8 characters and a UUID with its hyphens has 36, which makes 44.
    EXPECT_EQ(apple.size(), 44);
    EXPECT_TRUE(
        QRegularExpression(u"^web\\.mac\\.[0-9A-F]{8}(-[0-9A-F]{4}){3}-[0-9A-F]{12}$"_s).match(apple).hasMatch())
        << apple.toStdString();
    // Two calls in a row must differ, because the state is what ties an answer to one attempt.
    EXPECT_NE(AppleWebSignIn::newState(), apple);
}

TEST(SignInAddresses, LinkedInReadsTheFirstStateAndCodeOfTheQueryOnly)
{
    const QString state = u"S-1"_s;
    // An empty optional means the link is not a usable answer to state S-1, whatever the cause.
    // The second row fixes the decoding: "a%2Bb+c" reads as "a+b+c", so an escaped plus and a raw
    // plus both end up as a plus, never as a blank.
    const struct
    {
        const char* link;
        std::optional<QString> code;
    } cases[] = {
        { "kirun://auth/linkedin?code=abc&state=S-1", u"abc"_s },
        { "kirun://auth/linkedin?state=S-1&code=a%2Bb+c", u"a+b+c"_s },
        { "kirun://auth/linkedin?state=S-2&code=abc", std::nullopt }, // another attempt's answer
        { "kirun://auth/linkedin?code=abc", std::nullopt }, // no state
        { "kirun://auth/linkedin?state&code=abc", std::nullopt }, // a state without a value
        { "kirun://auth/linkedin?state=S-1&code=", std::nullopt }, // an empty code
        { "kirun://auth/linkedin?state=S-1&state=S-2&code=abc", u"abc"_s }, // the first state counts
        { "kirun://auth/linkedin?state=S-2&state=S-1&code=abc", std::nullopt },
        { "kirun://auth/linkedin?state=S-1&code=x&code=y", u"x"_s },
        { "kirun://auth/linkedin#state=S-1&code=abc", std::nullopt }, // the fragment is never read
        { "kirun://auth/linkedin?state=S-1&error=user_cancelled_login", std::nullopt },
        { "kirun://auth/linkedin?state=S-1&code=%zz", std::nullopt }, // unreadable
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.link);
        EXPECT_EQ(LinkedInAuth::code(QString::fromUtf8(c.link), state), c.code);
    }
}

TEST(SignInAddresses, AppleReadsTheFragmentLastWinsAndKeepsPlusSigns)
{
    const QString state = u"web.mac.S"_s;
    using Proof = SignIn::Apple;
    // Each row holds either the proof or the error to be thrown. A state that is missing or wrong
    // counts as a cancel, even beside a token. With the right state an error item outranks a
    // token, and only its exact lower-case "user_cancelled" beginning is quiet: "user_Cancelled"
    // is a failure with that text. An empty name is dropped, while an empty code or token is kept
    // as an empty string.
    const struct
    {
        const char* link;
        std::variant<Proof, SignInError> result;
    } cases[] = {
        { "kirun://auth/apple#state=web.mac.S&id_token=T", Proof { u"T"_s } },
        { "kirun://auth/apple#state=web.mac.S&id_token=T&name=Ada+Lovelace&code=C",
            Proof { u"T"_s, u"Ada+Lovelace"_s, u"C"_s } },
        { "kirun://auth/apple#state=web.mac.S&id_token=T&name=Ada%20Lovelace", Proof { u"T"_s, u"Ada Lovelace"_s } },
        { "kirun://auth/apple#state=web.mac.S&id_token=T&name=&code=", Proof { u"T"_s, std::nullopt, u""_s } },
        { "kirun://auth/apple#state=web.mac.S&id_token=", Proof { u""_s } },
        { "kirun://auth/apple#state=other&state=web.mac.S&id_token=T", Proof { u"T"_s } }, // last wins
        { "kirun://auth/apple#state=web.mac.S&state=other&id_token=T", SignInError::cancelled() },
        { "kirun://auth/apple#state=web.mac.S&id_token=T&id_token", // a bare name removes it
            SignInError::failed(u"Apple did not return a sign-in token."_s) },
        { "kirun://auth/apple#id_token=T", SignInError::cancelled() },
        { "kirun://auth/apple?state=web.mac.S&id_token=T", SignInError::cancelled() }, // the query is not read
        { "kirun://auth/apple", SignInError::cancelled() },
        { "kirun://auth/apple#state=web.mac.S&id_token=T%", SignInError::cancelled() }, // unreadable
        { "kirun://auth/apple#state=web.mac.S&error=user_cancelled_authorize", SignInError::cancelled() },
        { "kirun://auth/apple#state=web.mac.S&error=user_Cancelled", SignInError::failed(u"user_Cancelled"_s) },
        { "kirun://auth/apple#state=web.mac.S&id_token=T&error=server_error", SignInError::failed(u"server_error"_s) },
        { "kirun://auth/apple#state=web.mac.S&code=C",
            SignInError::failed(u"Apple did not return a sign-in token."_s) },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.link);
        try {
            const Proof proof = AppleWebSignIn::endpoint(QString::fromUtf8(c.link), state);
            // A row that expects an error lands here when endpoint returns normally. The assertion
            // leaves the whole test function, so later rows are not run after such a mismatch.
            ASSERT_TRUE(std::holds_alternative<Proof>(c.result)) << "expected a failure";
            EXPECT_EQ(proof, std::get<Proof>(c.result));
        } catch (const SignInError& error) {
            // The held alternative is checked before std::get, which would otherwise throw for a
            // row that expects a proof. The message shows the unexpected error.
            ASSERT_TRUE(std::holds_alternative<SignInError>(c.result)) << error.what();
            EXPECT_EQ(error, std::get<SignInError>(c.result));
        }
    }
}

TEST(SignInAddresses, GoogleChallengeMatchesNodeAndTheTokenRequestHoldsItsItems)
{
    // RFC 7636's example, then fresh verifiers against Node's crypto.
    EXPECT_EQ(GoogleSignIn::challengeOf(u"dBjftJeZ4CVP-mB92K27uhbUJU1p1r_wW1gFWFOEjXk"_s),
        u"E9Melhoa2OwvFrEMTJguCHaoeK1t8URWbuGJSstw-cM"_s);
    // Two pairs are made so that the test can show the verifier is not constant, and so that Node
    // checks more than one challenge.
    const GoogleSignIn::Pkce a = GoogleSignIn::newPkce();
    const GoogleSignIn::Pkce b = GoogleSignIn::newPkce();
    EXPECT_NE(a.verifier, b.verifier);
    // RFC 7636 allows no verifier shorter than 43 characters, so a smaller size would be refused
    // by a strict provider.
    EXPECT_EQ(a.verifier.size(), 43);
    QProcess node;
    node.start(u"node"_s, { QStringLiteral(KIRUN_TEST_SOURCE_DIR "/tests/signin/s256.mjs"), a.verifier, b.verifier });
    ASSERT_TRUE(node.waitForFinished(30000));
    // The script gets a's verifier before b's, so the challenges are compared in that order.
    EXPECT_EQ(QJsonDocument::fromJson(node.readAllStandardOutput()).array(), (QJsonArray { a.challenge, b.challenge }));

    // Splits a form body back into decoded pairs. The code "4/c&d" tests the escaping: a raw "&"
    // would end the item early and leave "4/c" followed by a stray item named "d".
    const auto form = [](const QByteArray& body) {
        QList<QPair<QString, QString>> items;
        for (const auto& [name, value] : QUrlQuery(QString::fromLatin1(body)).queryItems(QUrl::FullyDecoded))
            items.append({ name, value });
        return items;
    };
    using Items = QList<QPair<QString, QString>>;
    // The last argument is the client secret. Given none, the body must have exactly these five
    // items, with no empty client_secret among them.
    EXPECT_EQ(form(GoogleSignIn::tokenRequestBody(u"4/c&d"_s, u"http://127.0.0.1:1/"_s, u"id"_s, u"v"_s, {})),
        (Items { { u"grant_type"_s, u"authorization_code"_s }, { u"code"_s, u"4/c&d"_s },
            { u"redirect_uri"_s, u"http://127.0.0.1:1/"_s }, { u"client_id"_s, u"id"_s },
            { u"code_verifier"_s, u"v"_s } }));
    // With a secret, its item comes after the others, so looking at the last one is enough.
    EXPECT_EQ(form(GoogleSignIn::tokenRequestBody(u"c"_s, u"r"_s, u"id"_s, u"v"_s, u"s+1"_s)).last(),
        (QPair<QString, QString> { u"client_secret"_s, u"s+1"_s }));
}

TEST(SignInAddresses, GoogleReadsTheLoopbackAnswerAndOnlyItsIdToken)
{
    // The input is the request target the loopback listener received, not a full address.
    // "4%2Fabc" decodes to "4/abc", and the unrelated scope item is ignored.
    EXPECT_EQ(GoogleSignIn::code(u"/?state=S&code=4%2Fabc&scope=email"_s, u"S"_s), u"4/abc"_s);
    // A matching state is not enough: without a code that has at least one character there is no
    // result. The next two lines cover a foreign state and an empty code.
    EXPECT_EQ(GoogleSignIn::code(u"/?error=access_denied&state=S"_s, u"S"_s), std::nullopt);
    EXPECT_EQ(GoogleSignIn::code(u"/?state=T&code=c"_s, u"S"_s), std::nullopt);
    EXPECT_EQ(GoogleSignIn::code(u"/?state=S&code="_s, u"S"_s), std::nullopt);

    EXPECT_EQ(GoogleSignIn::idTokenOf(R"({"access_token":"a","id_token":"eyJ.x.y"})"), u"eyJ.x.y"_s);
    // The token is absent, empty, a number, and in a body that is not JSON. All four must give the
    // same error, so a caller has one case to handle.
    for (const QByteArray& answer : { QByteArray(R"({"access_token":"a"})"), QByteArray(R"({"id_token":""})"),
             QByteArray(R"({"id_token":3})"), QByteArray("not json") }) {
        SCOPED_TRACE(answer.constData());
        try {
            GoogleSignIn::idTokenOf(answer);
            // This only records the failure and doesn't throw, so the loop goes on with the next
            // answer.
            ADD_FAILURE() << "no failure";
        } catch (const SignInError& error) {
            EXPECT_EQ(error, SignInError::failed(u"Google did not return a token."_s));
        }
    }
}

TEST(SignInAddresses, EachFailureShowsItsText)
{
    // The parameter is generic so that the exception pointer holds the error's own type. Taking a
    // common base by value would slice it, and the text is chosen by type.
    const auto textOf = [](auto error) { return signInFailureText(std::make_exception_ptr(error)); };
    // A cancel has an empty text, which callers can show as no error at all. A cancelled request
    // to the service, further down, is treated likewise.
    EXPECT_EQ(textOf(SignInError::cancelled()), QString());
    EXPECT_EQ(textOf(SignInError::failed(u"invalid_request"_s)), u"invalid_request"_s);
    EXPECT_EQ(textOf(SignInError::notConfigured()), u"This sign-in method is not set up yet."_s);
    EXPECT_EQ(textOf(APIError::http(500, u"Service down"_s)), u"Service down"_s);
    EXPECT_EQ(textOf(APIError::network(u"timeout"_s)), u"No connection. Check the internet and try again."_s);
    EXPECT_EQ(textOf(APIError::cancelled()), QString());
    // The text of an exception of another type is internal wording, so a general sentence takes
    // its place.
    EXPECT_EQ(textOf(std::runtime_error("basic_string::_M_create")), u"Sign-in failed. Please try again."_s);
}

TEST(SignInAddresses, TheItemSplitterKeepsWhatQUrlQueryBlurs)
{
    using Item = CallbackItems::Item;
    // A bare name has no value, while "c=" has an empty one. The Apple reader depends on that
    // difference: a bare id_token removes the token, an empty one is kept.
    EXPECT_EQ(CallbackItems::split(u"a=1&b&c=&d=x+y%20z"),
        (QList<Item> { { u"a"_s, u"1"_s }, { u"b"_s, std::nullopt }, { u"c"_s, u""_s }, { u"d"_s, u"x+y z"_s } }));
    // Escapes are joined as UTF-8 bytes before decoding: C3 A9 gives one character and E4 BD A0
    // the next.
    EXPECT_EQ(CallbackItems::split(u"a=%C3%A9%E4%BD%A0"), (QList<Item> { { u"a"_s, u"é你"_s } }));
    // Every character is kept: one written raw beyond the first plane, and a
    // leading U+FEFF, raw or escaped.
    EXPECT_EQ(CallbackItems::split(u"a=\U0001F600x&\uFEFFb=%EF%BB%BFc"),
        (QList<Item> { { u"a"_s, u"\U0001F600x"_s }, { u"\uFEFFb"_s, u"\uFEFFc"_s } }));
    // A raw blank, a cut-off escape, a non-hex digit, a raw "#" and half a surrogate pair. One bad
    // spot rejects the entire text, so no items from before it are returned.
    for (const char16_t* refused : { u"a=1 2", u"a=%2", u"a=%G0", u"a=1#b", u"a=\xD83D" })
        EXPECT_TRUE(CallbackItems::split(refused).isEmpty()) << QString::fromUtf16(refused).toStdString();
}

} // namespace
