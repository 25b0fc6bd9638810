/*
 * Checks how web links and links of the kirun scheme are read into a nickname, a prepared message
 * or a room code, and how a room code is turned back into a link. Most tests are tables of
 * LinkCase rows passed to check, which compares the typed result of parse and then the three
 * single readers with the same row, so the four cannot drift apart. Hosts come from the build
 * settings, so the rows follow the configured domain. The rules for nicknames and room codes also
 * have their own checks without a link around them.
 */
#include "KirunKit/app/DeepLink.h"

#include "KirunKit/app/NickRules.h"
#include "KirunKit/core/BuildConfig.h"
#include "Printers.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace kirun;

namespace {

// Asked from the code under test instead of being spelled out, so the web rows hold for whatever
// host the build is set to.
const QString host = DeepLink::webHost();
const QString web = u"https://"_s + host;

std::optional<QString> none = std::nullopt;

TEST(NickRules, LengthAlphabetAndCase)
{
    // A valid nickname has 5 to 32 characters, begins with a lower-case ASCII letter and goes on
    // with such letters, digits or underscores. Upper case is refused here, although a link with
    // "@Ann_Lee" is accepted further down: the link reader lower-cases the name before it is used.
    const struct
    {
        QString nick;
        bool valid;
    } cases[] = {
        { u"anna"_s, false }, // 4
        { u"annab"_s, true }, // 5
        { QString(32, u'a'), true },
        { QString(33, u'a'), false },
        { u"ann_lee2"_s, true },
        { u"1annab"_s, false },
        { u"_annab"_s, false },
        { u"Annab"_s, false },
        { u"annaB"_s, false },
        { u"ann-lee"_s, false },
        { u"ann.lee"_s, false },
        { u"ann lee"_s, false },
        { u"annä_b"_s, false },
        { u"ａnnab"_s, false }, // a full-width letter
        { u"annab\r\n"_s, false },
        { QString(), false },
    };
    for (const auto& c : cases)
        EXPECT_EQ(NickRules::isValid(c.nick), c.valid) << c.nick.toStdString();
}

TEST(DeepLink, AllowedHostsComeFromTheBuild)
{
    const QString domain = QString::fromUtf8(build::productDomain);
    EXPECT_TRUE(DeepLink::allowedHosts().contains(host));
    EXPECT_TRUE(DeepLink::allowedHosts().contains(domain));
    EXPECT_TRUE(DeepLink::allowedHosts().contains(u"www."_s + domain));
    EXPECT_FALSE(host.isEmpty());
}

// One link with the result expected from each reader. A row names a nick or a room, not both, and
// a row without either stands for a link that must be refused.
struct LinkCase
{
    QString link;
    std::optional<QString> nick;
    // Belongs to a profile link, so it is set only in rows that also have a nick. An empty value
    // beside a nick means that the profile opens without a prepared text.
    std::optional<QString> message;
    std::optional<QString> room;
};

// Every table row through the typed value, then through each reader.
void check(const LinkCase& c)
{
    // Adds the link to the output of a failing expectation; the rows share these lines and could
    // not be told apart otherwise.
    SCOPED_TRACE(c.link.toStdString());
    // Stays empty when the row has neither nick nor room, and parse must then return nothing at
    // all.
    std::optional<DeepLink::Link> expected;
    if (c.nick)
        expected = DeepLink::ProfileLink { *c.nick, c.message };
    else if (c.room)
        expected = DeepLink::CallRoomLink { *c.room };
    EXPECT_EQ(DeepLink::parse(c.link), expected);
    EXPECT_EQ(DeepLink::nick(c.link), c.nick);
    EXPECT_EQ(DeepLink::messageText(c.link), c.message);
    EXPECT_EQ(DeepLink::roomCode(c.link), c.room);
}

TEST(DeepLink, ProfileAndPreparedMessageLinks)
{
    const QString www = u"https://www."_s + QString::fromUtf8(build::productDomain);
    // In a web link the nickname is the first path part, and one more part may follow:
    // "/@ann_lee/about" is read, "/@ann_lee/about/more" is refused. One trailing slash does no
    // harm. The kirun scheme puts the nickname straight after the two slashes, with its "@". The
    // query counts as a message only when the second part is exactly "write" and the item is
    // exactly "text"; with "writer" or "Text" the nickname is still returned, without a message.
    const LinkCase cases[] = {
        { web + u"/@Ann_Lee"_s, u"ann_lee"_s, none, none },
        { web + u"/@ann_lee/"_s, u"ann_lee"_s, none, none },
        { www + u"/@ann_lee/about"_s, u"ann_lee"_s, none, none },
        { web + u"/@ann_lee/about/more"_s, none, none, none },
        { web + u"/ann_lee"_s, none, none, none },
        { web + u"/x/@ann_lee"_s, none, none, none },
        { web + u"/@ann"_s, none, none, none },
        { u"https://elsewhere.test/@ann_lee"_s, none, none, none },
        { u"http://"_s + host + u"/@ann_lee"_s, none, none, none },
        { u"ftp://"_s + host + u"/@ann_lee"_s, none, none, none },
        { u"kirun://@annabel"_s, u"annabel"_s, none, none },
        { u"kirun://@AnnaBel/"_s, u"annabel"_s, none, none },
        { u"kirun:@annabel"_s, none, none, none },
        { u"kirun://annabel"_s, none, none, none },
        { u"kirun://@annabel?text=hi"_s, none, none, none },
        { u"kirun://@annabel/write?text=hi"_s, u"annabel"_s, u"hi"_s, none },
        { u"kirun://@annabel/write/more?text=hi"_s, none, none, none },
        { web + u"/@ann_lee/write?text=Hello%20there"_s, u"ann_lee"_s, u"Hello there"_s, none },
        // The first "text" item only; a "+" stays a plus sign.
        { web + u"/@ann_lee/write?x=1&text=a+b%2Bc&text=second"_s, u"ann_lee"_s, u"a+b+c"_s, none },
        // Trimmed of spaces and line breaks; nothing left is no message but still the nick.
        { web + u"/@ann_lee/write?text=%20%0A%20hi%20%0D%0A"_s, u"ann_lee"_s, u"hi"_s, none },
        { web + u"/@ann_lee/write?text=%20%20%0A"_s, u"ann_lee"_s, none, none },
        { web + u"/@ann_lee/write?text="_s, u"ann_lee"_s, none, none },
        { web + u"/@ann_lee/write?text"_s, u"ann_lee"_s, none, none },
        { web + u"/@ann_lee/write"_s, u"ann_lee"_s, none, none },
        { web + u"/@ann_lee/writer?text=hi"_s, u"ann_lee"_s, none, none },
        { web + u"/@ann_lee/Write?text=hi"_s, u"ann_lee"_s, none, none },
        { web + u"/@ann_lee/write?Text=hi"_s, u"ann_lee"_s, none, none },
        { web + u"/@ann_lee/write?text=%D0%BF%D1%80%D0%B8%D0%B2%D0%B5%D1%82"_s, u"ann_lee"_s, u"привет"_s, none },
    };
    for (const auto& c : cases)
        check(c);
}

TEST(DeepLink, RoomLinksAndCodes)
{
    const LinkCase cases[] = {
        { web + u"/c/abcdefghjk"_s, none, none, u"abcdefghjk"_s },
        { web + u"/c/abcdefghjk/"_s, none, none, u"abcdefghjk"_s },
        { web + u"/c/abcdefghjk?from=mail"_s, none, none, u"abcdefghjk"_s },
        { web + u"/c/z23456789m"_s, none, none, u"z23456789m"_s },
        { web + u"/c/ABCDEFGHJK"_s, none, none, none },
        { web + u"/c/abcdefghj"_s, none, none, none },
        { web + u"/c/abcdefghjkm"_s, none, none, none },
        { web + u"/c/abcdefghil"_s, none, none, none },
        { web + u"/c/abcdefgh0o"_s, none, none, none },
        { web + u"/c/abcdefghjk/more"_s, none, none, none },
        { web + u"/C/abcdefghjk"_s, none, none, none },
        { web + u"/x/abcdefghjk"_s, none, none, none },
        { u"http://"_s + host + u"/c/abcdefghjk"_s, none, none, none },
        { u"https://elsewhere.test/c/abcdefghjk"_s, none, none, none },
        { u"kirun://c/abcdefghjk"_s, none, none, u"abcdefghjk"_s },
        { u"kirun://x/abcdefghjk"_s, none, none, none },
        { u"kirun://c/abcdefghjk/more"_s, none, none, none },
        { u"kirun://c/c/abcdefghjk"_s, none, none, none },
        { u"kirun:c/abcdefghjk"_s, none, none, none },
        { u"kirun:///c/abcdefghjk"_s, none, none, none },
    };
    for (const auto& c : cases)
        check(c);

    // Together these three codes use 30 of the allowed characters once each. The one left, "9",
    // appears in the row with "z23456789m" above.
    for (QStringView code : { u"abcdefghjk", u"mnpqrstuvw", u"xyz2345678" })
        EXPECT_TRUE(DeepLink::isRoomCode(code)) << code.toString().toStdString();
    for (QStringView code : { u"abcdefghj1", u"abcdefghjO", u"abcdefghj ", u"abcdefghjé", u"", u"abcdefghjkk" })
        EXPECT_FALSE(DeepLink::isRoomCode(code)) << code.toString().toStdString();
    // 23 letters, a to z without i, l and o, plus the 8 digits from 2 to 9 make 31.
    EXPECT_EQ(DeepLink::roomCodeCharacters.size(), 31);
}

// QUrl lower-cases every host. An https host is a DNS name, so its case does
// not matter; the own scheme's authority is a fixed word and must be written
// exactly as the app writes it.
TEST(DeepLink, HostCaseRule)
{
    const QString upperWeb = u"https://"_s + host.toUpper();
    // The authority of the own scheme has to be the bare word, so a user name as in "u@c" or a
    // port as in "c:80" is refused even though the host itself is still "c".
    const LinkCase cases[] = {
        { upperWeb + u"/c/abcdefghjk"_s, none, none, u"abcdefghjk"_s },
        { upperWeb + u"/@ann_lee"_s, u"ann_lee"_s, none, none },
        { u"kirun://C/abcdefghjk"_s, none, none, none },
        { u"kirun://u@c/abcdefghjk"_s, none, none, none },
        { u"kirun://c:80/abcdefghjk"_s, none, none, none },
        // Schemes are compared as written.
        { u"HTTPS://"_s + host + u"/c/abcdefghjk"_s, none, none, none },
        { u"KIRUN://c/abcdefghjk"_s, none, none, none },
        { u"Kirun://@annabel"_s, none, none, none },
    };
    for (const auto& c : cases)
        check(c);
}

TEST(DeepLink, HostileLinksGiveNothingOrOnlyTheirValidPart)
{
    // Hosts are compared whole, never by their beginning or end. Where our host stands before an
    // "@" it is only user information, and the link really leads to elsewhere.test. Our host
    // inside the path has no meaning either.
    const LinkCase cases[] = {
        // Dot segments are parts like any other; nothing resolves them.
        { web + u"/c/../c/abcdefghjk"_s, none, none, none },
        { web + u"/../c/abcdefghjk"_s, none, none, none },
        { web + u"/c/abcdefghjk/.."_s, none, none, none },
        { web + u"/../@ann_lee"_s, none, none, none },
        // An encoded "/" never separates parts.
        { web + u"/c%2Fabcdefghjk"_s, none, none, none },
        { web + u"/c/abcdefghjk%2F"_s, none, none, none },
        { web + u"/@ann_lee%2Fwrite?text=hi"_s, none, none, none },
        { u"kirun://c/abcdefghjk%2F"_s, none, none, none },
        // A host made to look like one of ours: one that only ends or begins
        // like ours is another host.
        { u"https://evil"_s + host + u"/c/abcdefghjk"_s, none, none, none },
        { u"https://evil."_s + host + u"/c/abcdefghjk"_s, none, none, none },
        { u"https://"_s + host + u".evil.example/c/abcdefghjk"_s, none, none, none },
        { u"https://evil"_s + host + u"/@ann_lee"_s, none, none, none },
        { u"https://evil."_s + host + u"/@ann_lee/write?text=hi"_s, none, none, none },
        { u"https://"_s + host + u".evil.example/@ann_lee"_s, none, none, none },
        { u"https://"_s + host + u".elsewhere.test/c/abcdefghjk"_s, none, none, none },
        { u"https://elsewhere.test/"_s + host + u"/c/abcdefghjk"_s, none, none, none },
        { u"https://"_s + host + u"@elsewhere.test/c/abcdefghjk"_s, none, none, none },
        // Not a link at all, or one the parser would have to repair.
        { QString(), none, none, none },
        { u"abcdefghjk"_s, none, none, none },
        { u"@ann_lee"_s, none, none, none },
        { web + u"/c/abc defghj"_s, none, none, none },
        { u"kirun://@ann lee"_s, none, none, none },
        // An over-long nickname, and a link of a megabyte.
        { web + u"/@"_s + QString(33, u'a'), none, none, none },
        { web + u"/c/"_s + QString(1 << 20, u'a'), none, none, none },
    };
    // The last row carries a code of 1,048,576 characters, which must be refused like one that is
    // a single character too long.
    for (const auto& c : cases)
        check(c);
}

TEST(DeepLink, MessageIsCutToFiveHundredUserPerceivedCharacters)
{
    // Each of the two code points takes two UTF-16 units, so one flag adds 4 to the size of a
    // QString.
    const QString flag = u"🇺🇦"_s; // two code points, one character
    const QString accented = u"e\u0301"_s;
    // The limit counts what a reader sees as one character, not units of storage. 499 letters and
    // a flag are 500 characters in 503 units and must stay whole; a cut made by units would split
    // the flag.
    const struct
    {
        QString text;
        QString expected;
    } cases[] = {
        { QString(600, u'x'), QString(500, u'x') },
        { flag.repeated(600), flag.repeated(500) },
        { accented.repeated(600), accented.repeated(500) },
        { QString(500, u'y'), QString(500, u'y') },
        { QString(499, u'y') + flag, QString(499, u'y') + flag },
        { QString(100000, u'z'), QString(500, u'z') },
    };
    for (const auto& c : cases) {
        // Encoding keeps spaces, signs and non-ASCII text intact inside the query. Its result is
        // plain ASCII, so reading it as Latin-1 loses nothing.
        const QString link = web + u"/@ann_lee/write?text="_s + QString::fromLatin1(QUrl::toPercentEncoding(c.text));
        const auto message = DeepLink::messageText(link);
        // Stops the test here when there is no message, since the next lines read the value.
        ASSERT_TRUE(message.has_value());
        // Sizes are in UTF-16 units: 2000 for 500 flags and 1000 for 500 accented letters. A wrong
        // cut shows up here as two short numbers.
        EXPECT_EQ(message->size(), c.expected.size());
        EXPECT_EQ(*message, c.expected);
    }
}

TEST(DeepLink, RoomLinkOfACode)
{
    EXPECT_EQ(DeepLink::roomLink(u"abcdefghjk"), web + u"/c/abcdefghjk"_s);
    // Building a link and reading it must give the same code back, so the two directions have to
    // change together.
    EXPECT_EQ(DeepLink::roomCode(*DeepLink::roomLink(u"abcdefghjk")), u"abcdefghjk"_s);
    // The code is checked before it is put into the address. Otherwise "../@annabel" or
    // "abcdefghjk?x" would produce a link with a different path or a query.
    for (QStringView bad : { u"abc", u"../@annabel", u"abcdefghjk/x", u"abcdefghjk?x" })
        EXPECT_EQ(DeepLink::roomLink(bad), none) << bad.toString().toStdString();
}

} // namespace
