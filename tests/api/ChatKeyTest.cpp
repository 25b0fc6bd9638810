// Conversation keys, page references and how a people-list entry is shown.
#include "KirunKit/api/ChatKey.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using kirun::PageRef;
using kirun::Person;
namespace ChatKey = kirun::ChatKey;

namespace {

// Fixes each field the tests do not vary, including both times, so two people built here differ
// only by id, name and page.
Person person(std::optional<QString> id, QString name, std::optional<PageRef> page = std::nullopt)
{
    const QDateTime at = QDateTime(QDate(2024, 1, 1), QTime(0, 0), Qt::UTC);
    return Person(std::move(id), std::move(name), std::nullopt, u"https://p/photo.jpg"_s, 1, 60, at, at, std::nullopt,
        std::nullopt, std::nullopt, std::move(page));
}

// Takes `mine` second because most callers vary it, although it is the last field of PageRef.
PageRef page(QString id, std::optional<bool> mine = std::nullopt, std::optional<QString> name = std::nullopt,
    std::optional<QString> logo = std::nullopt)
{
    return PageRef { std::move(id), std::nullopt, std::move(name), std::move(logo), std::nullopt, mine };
}

TEST(ChatKeys, MakeAndPersonKeysAgree)
{
    // A missing and an empty page id both give the bare account id. Otherwise the key is the
    // account, a hash and the page id in lower case: "U1" with "AbC" gives "U1#abc".
    const struct
    {
        QString account;
        std::optional<QString> pageId;
        QString key;
    } cases[] = {
        { u"U1"_s, std::nullopt, u"U1"_s }, { u"U1"_s, u""_s, u"U1"_s }, { u"U1"_s, u"AbC"_s, u"U1#abc"_s },
        { u"Ab"_s, u"P"_s, u"Ab#p"_s }, // the account id keeps its case
        { u"U1"_s, u"Page-7"_s, u"U1#page-7"_s },
        { u"U1"_s, u" Σ "_s, u"U1# \u03c3 "_s }, // nothing trimmed; a lone sigma is no word end
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.key.toStdString());
        EXPECT_EQ(ChatKey::make(c.account, c.pageId), c.key);
        // Keeps the two bare cases apart: no page id makes a person without a page, an empty one
        // makes a person whose page has an empty id.
        const Person p = person(c.account, u"N"_s, c.pageId ? std::optional(page(*c.pageId)) : std::nullopt);
        EXPECT_EQ(p.chatKey(), c.key);
        EXPECT_EQ(p.chatID(), c.key);
        EXPECT_TRUE(p.hasAccount());
        // A note from the same account and page must lead to the same conversation as the person
        // does, so its key is checked against the same value.
        kirun::InboxNote note;
        note.from.id = c.account;
        note.page = p.page;
        EXPECT_EQ(note.chatKey(), c.key);
    }

    // Without an account there is no chat id, and the key is built from the name in lower case
    // behind a "guest:" prefix.
    const Person guest = person(std::nullopt, u"Anna Lee"_s);
    EXPECT_FALSE(guest.hasAccount());
    EXPECT_FALSE(guest.chatID());
    EXPECT_EQ(guest.chatKey(), u"guest:anna lee"_s);
    // A guest's page plays no part in the key, and the spaces around the name are kept.
    EXPECT_EQ(person(std::nullopt, u" ANNA MARIA "_s, page(u"P"_s)).chatKey(), u"guest: anna maria "_s);
}

TEST(ChatKeys, PersonIDIsTheFirstPieceBetweenHashes)
{
    // Empty pieces are skipped, so "##a#b" gives "a", while a key of hashes alone gives an empty
    // id. A key without a hash comes back whole.
    const std::pair<QString, QString> cases[] = {
        { u"U1#abc"_s, u"U1"_s },
        { u"U1"_s, u"U1"_s },
        { u"#abc"_s, u"abc"_s },
        { u"U1#"_s, u"U1"_s },
        { u""_s, u""_s },
        { u"##"_s, u""_s },
        { u"##a#b"_s, u"a"_s },
        { u"guest:anna"_s, u"guest:anna"_s },
    };
    for (const auto& [key, id] : cases)
        EXPECT_EQ(ChatKey::personID(key), id) << key.toStdString();
}

TEST(ChatKeys, DistinctPeopleKeepsOneEntryPerAccountInInputOrder)
{
    const Person aViaP = person(u"A"_s, u"Ann"_s, page(u"P"_s));
    const Person aViaQ = person(u"A"_s, u"Ann"_s, page(u"Q"_s));
    const Person aDirect = person(u"A"_s, u"Ann"_s);
    const Person b = person(u"B"_s, u"Ben"_s);
    const Person guest = person(std::nullopt, u"Gus"_s);
    // Has the same chat key as `guest`, "guest:gus", because the name is lowered.
    const Person guestLoud = person(std::nullopt, u"GUS"_s);
    const Person bViaP = person(u"B"_s, u"Ben"_s, page(u"P"_s));

    // A direct entry beats those via a page; without one, the first page listed wins. Entries that
    // share the winner's key all stay, which is why two of `aViaP` survive while `aViaQ` goes. In
    // the last row B and A both have a direct entry, so the three page entries are dropped and the
    // rest keep their input order.
    const struct
    {
        const char* what;
        QList<Person> input, output;
    } cases[] = {
        { "empty", {}, {} },
        { "direct wins", { aViaP, aDirect }, { aDirect } },
        { "first page wins", { aViaP, aViaQ }, { aViaP } },
        { "no duplicates", { b, aViaP, guest }, { b, aViaP, guest } },
        { "guests differing in case share one key", { guest, guestLoud }, { guest, guestLoud } },
        { "same account and page both stay", { aViaP, aViaP, aViaQ }, { aViaP, aViaP } },
        { "winner keeps its place", { bViaP, aViaQ, b, aDirect, aViaP }, { b, aDirect } },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(ChatKey::distinctPeople(c.input), c.output);
    }
}

TEST(PersonDisplay, TitleAvatarAndOwnPages)
{
    // Someone else's page puts its name before the person's and its logo in place of the photo.
    // One's own page changes neither. An empty page name adds no prefix, but an empty logo still
    // counts as present, so the avatar is an empty string and not the photo.
    const struct
    {
        const char* what;
        std::optional<PageRef> page;
        QString title;
        std::optional<QString> avatar;
        bool viaMyPage;
    } cases[] = {
        { "direct", std::nullopt, u"Max"_s, u"https://p/photo.jpg"_s, false },
        { "someone else's page", page(u"P"_s, false, u"Acme"_s, u"https://p/logo.png"_s), u"Acme · Max"_s,
            u"https://p/logo.png"_s, false },
        { "mine absent counts as not mine", page(u"P"_s, std::nullopt, u"Acme"_s), u"Acme · Max"_s,
            u"https://p/photo.jpg"_s, false },
        { "own page", page(u"P"_s, true, u"Acme"_s, u"https://p/logo.png"_s), u"Max"_s, u"https://p/photo.jpg"_s,
            true },
        { "empty page name", page(u"P"_s, false, u""_s, u""_s), u"Max"_s, u""_s, false },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const Person p = person(u"U"_s, u"Max"_s, c.page);
        EXPECT_EQ(p.title(), c.title);
        EXPECT_EQ(p.avatarUrl(), c.avatar);
        EXPECT_EQ(p.viaMyPage(), c.viaMyPage);
    }
    // With neither a page logo nor a photo, the avatar is absent rather than an empty string.
    Person noPhoto = person(u"U"_s, u"Max"_s);
    noPhoto.photoUrl.reset();
    EXPECT_FALSE(noPhoto.avatarUrl());
}

TEST(PageRefOwnership, MineWinsThenOwnerIdsCompareCaseInsensitively)
{
    // A set `mine` decides alone, so false holds even when the ids are equal. When it is absent,
    // both ids must be present and match regardless of case: "ABC" and "abc" do, "ABC" and "abd"
    // do not.
    const struct
    {
        std::optional<bool> mine;
        std::optional<QString> owner, given;
        bool isMine;
    } cases[] = {
        { false, u"U1"_s, u"U1"_s, false },
        { true, std::nullopt, std::nullopt, true },
        { std::nullopt, u"ABC"_s, u"abc"_s, true },
        { std::nullopt, u"ABC"_s, std::nullopt, false },
        { std::nullopt, std::nullopt, u"abc"_s, false },
        { std::nullopt, u"ABC"_s, u"abd"_s, false },
    };
    for (const auto& c : cases) {
        // The fields are filled by position, with the owner fifth and `mine` last, so a change in
        // PageRef's field order has to be followed here.
        const PageRef ref { u"P"_s, std::nullopt, std::nullopt, std::nullopt, c.owner, c.mine };
        EXPECT_EQ(ref.isMine(c.given), c.isMine);
    }
}

} // namespace
