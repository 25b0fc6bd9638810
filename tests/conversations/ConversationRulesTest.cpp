// The conversations list's rules: search and folders, folder rows and the
// row menu, the row's texts, the planned-call pick, the person labels and
// the refusal texts of first contact.
#include "IntlReference.h"
#include "KirunKit/api/Scheduling.h"
#include "KirunKit/client/ApiCoding.h"
#include "KirunKit/conversations/ChatListRules.h"
#include "KirunKit/conversations/PersonLabels.h"
#include "KirunKit/conversations/RowTexts.h"
#include "KirunKit/design/InterfaceLocale.h"

#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QSet>
#include <QTimeZone>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace kirun;
using namespace kirun::ChatListRules;
using namespace kirun::ConversationTexts;
using kirun::test::asIcu72;
using namespace kirun::PersonLabels;

namespace {

// Times are written as ISO text ending in Z. A mistyped one would give an invalid QDateTime
// without any error here, so it would show up as an odd result in the test that uses it.
QDateTime at(const char* text)
{
    return QDateTime::fromString(QString::fromLatin1(text), Qt::ISODate).toUTC();
}

// A person without an id is a guest. The last contact is fixed at 3 December 2026, 14:05 UTC,
// which is where the "Dec 3" in the subtitles further down comes from.
Person somebody(std::optional<QString> id, const QString& name, std::optional<QString> nick = std::nullopt,
    std::optional<QString> lang = std::nullopt, std::optional<PageRef> page = std::nullopt)
{
    Person person;
    person.id = std::move(id);
    person.name = name;
    person.nick = std::move(nick);
    person.lang = std::move(lang);
    person.page = std::move(page);
    person.lastAt = at("2026-12-03T14:05:00Z");
    return person;
}

PageRef page(const QString& id, std::optional<QString> name, std::optional<bool> mine)
{
    PageRef ref;
    ref.id = id;
    ref.name = std::move(name);
    ref.mine = mine;
    return ref;
}

QStringList names(const QList<Person>& people)
{
    QStringList list;
    for (const Person& person : people)
        list.append(person.name);
    return list;
}

// The interface language belongs to one shared instance, so a test that changed it would affect
// those that run after it. The old value is read before English is set and put back even when the
// test fails.
class InterfaceLanguage : public ::testing::Test
{
protected:
    void SetUp() override
    {
        before = interfaceLocaleID();
        InterfaceLocale::instance().setLocaleID(u"en"_s);
    }
    void TearDown() override { InterfaceLocale::instance().setLocaleID(before); }
    QString before;
};

} // namespace

TEST(ChatListSearch, FindsByTitleNicknameOrExactLanguageAcrossFolders)
{
    const QList<Person> people {
        somebody(u"1"_s, u"Ann"_s, std::nullopt, u"en"_s),
        somebody(u"2"_s, u"Bo"_s, u"ann"_s, u"de"_s),
        somebody(u"3"_s, u"Cy"_s, u"hannah"_s, u"ru"_s),
        somebody(u"4"_s, u"Dee"_s, u"dee"_s, u"fr"_s), // archived
        somebody(std::nullopt, u"Eve"_s, std::nullopt, u"ru"_s), // a guest
        somebody(u"6"_s, u"Fay"_s, std::nullopt, std::nullopt, page(u"p"_s, u"Acme"_s, false)),
    };
    // Being archived is decided by the caller's predicate and not by a field of Person. The guest
    // has no id, so the comparison is false for it.
    const auto archived = [](const Person& p) { return p.id == u"4"_s; };
    struct Case
    {
        QString query;
        ChatListMode mode;
        QStringList shown;
    };
    // With an empty query the mode picks the folder. As soon as there is a query the mode stops
    // mattering. "ANN " is trimmed and matched without regard to case: Ann by title, Bo by the
    // nickname "ann", Cy because "hannah" contains it. "de" finds Bo by language and Dee by title,
    // though the mode is Guests and Dee is archived.
    const Case cases[] = {
        { u""_s, ChatListMode::Chats, { u"Ann"_s, u"Bo"_s, u"Cy"_s, u"Fay"_s } },
        { u""_s, ChatListMode::Archive, { u"Dee"_s } },
        { u""_s, ChatListMode::Guests, { u"Eve"_s } },
        // The title test keeps the "@": nicknames only.
        { u"@ann"_s, ChatListMode::Chats, { u"Bo"_s, u"Cy"_s } },
        { u"ANN "_s, ChatListMode::Chats, { u"Ann"_s, u"Bo"_s, u"Cy"_s } },
        // A language code matches exactly, and a search looks in every folder.
        { u"ru"_s, ChatListMode::Chats, { u"Cy"_s, u"Eve"_s } },
        { u"rus"_s, ChatListMode::Chats, {} },
        { u"de"_s, ChatListMode::Guests, { u"Bo"_s, u"Dee"_s } },
        // Blanks only: every folder, unfiltered.
        { u"   "_s, ChatListMode::Archive, { u"Ann"_s, u"Bo"_s, u"Cy"_s, u"Dee"_s, u"Eve"_s, u"Fay"_s } },
        // The title of a page chat carries the page's name.
        { u"acme"_s, ChatListMode::Archive, { u"Fay"_s } },
        { u"nobody"_s, ChatListMode::Chats, {} },
    };
    // The query and the mode are printed on failure because the lists of names alone do not tell
    // which row went wrong.
    for (const Case& c : cases) {
        EXPECT_EQ(names(visiblePeople(people, archived, c.query, c.mode)), c.shown)
            << "query '" << c.query.toStdString() << "' mode " << int(c.mode);
    }
}

TEST(ChatListFolders, CountsAndRowsPerMode)
{
    const QList<Person> people {
        somebody(u"1"_s, u"Ann"_s),
        somebody(u"2"_s, u"Bo"_s),
        somebody(std::nullopt, u"Cy"_s),
        somebody(std::nullopt, u"Dee"_s),
        somebody(std::nullopt, u"Eve"_s),
    };
    // Bo is the one archived person and the three people without an id are guests, giving 1 and 3.
    // Ann is in neither folder and is not counted.
    const FolderCounts counts = folderCounts(people, [](const Person& p) { return p.id == u"2"_s; });
    EXPECT_EQ(counts, (FolderCounts { 1, 3 }));

    using Kind = FolderRowKind;
    EXPECT_EQ(
        folderRows(ChatListMode::Chats, counts), (QList<FolderRow> { { Kind::Archive, 1 }, { Kind::Guests, 3 } }));
    // A folder with nothing in it gets no row, so two zeros give an empty list and not two rows
    // with a badge of 0.
    EXPECT_EQ(folderRows(ChatListMode::Chats, { 0, 0 }), QList<FolderRow>());
    EXPECT_EQ(folderRows(ChatListMode::Chats, { 0, 2 }), (QList<FolderRow> { { Kind::Guests, 2 } }));
    // Inside a folder only the way back, without a badge, even when it emptied.
    EXPECT_EQ(folderRows(ChatListMode::Archive, counts), (QList<FolderRow> { { Kind::Back, std::nullopt } }));
    EXPECT_EQ(folderRows(ChatListMode::Guests, { 0, 0 }), (QList<FolderRow> { { Kind::Back, std::nullopt } }));
}

TEST(ChatListMenu, ItemsPerPersonKind)
{
    using Item = MenuItem;
    // For a person with an id the archived flag swaps just the first item. Deleting stays last,
    // behind a divider.
    EXPECT_EQ(
        rowMenu(somebody(u"1"_s, u"Ann"_s), false), (QList<Item> { Item::Archive, Item::Divider, Item::DeleteChat }));
    EXPECT_EQ(
        rowMenu(somebody(u"1"_s, u"Ann"_s), true), (QList<Item> { Item::Unarchive, Item::Divider, Item::DeleteChat }));
    // A guest's menu has a single item and no divider, with neither archiving nor chat deletion.
    EXPECT_EQ(rowMenu(somebody(std::nullopt, u"Cy"_s), false), (QList<Item> { Item::RemoveFromList }));
}

TEST(RowTime, TodayInTheSystemLocaleOtherDaysInTheInterfaceLocale)
{
    // rowTimeText() takes the moment, the present, the system locale, the interface locale and the
    // zone, in that order. The two locales differ in each call of this test, so swapping them
    // would change the text.
    const QTimeZone zone = QTimeZone::utc();
    const QDateTime now = at("2026-12-03T20:00:00Z");
    // Today: the system's clock style, whatever the interface language.
    EXPECT_EQ(rowTimeText(at("2026-12-03T14:05:00Z"), now, u"de_DE"_s, u"en"_s, zone), u"14:05"_s);
    // The character before PM is a narrow no-break space, U+202F, which the locale data uses in
    // English times. An ordinary space in the expected text would not match.
    EXPECT_EQ(rowTimeText(at("2026-12-03T14:05:00Z"), now, u"en_US"_s, u"de"_s, zone), u"2:05\u202fPM"_s);
    // Another day: the interface language's day and month.
    EXPECT_EQ(rowTimeText(at("2026-12-02T23:59:00Z"), now, u"de_DE"_s, u"en"_s, zone), u"Dec 2"_s);
    EXPECT_EQ(rowTimeText(at("2026-11-03T14:05:00Z"), now, u"en_US"_s, u"de"_s, zone), u"3. Nov."_s);
    // The day is the zone's: 23:30 UTC is already tomorrow in Berlin.
    const QTimeZone berlin("Europe/Berlin");
    // In Berlin the moment falls at 00:30 on 4 December and the present at 21:00 on 3 December, so
    // the days differ and a date is shown. Compared in UTC both would be on 3 December and a time
    // would appear.
    EXPECT_EQ(rowTimeText(at("2026-12-03T23:30:00Z"), now, u"de_DE"_s, u"en"_s, berlin), u"Dec 4"_s);
}

TEST(PlannedCall, PicksTheEarliestUnfinishedCallWithThePerson)
{
    const QDateTime now = at("2026-12-03T12:00:00Z");
    const auto call
        = [](const char* room, const char* start, std::optional<qint64> minutes, std::optional<QString> id) {
              UpcomingCall c;
              c.room = QString::fromLatin1(room);
              c.startsAt = at(start);
              c.minutes = minutes;
              // Without an id the call has no other participant at all, which is a different case
              // from a participant with another id. Both are used below.
              if (id)
                  c.other = UpcomingCall::Other { .id = id, .name = u"Bo"_s };
              return c;
          };
    const Person bo = somebody(u"b"_s, u"Bo"_s);
    // Reduces the result to the room's name, or "none" when no call was picked, so that each
    // expectation can be read as one word.
    const auto pick = [&](const Person& p, const QList<UpcomingCall>& calls) {
        const std::optional<UpcomingCall> found = nextPlannedCall(p, calls, now);
        return found ? found->room : u"none"_s;
    };
    // A guest or a page chat never gets a mark.
    EXPECT_EQ(pick(somebody(std::nullopt, u"Bo"_s), { call("r", "2026-12-04T10:00:00Z", 30, u"b"_s) }), u"none"_s);
    EXPECT_EQ(pick(somebody(u"b"_s, u"Bo"_s, {}, {}, page(u"p"_s, u"Acme"_s, true)),
                  { call("r", "2026-12-04T10:00:00Z", 30, u"b"_s) }),
        u"none"_s);
    // Ending exactly now: over. Started but running: counts. No length: 30 minutes.
    EXPECT_EQ(pick(bo, { call("r", "2026-12-03T11:00:00Z", 60, u"b"_s) }), u"none"_s);
    // Starting at 11:01 with 60 minutes, the call ends at 12:01, one minute after the present, so
    // it still counts. One minute earlier it would end at 12:00 sharp and be over.
    EXPECT_EQ(pick(bo, { call("r", "2026-12-03T11:01:00Z", 60, u"b"_s) }), u"r"_s);
    EXPECT_EQ(pick(bo, { call("r", "2026-12-03T11:30:00Z", std::nullopt, u"b"_s) }), u"none"_s);
    // The assumed 30 minutes put the end at 12:01. The line above starts at 11:30, ends at 12:00
    // and is dropped.
    EXPECT_EQ(pick(bo, { call("r", "2026-12-03T11:31:00Z", std::nullopt, u"b"_s) }), u"r"_s);
    // Someone else's call, or one without a participant, never marks the row.
    EXPECT_EQ(pick(bo, { call("x", "2026-12-04T10:00:00Z", 30, u"c"_s), call("y", "2026-12-04T10:00:00Z", 30, {}) }),
        u"none"_s);
    // The earliest start wins whatever the order; ties go to the list's order.
    EXPECT_EQ(pick(bo,
                  { call("late", "2026-12-05T10:00:00Z", 30, u"b"_s), call("early", "2026-12-04T10:00:00Z", 30, u"b"_s),
                      call("tie", "2026-12-04T10:00:00Z", 30, u"b"_s) }),
        u"early"_s);
}

// The mark leaves out the date for a call on the present day and adds it for another day. Order,
// clock style and the separator come from the locale: German writes the day first and uses the
// 24-hour clock.
TEST_F(InterfaceLanguage, PlannedMarkSaysTimeTodayAndDayOtherwise)
{
    const QTimeZone zone = QTimeZone::utc();
    const QDateTime now = at("2026-12-03T08:00:00Z");
    EXPECT_EQ(plannedMarkLabel(at("2026-12-03T14:05:00Z"), now, u"en"_s, zone), u"2:05\u202fPM"_s);
    EXPECT_EQ(plannedMarkLabel(at("2026-12-04T14:05:00Z"), now, u"en"_s, zone), u"Dec 4, 2:05\u202fPM"_s);
    EXPECT_EQ(plannedMarkLabel(at("2026-12-04T14:05:00Z"), now, u"de"_s, zone), u"4. Dez., 14:05"_s);
}

TEST_F(InterfaceLanguage, SubtitleFollowsTheNewestNote)
{
    const QTimeZone zone = QTimeZone::utc();
    const Person bo = somebody(u"b"_s, u"Bo"_s);
    // Builds a note with just the fields that the subtitle depends on. The kind is free text,
    // which allows an unknown one in the last row.
    const auto note = [](const char* kind, bool mine, const QString& text) {
        LocalNote n;
        n.kind = QString::fromLatin1(kind);
        n.mine = mine;
        n.text = text;
        return n;
    };
    struct Case
    {
        LocalNote note;
        QString subtitle;
    };
    // The text of a scheduled note is read as a time and formatted if that works, else shown as it
    // stands, like "next week". It says "You" whoever wrote the note. A voice note shows its own
    // text once there is one. Kinds are compared exactly, so "Call" is unknown and falls back to
    // the plain text.
    const Case cases[] = {
        { note("call", true, u""_s), u"You called"_s },
        { note("call", false, u""_s), u"Bo wants to talk"_s },
        { note("scheduled", true, u"2026-12-04T14:05:00Z"_s),
            u"You scheduled a call: Fri, December 4, 2:05\u202fPM"_s },
        { note("scheduled", false, u"next week"_s), u"You scheduled a call: next week"_s },
        { note("voice", true, u""_s), u"You: voice message"_s },
        { note("voice", false, u""_s), u"Voice message"_s },
        { note("voice", false, u"hello there"_s), u"hello there"_s },
        { note("text", true, u"hi"_s), u"You: hi"_s },
        { note("text", false, u"hi"_s), u"hi"_s },
        { note("Call", false, u"odd kind"_s), u"odd kind"_s },
    };
    for (const Case& c : cases)
        EXPECT_EQ(conversationSubtitle(bo, c.note, u"en"_s, zone), c.subtitle) << c.note.kind.toStdString();

    // Without a note: the last contact and the call minutes, at least one.
    const std::pair<qint64, const char*> minutes[]
        = { { 0, "1" }, { 59, "1" }, { 119, "1" }, { 120, "2" }, { 3599, "59" } };
    // Seconds are divided by 60 and rounded down, then raised to at least 1: 59 gives 0 and so 1,
    // 119 gives 1, 120 gives 2, and 3599 gives 59 rather than 60.
    for (const auto& [seconds, shown] : minutes) {
        Person p = bo;
        p.seconds = seconds;
        EXPECT_EQ(conversationSubtitle(p, std::nullopt, u"en"_s, zone),
            u"Conversation Dec 3 · "_s + QString::fromLatin1(shown) + u" min"_s);
    }
    // The minutes are written in the digits of the date beside them.
    Person arabic = bo;
    // 125 seconds make 2 minutes, and the date is the 3rd. The two characters looked for are the
    // Arabic-Indic digits two and three, one from the minutes and one from the date.
    arabic.seconds = 125;
    const QString written = conversationSubtitle(arabic, std::nullopt, u"ar"_s, zone);
    EXPECT_TRUE(written.contains(u"\u0662"_s) && written.contains(u"\u0663"_s)) << written.toStdString();
    // No ASCII digit may appear anywhere. Putting the number into the text without the locale
    // would leave a "2" next to an Arabic date.
    EXPECT_FALSE(written.contains(QRegularExpression(u"[0-9]"_s))) << written.toStdString();
    // A guest gets the last rule whatever the store holds.
    EXPECT_EQ(conversationSubtitle(somebody(std::nullopt, u"Cy"_s), note("text", false, u"hi"_s), u"en"_s, zone),
        u"Conversation Dec 3 · 1 min"_s);
}

TEST_F(InterfaceLanguage, RequestErrorTextNamesThePersonForFirstContactRefusals)
{
    struct Case
    {
        APIError error;
        std::optional<QString> text;
    };
    // Two different reasons, "request_text_only" and "not_my_person", lead to this same sentence,
    // since both end when the other person answers.
    const QString turnsOpen = u"Voice messages and calls open once Bo answers."_s;
    // Kind and reason must both fit. "request_limit" counts with status 429 and not with 400 or as
    // forbidden; the other four reasons count when the error is forbidden and not as a conflict,
    // an invalid request or a missing item. The reason is compared as it stands, so a capital
    // letter or a blank around it gives no text.
    const Case cases[] = {
        { APIError::http(429, u"request_limit"_s), u"You've sent 3 messages. Wait for Bo to answer."_s },
        { APIError::forbidden(u"strangers_off"_s), u"Bo accepts messages only from people they know."_s },
        { APIError::forbidden(u"request_declined"_s), u"Bo can't receive your messages now."_s },
        { APIError::forbidden(u"request_text_only"_s), turnsOpen },
        { APIError::forbidden(u"not_my_person"_s), turnsOpen },
        { APIError::http(429, u"slow_down"_s), std::nullopt },
        { APIError::http(400, u"request_limit"_s), std::nullopt },
        { APIError::forbidden(u"request_limit"_s), std::nullopt },
        { APIError::forbidden(u"Strangers_off"_s), std::nullopt },
        { APIError::forbidden(u" strangers_off "_s), std::nullopt },
        { APIError::conflict(u"strangers_off"_s), std::nullopt },
        { APIError::invalid(u"request_text_only"_s), std::nullopt },
        { APIError::notFound(u"not_my_person"_s), std::nullopt },
        { APIError::linkGone(u"strangers_off"_s), std::nullopt },
        { APIError::network(u"request_limit"_s), std::nullopt },
        { APIError::signedOut(), std::nullopt },
    };
    for (const Case& c : cases)
        EXPECT_EQ(requestErrorText(u"Bo"_s, c.error), c.text) << c.error.debugDescription().toStdString();
}

TEST(PersonLabels, SpaceBadgeAndAvatarFollowThePage)
{
    using Kind = SpaceBadgeKind::Kind;
    struct Case
    {
        Person person;
        std::optional<SpaceBadgeKind> badge;
        AvatarLook avatar;
    };
    // The badge depends on the id and the page, the avatar on whose page it is. A guest has no
    // badge. On the user's own page the badge carries the page's name, or an empty one, and the
    // avatar stays the person's. On someone else's page the avatar takes the page's name, falling
    // back to the person's when the page has none, and its flag is set either way.
    const Case cases[] = {
        { somebody(std::nullopt, u"Cy"_s), std::nullopt, { u"Cy"_s, false } },
        { somebody(u"1"_s, u"Bo"_s), SpaceBadgeKind { Kind::Personal, {} }, { u"Bo"_s, false } },
        { somebody(u"1"_s, u"Bo"_s, {}, {}, page(u"p"_s, u"Studio"_s, true)),
            SpaceBadgeKind { Kind::Mine, u"Studio"_s }, { u"Bo"_s, false } },
        { somebody(u"1"_s, u"Bo"_s, {}, {}, page(u"p"_s, std::nullopt, true)), SpaceBadgeKind { Kind::Mine, u""_s },
            { u"Bo"_s, false } },
        // An absent `mine` is someone else's page, like `mine` false.
        { somebody(u"1"_s, u"Bo"_s, {}, {}, page(u"p"_s, u"Acme"_s, std::nullopt)), SpaceBadgeKind { Kind::Theirs, {} },
            { u"Acme"_s, true } },
        { somebody(u"1"_s, u"Bo"_s, {}, {}, page(u"p"_s, std::nullopt, false)), SpaceBadgeKind { Kind::Theirs, {} },
            { u"Bo"_s, true } },
    };
    for (const Case& c : cases) {
        EXPECT_EQ(SpaceBadgeKind::of(c.person), c.badge) << c.person.title().toStdString();
        EXPECT_EQ(avatarLook(c.person), c.avatar) << c.person.title().toStdString();
    }
}

TEST_F(InterfaceLanguage, TitleSubtitleAndTranslatePair)
{
    // The subtitle joins up to two parts with a dot: the language's name and, for a guest, the
    // note about the missing account. A part that does not apply is left out along with its dot,
    // so a person with an id and no language gets an empty text.
    EXPECT_EQ(titleSubtitle(somebody(std::nullopt, u"Cy"_s), u"en"_s), u"without KIRUN"_s);
    EXPECT_EQ(titleSubtitle(somebody(std::nullopt, u"Cy"_s, {}, u"fr"_s), u"en"_s), u"French · without KIRUN"_s);
    // The language is named in the locale passed in. The fixture has set the interface to English,
    // so a Russian name shows that the argument decides.
    EXPECT_EQ(titleSubtitle(somebody(u"1"_s, u"Bo"_s, {}, u"fr"_s), u"ru"_s), u"Французский"_s);
    EXPECT_EQ(titleSubtitle(somebody(u"1"_s, u"Bo"_s), u"en"_s), u""_s);
    // A code that the locale data has no name for is dropped, not shown raw.
    EXPECT_EQ(titleSubtitle(somebody(u"1"_s, u"Bo"_s, {}, u"zzz"_s), u"en"_s), u""_s);

    // No pair is made when there is nothing to translate: codes that differ only in case are the
    // same language, and a missing or unknown code on either side rules it out as well.
    EXPECT_EQ(TranslatePair::make(u"EN"_s, u"en"_s, u"en"_s), std::nullopt);
    EXPECT_EQ(TranslatePair::make(std::nullopt, u"en"_s, u"en"_s), std::nullopt);
    EXPECT_EQ(TranslatePair::make(u"en"_s, std::nullopt, u"en"_s), std::nullopt);
    EXPECT_EQ(TranslatePair::make(u"en"_s, u"zzz"_s, u"en"_s), std::nullopt);
    // Names in the given locale, upper-cased first even where it writes them small.
    EXPECT_EQ(TranslatePair::make(u"fr"_s, u"ru"_s, u"ru"_s), (TranslatePair { u"Французский"_s, u"Русский"_s }));
    // French writes language names in lower case, "français" and "russe", so the capitals here
    // come from the code and not from the locale data.
    EXPECT_EQ(TranslatePair::make(u"fr"_s, u"ru"_s, u"fr"_s), (TranslatePair { u"Français"_s, u"Russe"_s }));
    EXPECT_EQ(TranslatePair::make(u"en"_s, u"de"_s, u"en"_s), (TranslatePair { u"English"_s, u"German"_s }));
}

TEST(Durations, MinutesTextHidesZeroUnits)
{
    // Hours and minutes are split, and a unit that is zero is left out: 30 has no "0 hr", 60 has
    // no "0 min", and 90 becomes 1 hour and 30 minutes. Unit names and abbreviations are the
    // locale's.
    EXPECT_EQ(minutesText(30, u"en"_s), u"30 min"_s);
    EXPECT_EQ(minutesText(60, u"en"_s), u"1 hr"_s);
    EXPECT_EQ(minutesText(90, u"en"_s), u"1 hr, 30 min"_s);
    EXPECT_EQ(minutesText(90, u"de"_s), u"1 Std., 30 Min."_s);

    // One identity per hour.
    const QSet<DayHourAnchor> anchors { { 9 }, { 9 }, { 10 } };
    EXPECT_EQ(anchors.size(), 2);
    EXPECT_EQ(DayHourAnchor { 7 }, DayHourAnchor { 7 });
}

TEST(RequestAge, NamedWhereTheLocaleHasANameElseNumeric)
{
    const QDateTime now = at("2026-12-03T12:00:00Z");
    // 25 hours back is counted as one day, for which English has the word "yesterday" instead of
    // "1 day ago".
    EXPECT_EQ(requestAge(at("2026-12-02T11:00:00Z"), now, u"en"_s), u"yesterday"_s);
    EXPECT_EQ(requestAge(at("2026-12-03T09:00:00Z"), now, u"en"_s), u"3 hours ago"_s);
    EXPECT_EQ(requestAge(at("2026-12-03T11:58:00Z"), now, u"en"_s), u"2 minutes ago"_s);
    // 14 days are given in the largest unit that fits, so the text says 2 weeks and not 14 days.
    EXPECT_EQ(requestAge(at("2026-11-19T12:00:00Z"), now, u"en"_s), u"2 weeks ago"_s);
}

// Four languages against the reference that Node 20 wrote
// (fixtures/conversation_texts.json, made by make_conversation_texts.mjs over
// ICU 78 / CLDR 48). Where our ICU 72 words a text differently the difference
// is spelled out in asIcu72 rather than hidden.
TEST(ConversationTextsInterop, MatchNodesIntl)
{
    // The source directory is set at build time, so the fixture is found whatever directory the
    // test is started from.
    QFile file(QStringLiteral(KIRUN_TEST_SOURCE_DIR "/tests/conversations/fixtures/conversation_texts.json"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QJsonObject texts = QJsonDocument::fromJson(file.readAll()).object().value(u"texts"_s).toObject();
    // A file that cannot be parsed gives an empty object, and the loop below would then pass
    // without comparing anything. Checking the number of languages rules that out.
    ASSERT_EQ(texts.size(), 4);

    // languageName() capitalises its result, while the reference holds the names as the locale
    // writes them. The same change is applied to the expected text so that the rest can be
    // compared exactly.
    const auto capitalised = [](const QString& text) -> QString { return text.left(1).toUpper() + text.mid(1); };
    const QTimeZone zone = QTimeZone::utc();
    const QDateTime moment = at("2026-12-03T14:05:00Z");
    // Measured from here, the moment lies on the previous day and is shown as a date. The second
    // check in the loop passes the moment itself as the present, which makes it today and yields
    // the time.
    const QDateTime now = at("2026-12-04T12:00:00Z");
    for (auto language = texts.begin(); language != texts.end(); ++language) {
        const QString id = language.key();
        const QJsonObject node = language.value().toObject();
        // Looks up one text of the current language and adapts it to the wording of the ICU in
        // use. A key missing from the fixture reads as an empty string, so it shows up as a
        // mismatch with the real text.
        const auto expected
            = [&](const char* key) { return asIcu72(id, node.value(QString::fromLatin1(key)).toString()); };
        SCOPED_TRACE(id.toStdString());
        // The same language serves as system and interface locale, because the reference has one
        // set of texts per language. Which of the two locales is used for what is covered by the
        // RowTime test.
        EXPECT_EQ(rowTimeText(moment, now, id, id, zone), expected("dayMonth"));
        EXPECT_EQ(rowTimeText(moment, moment, id, id, zone), expected("time"));
        EXPECT_EQ(languageName(u"fr"_s, id), capitalised(expected("fr")));
        EXPECT_EQ(languageName(u"ru"_s, id), capitalised(expected("ru")));
        EXPECT_EQ(requestAge(at("2026-12-03T11:00:00Z"), now, id), expected("yesterday"));
        EXPECT_EQ(requestAge(at("2026-12-04T09:00:00Z"), now, id), expected("threeHoursAgo"));
        EXPECT_EQ(minutesText(30, id), expected("minutes30"));
        EXPECT_EQ(minutesText(60, id), expected("minutes60"));
        EXPECT_EQ(minutesText(90, id), expected("minutes90"));
    }
}
