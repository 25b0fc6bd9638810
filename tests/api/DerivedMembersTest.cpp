// Members computed from wire records: the short texts of call records, the
// LinkedIn contact's names and search test, conversions to Person, and the
// equality rules that differ from plain field-by-field comparison.
#include "KirunKit/api/Account.h"
#include "KirunKit/api/CallHistory.h"
#include "KirunKit/api/LinkedIn.h"
#include "KirunKit/api/Pages.h"
#include "KirunKit/api/PeopleSearch.h"
#include "KirunKit/api/Rooms.h"
#include "KirunKit/api/TextCase.h"

#include <QSet>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using kirun::CallRecord;
using kirun::FoundPerson;
using kirun::LinkedInContact;
using kirun::MessageRequest;
using kirun::PageRef;
using kirun::PageWork;
using kirun::Person;

namespace {

// One fixed instant in UTC, shared by the requests and proposals below, so that whole records can
// be compared without reading the clock.
const QDateTime created = QDateTime(QDate(2024, 5, 1), QTime(10, 0), Qt::UTC);

// Minutes are never carried into hours: 3725 seconds are 62 minutes and 5 seconds, and 6000
// seconds give three digits of minutes. Two digits are the least on each side, and a negative
// duration reads as zero.
TEST(CallRecordTexts, DurationIsMinutesAndSecondsWithoutHours)
{
    const std::pair<qint64, QString> cases[] = {
        { 0, u"00:00"_s },
        { 59, u"00:59"_s },
        { 61, u"01:01"_s },
        { 3725, u"62:05"_s },
        { -5, u"00:00"_s },
        { 6000, u"100:00"_s },
    };
    for (const auto& [seconds, text] : cases) {
        CallRecord record;
        record.durationSeconds = seconds;
        EXPECT_EQ(record.durationText(), text) << seconds;
    }
}

// The arrow appears only when both codes are present. With one code that code stands alone, and
// with none the text is empty.
TEST(CallRecordTexts, LanguagePairUpperCasesThePresentCodes)
{
    const struct
    {
        std::optional<QString> mine, partner;
        QString pair;
    } cases[] = {
        { u"en"_s, u"de"_s, u"EN → DE"_s }, { std::nullopt, u"de"_s, u"DE"_s },
        { u"pt-br"_s, std::nullopt, u"PT-BR"_s }, { std::nullopt, std::nullopt, u""_s },
        { u""_s, u"de"_s, u" → DE"_s }, // an empty code is still present
        { u"tr"_s, u"straße"_s, u"TR → STRASSE"_s }, // full Unicode upper-casing
    };
    for (const auto& c : cases) {
        // A fresh record for each case keeps an optional set by the case before from leaking into
        // this one.
        CallRecord record;
        record.myLang = c.mine;
        record.partnerLang = c.partner;
        EXPECT_EQ(record.languagePair(), c.pair);
    }
}

// Status and role are compared case by case with the exact lower-case words, so any other spelling
// counts as not live or not host.
TEST(CallRecordTexts, LiveAndHostCompareExactly)
{
    CallRecord record;
    // The first pair names its type, and the braced ones after it take it over.
    for (const auto& [status, live] : { std::pair { u"live"_s, true }, { u"Live"_s, false }, { u"LIVE"_s, false } }) {
        record.status = status;
        EXPECT_EQ(record.isLive(), live) << status.toStdString();
    }
    record.role = u"host"_s;
    EXPECT_TRUE(record.isHost());
    record.role = u"Host"_s;
    EXPECT_FALSE(record.isHost());

    kirun::JoinResponse join { u"wss://m"_s, u"t"_s, u"me"_s, u"Host"_s };
    EXPECT_FALSE(join.isHost());
    join.role = u"host"_s;
    EXPECT_TRUE(join.isHost());
}

// Builds a contact whose fields hold different words, so a search case can tell which field it
// hit. The word zeta-profile occurs only in the profile address. There is no matched account until
// a test sets one.
LinkedInContact ada(QString first = u"Ada"_s, QString last = u"Lovelace"_s)
{
    LinkedInContact contact;
    contact.id = u"c1"_s;
    contact.firstName = std::move(first);
    contact.lastName = std::move(last);
    contact.company = u"Acme Ltd"_s;
    contact.position = u"CTO"_s;
    contact.email = u"ada@example.test"_s;
    contact.url = u"https://linkedin.example/in/zeta-profile"_s;
    return contact;
}

TEST(LinkedInContactTexts, NamesAndHeadlinesLeaveOutOnlyEmptyParts)
{
    EXPECT_EQ(ada().fullName(), u"Ada Lovelace"_s);
    EXPECT_EQ(ada(u"Ada"_s, u""_s).fullName(), u"Ada"_s);
    EXPECT_EQ(ada(u""_s, u""_s).fullName(), u""_s);
    // A first name of one blank is not empty, so it is kept and the separator follows it, which
    // gives two blanks before the last name. Nothing is trimmed.
    EXPECT_EQ(ada(u" "_s, u"Lovelace"_s).fullName(), u"  Lovelace"_s);

    LinkedInContact contact = ada();
    EXPECT_EQ(contact.headline(), u"CTO · Acme Ltd"_s);
    // Clearing one part takes the separator with it, so no dot is left hanging before the company.
    contact.position.clear();
    EXPECT_EQ(contact.headline(), u"Acme Ltd"_s);
    contact.company.clear();
    EXPECT_EQ(contact.headline(), u""_s);
}

// The fields are joined with single blanks and lower-cased, and each word must occur somewhere in
// the result. Ada's text begins "ada lovelace acme ltd", so "lovelace acme" matches across two
// fields. Without a last name it begins "ada  acme ltd", where the empty field leaves a second
// blank. An empty list of words matches because there is nothing to fail.
TEST(LinkedInContactTexts, MatchesEveryLowerCaseWordOfTheSearchedFields)
{
    const struct
    {
        LinkedInContact contact;
        QStringList words;
        bool matches;
    } cases[] = {
        { ada(), { u"ada"_s, u"acme"_s }, true },
        { ada(), { u"ada"_s, u"zeta"_s }, false },
        { ada(), { u"Ada"_s }, false }, // words are not case-folded
        { ada(), {}, true },
        { ada(), { u"zeta-profile"_s }, false }, // the profile address is not searched
        { ada(), { u"lovelace acme"_s }, true }, // the joined text holds the space
        { ada(u"Ada"_s, u""_s), { u"ada acme"_s }, false }, // two spaces where the last name is empty
        { ada(u"Ada"_s, u""_s), { u"ada  acme"_s }, true },
        { ada(), { u""_s }, false }, // an empty word is never contained
        { ada(), { u"ada"_s, u""_s }, false },
        { ada(u"Ren\u00e9"_s), { u"rene\u0301"_s }, true }, // canonically equivalent forms
        { ada(u"Rene\u0301"_s), { u"ren\u00e9"_s }, true },
        { ada(u"ÉLODIE"_s), { u"élodie"_s }, true }, // the text is lower-cased
        { ada(), { u"example.test"_s, u"cto"_s }, true },
    };
    for (const auto& c : cases) {
        // Contacts look alike from case to case, so the words, joined by bars, identify the one
        // that failed.
        SCOPED_TRACE(c.words.join(u'|').toStdString());
        EXPECT_EQ(c.contact.matches(c.words), c.matches);
    }
}

TEST(LinkedInContactTexts, PersonOnlyForAMatchedAccount)
{
    LinkedInContact contact = ada();
    // Without a matched account there is no person, however complete the contact's own fields are.
    EXPECT_FALSE(contact.person());

    // The account's name differs from the contact's Ada Lovelace, so the checks below show that
    // the person is built from the account.
    contact.onKirun = kirun::LinkedInAccount { u"U1"_s, u"Ada L."_s, u"https://p/1.jpg"_s, u"en"_s, u"ada_l"_s };
    // The conversion stamps the person with the current time, so the test takes a lower bound
    // first.
    const QDateTime before = QDateTime::currentDateTimeUtc();
    const auto person = contact.person();
    // An ASSERT, since the lines below dereference the optional.
    ASSERT_TRUE(person);
    EXPECT_EQ(person->id, u"U1"_s);
    EXPECT_EQ(person->name, u"Ada L."_s);
    EXPECT_EQ(person->lang, u"en"_s);
    EXPECT_EQ(person->photoUrl, u"https://p/1.jpg"_s);
    EXPECT_EQ(person->nick, u"ada_l"_s);
    EXPECT_EQ(person->calls, 0);
    EXPECT_EQ(person->seconds, 0);
    EXPECT_GE(person->firstAt, before);
    // Both dates must come from one reading of the clock, as two readings could differ slightly.
    EXPECT_EQ(person->firstAt, person->lastAt);
    EXPECT_FALSE(person->tz);
    EXPECT_FALSE(person->request);
    EXPECT_FALSE(person->page);
}

// A hit with a page id but neither kind nor owner. The tests add these one at a time to see which
// of them turns it into a company.
FoundPerson hit()
{
    FoundPerson found;
    found.id = u"U7"_s;
    found.nick = u"acme_co"_s;
    found.name = u"Acme"_s;
    found.photoUrl = u"https://p/logo.png"_s;
    found.lang = u"de"_s;
    found.pageId = u"P9"_s;
    return found;
}

// Conversion takes the company route only if the kind is exactly "company" and a page id is
// present. The person is then the owner, and the hit's nick, name and photo move to the page.
TEST(FoundPersonConversion, CompanyHitsBecomeTheOwnerThroughTheirPage)
{
    // No kind: a personal hit even with a page id.
    FoundPerson personal = hit();
    Person p = personal.person();
    EXPECT_EQ(p.id, u"U7"_s);
    EXPECT_EQ(p.name, u"Acme"_s);
    EXPECT_EQ(p.photoUrl, u"https://p/logo.png"_s);
    EXPECT_EQ(p.nick, u"acme_co"_s);
    EXPECT_FALSE(p.page);

    // "Company" is not a company hit; "company" without a page id neither.
    for (auto [kind, pageId] :
        { std::pair<QString, std::optional<QString>> { u"Company"_s, u"P9"_s }, { u"company"_s, std::nullopt } }) {
        FoundPerson found = hit();
        found.kind = kind;
        found.pageId = pageId;
        const Person q = found.person();
        EXPECT_EQ(q.nick, u"acme_co"_s);
        EXPECT_FALSE(q.page);
    }

    // A company hit without an owner: named after the page, no photo, the photo is the page's logo.
    FoundPerson company = hit();
    company.kind = u"company"_s;
    p = company.person();
    EXPECT_EQ(p.name, u"Acme"_s);
    // The photo of a company hit is the logo, so it must not appear as the face of the owner. The
    // nick likewise belongs to the page and is left out of the person.
    EXPECT_FALSE(p.photoUrl);
    EXPECT_FALSE(p.nick);
    ASSERT_TRUE(p.page);
    // The hit's own id, U7, becomes the owner of the page, and the page takes its id from the page
    // id, P9.
    EXPECT_EQ(*p.page, (PageRef { u"P9"_s, u"acme_co"_s, u"Acme"_s, u"https://p/logo.png"_s, u"U7"_s, false }));
    EXPECT_EQ(p.calls, 0);
    EXPECT_EQ(p.firstAt, p.lastAt);

    // With an owner: the owner's name and photo, the page still not the user's own.
    company.owner = kirun::FoundOwner { u"Max"_s, u"https://p/max.jpg"_s };
    p = company.person();
    EXPECT_EQ(p.name, u"Max"_s);
    EXPECT_EQ(p.photoUrl, u"https://p/max.jpg"_s);
    EXPECT_EQ(p.page->mine, false);
    EXPECT_EQ(p.page->ownerId, u"U7"_s);
    // With a page that is not the user's own, the title puts the page's name before the person's.
    EXPECT_EQ(p.title(), u"Acme · Max"_s);
    // The key joins the person's id and the page's id with a hash sign. Only the page's part is
    // lower-cased: U7 and P9 give U7#p9.
    EXPECT_EQ(p.chatKey(), u"U7#p9"_s);
}

// A request without page or proposal. The sender's values are positional: id, name, photo address,
// language, nick.
MessageRequest request()
{
    MessageRequest r;
    r.id = u"R1"_s;
    r.from = { u"U2"_s, u"Lea"_s, u"https://p/lea.jpg"_s, u"fr"_s, u"lea_x"_s };
    r.createdAt = created;
    r.count = 2;
    return r;
}

TEST(MessageRequestConversion, SenderReachedThroughTheUsersOwnPage)
{
    Person p = request().person();
    // The Person constructor takes the language before the photo address, the reverse of the
    // sender's order. Both dates come from the creation of the request, and calls and seconds
    // start at zero.
    EXPECT_EQ(p,
        Person(u"U2"_s, u"Lea"_s, u"fr"_s, u"https://p/lea.jpg"_s, 0, 0, created, created, std::nullopt, u"lea_x"_s,
            std::nullopt, std::nullopt));

    // The page of a request is the one the sender wrote to, so the conversion sets mine to true
    // whether the page said false or nothing.
    for (std::optional<bool> said : { std::optional<bool>(false), std::optional<bool>() }) {
        MessageRequest r = request();
        r.page = PageRef { u"MyPage"_s, u"me_co"_s, u"Me Co"_s, u"https://p/me.png"_s, std::nullopt, said };
        p = r.person();
        ASSERT_TRUE(p.page);
        EXPECT_EQ(p.page->mine, true);
        EXPECT_TRUE(p.viaMyPage());
        // On the user's own page the title is the sender's name alone, and the picture is the
        // sender's and not the logo.
        EXPECT_EQ(p.title(), u"Lea"_s);
        EXPECT_EQ(p.avatarUrl(), u"https://p/lea.jpg"_s);
        EXPECT_EQ(p.chatKey(), u"U2#mypage"_s);
    }
}

TEST(RecordEquality, FollowsEachRecordsOwnRule)
{
    // Works: foundUrl and the local identity take no part.
    PageWork a(u"W1"_s, u"App"_s, u"https://a"_s, u""_s, std::nullopt);
    // The copy takes the local identity along, so a new one has to be assigned before the
    // comparison can show that it is ignored.
    PageWork b = a;
    b.foundUrl = u"https://found"_s;
    b.localID = QUuid::createUuid().toString(QUuid::WithoutBraces);
    EXPECT_EQ(a, b);
    // Equal values must have equal hashes, or a QSet could hold both. A field left out of equality
    // must therefore stay out of the hash too.
    EXPECT_EQ(qHash(a), qHash(b));
    EXPECT_NE(PageWork().localID, PageWork().localID);
    // An empty image address is a value and differs from an absent one.
    b.imageUrl = u""_s;
    EXPECT_NE(a, b);

    // Requests differing only in count, or only in their proposal, differ.
    MessageRequest r = request();
    MessageRequest counted = r;
    counted.count = 3;
    EXPECT_NE(r, counted);
    MessageRequest proposed = r;
    proposed.proposal = kirun::RequestProposal { u"X"_s, created, 30 };
    EXPECT_NE(r, proposed);
    MessageRequest moved = proposed;
    // Both requests have a proposal here, so the comparison has to look inside it and not only at
    // its presence.
    moved.proposal->minutes = 45;
    EXPECT_NE(proposed, moved);

    // Persons differing only in their page's `mine` differ; equal persons hash alike.
    Person p = request().person();
    Person q = p;
    EXPECT_EQ(qHash(p), qHash(q));
    // Here mine has no value, and in the copy made next it is false. That is the only difference
    // between the two persons.
    q.page = PageRef { .id = u"P"_s };
    Person s = q;
    s.page->mine = false;
    EXPECT_NE(q, s);
    // Four persons go in and the repeated p is dropped, which needs hash and equality to agree.
    EXPECT_EQ(QSet<Person>({ p, q, s, p }).size(), 3);

    // Absent differs from false in page references.
    EXPECT_NE((PageRef { .id = u"P"_s }), (PageRef { .id = u"P"_s, .mine = false }));
}

TEST(AccountRecords, ProviderNamesAndIdentityIds)
{
    using namespace kirun::SignIn;
    // The provider name follows from the kind of sign-in the endpoint holds, not from the values
    // inside it.
    const std::pair<kirun::SignInEndpoint, QString> providers[] = {
        { { Apple { .identityToken = u"t"_s } }, u"apple"_s },
        { { Google { u"t"_s } }, u"google"_s },
        { { LinkedIn { .code = u"c"_s, .redirectURI = u"https://r"_s } }, u"linkedin"_s },
        { { Dev { u"c"_s, u"n"_s } }, u"dev"_s },
    };
    for (const auto& [endpoint, name] : providers)
        EXPECT_EQ(endpoint.provider(), name);

    const kirun::Identity apple { .provider = u"apple"_s };
    EXPECT_EQ(apple.id(), u"apple"_s);
    // The date of linking takes no part in the id, so it stays the same when only that date is
    // filled in.
    EXPECT_EQ((kirun::Identity { .provider = u"apple"_s, .linkedAt = created }).id(), apple.id());
    // The id is the provider followed directly by the email, with no separator. Without an email
    // it is the provider alone, as with apple above.
    EXPECT_EQ((kirun::Identity { .provider = u"google"_s, .email = u"a@b.c"_s }).id(), u"googlea@b.c"_s);
}

// The mappings work on whole strings because the length can change: ß becomes SS in upper case,
// and İ becomes an i followed by a combining dot in lower case. The result must not depend on the
// locale of the machine.
TEST(TextCase, FullLocaleIndependentMappings)
{
    const struct
    {
        QString text, lower, upper;
    } cases[] = {
        { u"Anna LEE"_s, u"anna lee"_s, u"ANNA LEE"_s },
        { u"ΟΔΟΣ ΣΑ"_s, u"οδο\u03c2 \u03c3α"_s, u"ΟΔΟΣ ΣΑ"_s }, // final sigma only at the end of a word
        { u"\u0130stanbul"_s, u"i\u0307stanbul"_s, u"\u0130STANBUL"_s }, // dotted capital I, not Turkish rules
        { u"straße"_s, u"straße"_s, u"STRASSE"_s },
        { u""_s, u""_s, u""_s },
    };
    for (const auto& c : cases) {
        EXPECT_EQ(kirun::lowerCased(c.text), c.lower) << c.text.toStdString();
        EXPECT_EQ(kirun::upperCased(c.text), c.upper) << c.text.toStdString();
    }
}

} // namespace
