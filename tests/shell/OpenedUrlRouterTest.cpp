// URLs handed to the app reach the link handler first, then sign-in redirects.
#include "KirunKit/shell/OpenedUrlRouter.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

TEST(OpenedUrlRouter, ReadsEachURLOnceThenTriesTheOtherHandlersInOrder)
{
    QStringList seen;
    kirun::OpenedUrlRouter router;
    // The link handler gets the service's links already read; the stand-in
    // redirect handler takes what comes back from a browser sign-in.
    router.setLinkHandler([&](const kirun::DeepLink::Link& link) {
        // A link that is not a room is read as a profile; `std::get` would throw for another kind,
        // so the table holds only these two kinds of link.
        const auto* room = std::get_if<kirun::DeepLink::CallRoomLink>(&link);
        seen << u"link:"_s + (room ? room->code : std::get<kirun::DeepLink::ProfileLink>(link).nick);
    });
    router.addHandler([&](const QString& link) {
        seen << u"other:"_s + link;
        // Returning false passes the URL on to the next handler, so this one only records what
        // gets past the link handler.
        return false;
    });
    router.addHandler([&](const QString& link) {
        seen << u"redirect:"_s + link;
        return link.startsWith(u"kirun://auth/oauth");
    });

    const struct
    {
        const char* url;
        bool taken;
        QStringList order;
    } cases[] = {
        { "kirun://c/abcdefghjk", true, { u"link:abcdefghjk"_s } },
        { "kirun://@annabel/write?text=hi", true, { u"link:annabel"_s } },
        { "kirun://auth/oauth?code=1", true,
            { u"other:kirun://auth/oauth?code=1"_s, u"redirect:kirun://auth/oauth?code=1"_s } },
        { "kirun://other", false, { u"other:kirun://other"_s, u"redirect:kirun://other"_s } },
    };
    for (const auto& c : cases) {
        // The handlers share one list, so it is emptied to keep each case's trace its own.
        seen.clear();
        EXPECT_EQ(router.route(QString::fromUtf8(c.url)), c.taken) << c.url;
        EXPECT_EQ(seen, c.order) << c.url;
    }
}

TEST(DesktopLinks, ArgumentsThatAreLinksStayAsWritten)
{
    const QStringList arguments { u"kirun://C/abcdefghjk"_s, u"--verbose"_s, u"/home/ann/file.txt"_s,
        u"file:///etc/passwd"_s, u"no link"_s, u"https://x.test/@Ann"_s, u"kirun://c/a\nb"_s, u"-platform"_s };
    // Two of the eight arguments remain, in their order and with their capitals. The file URL and
    // the link with a line break inside are dropped.
    EXPECT_EQ(kirun::DesktopLinks::fromArguments(arguments),
        (QStringList { u"kirun://C/abcdefghjk"_s, u"https://x.test/@Ann"_s }));
}

} // namespace
