#include "KirunKit/app/CallLinks.h"

#include "KirunKit/app/AppModel.h"
#include "KirunKit/client/APIError.h"
#include "KirunKit/client/AuthSession.h"
#include "KirunKit/client/TokenStore.h"
#include "Printers.h"
#include "StandIn.h"
#include "Wait.h"

#include <QJsonDocument>
#include <QJsonObject>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace kirun;
using standin::Answer;

namespace {

TEST(CallLinks, DisplayFormDropsTheSchemes)
{
    const struct
    {
        QString url;
        QString shown;
    } cases[] = {
        { u"https://kirun.app/c/abcdefghjk"_s, u"kirun.app/c/abcdefghjk"_s },
        { u"http://kirun.app/c/abcdefghjk"_s, u"kirun.app/c/abcdefghjk"_s },
        { u"kirun.app/c/abcdefghjk"_s, u"kirun.app/c/abcdefghjk"_s },
        // Every occurrence goes, "https://" first: what is left of one may form the other.
        { u"https://a.test/?next=https://b.test"_s, u"a.test/?next=b.test"_s },
        { u"hthttps://tp://x"_s, u"x"_s },
        { u"HTTPS://kirun.app"_s, u"HTTPS://kirun.app"_s },
        { QString(), QString() },
    };
    for (const auto& c : cases)
        EXPECT_EQ(displayURL(RoomLink { u"abcdefghjk"_s, c.url }), c.shown) << c.url.toStdString();
}

TEST(CallLinks, PasswordIsTrimmedOfSpacesAndTabsOnly)
{
    // A missing value means a room without a password, so an entry that is empty after trimming
    // must become nullopt rather than an empty string. Line breaks and no-break spaces are kept as
    // part of the password.
    const struct
    {
        std::optional<QString> typed;
        std::optional<QString> sent;
    } cases[] = {
        { std::nullopt, std::nullopt },
        { u""_s, std::nullopt },
        { u" \t  "_s, std::nullopt },
        { u"  secret\t"_s, u"secret"_s },
        { u"two words"_s, u"two words"_s },
        { u"\nsecret\n"_s, u"\nsecret\n"_s },
        { u"\u00A0secret"_s, u"\u00A0secret"_s },
    };
    for (const auto& c : cases)
        EXPECT_EQ(HomeModel::roomPassword(c.typed), c.sent) << c.typed.value_or(u"(none)"_s).toStdString();
}

TEST(CallLinks, CreateLinkSendsTheTrimmedPassword)
{
    standin::StandIn service;
    ASSERT_TRUE(service.start());
    auto store = std::make_shared<MemoryTokenStore>();
    // The pair has to be in the store before createLink runs, because the "Bearer access" header
    // checked below is made from this access token.
    test::run(store->save(TokenPair { u"access"_s, u"refresh"_s, 60 }));
    AuthSession session(service.baseUrl(), store);
    AppModel app(session);
    HomeModel home(app);
    service.answer("POST", "/rooms",
        Answer::json(R"({"room":"abcdefghjk","url":"https://kirun.app/c/abcdefghjk","starts_at":null})"));

    const RoomLink link = test::run(home.createLink(u"  pass word \t"_s));
    EXPECT_EQ(link.room, u"abcdefghjk"_s);
    EXPECT_EQ(service.requests().back().json().object(), QJsonObject({ { u"password"_s, u"pass word"_s } }));
    EXPECT_EQ(service.requests().back().header("Authorization"), "Bearer access");

    // A blank password leaves the key out altogether: the body is {} and not {"password":""}.
    test::run(home.createLink(u"   "_s));
    EXPECT_EQ(service.requests().back().json().object(), QJsonObject());

    // A second answer for the same method and path takes the place of the first, so the third call
    // meets the refusal.
    service.answer("POST", "/rooms", Answer::error(403, u"Not allowed"_s));
    try {
        test::run(home.createLink(std::nullopt));
        // Reached only when createLink returns normally; without this line a swallowed refusal
        // would let the test pass.
        ADD_FAILURE() << "the service's refusal must reach the caller";
    } catch (const APIError& error) {
        EXPECT_EQ(error, APIError::forbidden(u"Not allowed"_s));
    }
}

} // namespace
