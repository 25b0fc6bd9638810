// The rules of the conversation with one person: the reveal of message
// times, day titles, the note menu and second lines, where "Join" may lead,
// the planned call with the person, first contact, refused voice messages
// and the planned call's card.
#include "../people/PeopleFixture.h"
#include "KirunKit/conversations/NoteRules.h"
#include "KirunKit/conversations/TimelineRules.h"
#include "KirunKit/conversations/UpcomingCard.h"
#include "KirunKit/design/InterfaceLocale.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace kirun;
using namespace kirun::test;
using Item = NoteMenu::Item;

namespace {

// The expected texts here are English, and calls such as secondLine and voiceErrorText take no
// locale argument, so the shared interface locale is set before each test.
class PersonRules : public testing::Test
{
protected:
    void SetUp() override { InterfaceLocale::instance().setLocaleID(u"en"_s); }
};

// Builds a wall clock time in the given zone. The zone stays attached to the value, so adding
// seconds or comparing with a UTC time works on the real instant.
QDateTime local(int y, int m, int d, int h, int min, const QTimeZone& zone)
{
    return QDateTime(QDate(y, m, d), QTime(h, min), zone);
}

// A note with just the fields the rules are tested on. The default text counts as something to
// copy, so a case about a note without words must pass an empty string.
LocalNote note(const char* kind, bool mine, const char* text = "words")
{
    LocalNote n;
    n.id = u"n"_s;
    n.kind = QString::fromLatin1(kind);
    n.mine = mine;
    n.text = QString::fromLatin1(text);
    return n;
}

// A planned call whose defaults describe the host holding a valid link, so a case names only what
// differs. Passing no value for other stands for a call where nobody is known on the far side.
UpcomingCall planned(const QDateTime& startsAt, const QDateTime& opensAt, std::optional<UpcomingCall::Other> other,
    const char* role = "host", const char* url = "https://kirun.example/c/abcdefghjk")
{
    UpcomingCall call;
    call.room = u"abcdefghjk"_s;
    call.url = QString::fromLatin1(url);
    call.startsAt = startsAt;
    call.opensAt = opensAt;
    call.role = QString::fromLatin1(role);
    call.other = std::move(other);
    return call;
}

// The other side of a planned call. A missing id means a person known by name alone, and a missing
// tz means no second clock can be shown.
UpcomingCall::Other other(
    std::optional<QString> id, const char* name, bool hasApp = true, std::optional<QString> tz = std::nullopt)
{
    UpcomingCall::Other o;
    o.id = std::move(id);
    o.name = QString::fromLatin1(name);
    o.hasApp = hasApp;
    o.tz = std::move(tz);
    return o;
}

} // namespace

TEST_F(PersonRules, ADragRevealsTimesOnlyWhenLongAndMostlyTowardTheLeadingEdge)
{
    struct Case
    {
        double w, h;
        bool rtl;
        // No value means the drag is not a reveal at all, while 0 means it is one but uncovers
        // nothing. The cases keep the two results apart.
        std::optional<double> reveal;
    };
    // The sideways length must exceed 1.5 times the vertical one: for a height of 20 the bound is
    // 30, so 30 fails and 31 passes. The drag of 15 by 5 clears that bound (7.5) and is refused
    // for its length alone. A long drag the wrong way is still a reveal, held at 0.
    const Case cases[] = {
        { -10, 0, false, std::nullopt }, // shorter than 16 points
        { -15, -5, false, std::nullopt },
        { -200, 0, false, 112 }, // clamped at the maximum
        { 200, 0, false, 0 }, // away from the leading edge
        { 200, 0, true, 112 }, // right to left: the other way round
        { -200, 0, true, 0 },
        { -30, 20, false, std::nullopt }, // exactly 1.5 × vertical is not enough
        { -31, 20, false, 31 },
        { -40, 100, false, std::nullopt }, // scrolling
        { -56, 3, false, 56 },
    };
    for (const Case& c : cases)
        EXPECT_EQ(RevealMath::dragged(c.w, c.h, c.rtl), c.reveal) << c.w << "," << c.h << " rtl " << c.rtl;
}

TEST_F(PersonRules, RowsSlideOrNudgeAndTheLabelFadesInFromBeyondTheTrailingEdge)
{
    struct Case
    {
        double reveal;
        bool slides, rtl;
        double content, label, opacity;
    };
    // The label starts 112 beyond the edge and moves in by the reveal, so 56 leaves 112 - 56 = 56
    // to go and an opacity of 56 / 112 = 0.5. Sliding rows move by the full reveal, the others by
    // a seventh of it: 56 / 7 = 8 and 112 / 7 = 16. Right to left flips the signs of both offsets
    // but leaves the opacity alone.
    const Case cases[] = {
        { 56, true, false, -56, 56, 0.5 },
        { 56, false, false, -8, 56, 0.5 },
        { 56, true, true, 56, -56, 0.5 },
        { 56, false, true, 8, -56, 0.5 },
        { 0, true, false, 0, 112, 0 },
        { 112, true, true, 112, 0, 1 },
        { 112, false, false, -16, 0, 1 },
    };
    // The offsets and the opacity are computed apart from each other, so each row checks that all
    // three agree on the same reveal. The comparison allows for tiny rounding differences.
    for (const Case& c : cases) {
        EXPECT_DOUBLE_EQ(RevealMath::contentOffset(c.reveal, c.slides, c.rtl), c.content);
        EXPECT_DOUBLE_EQ(RevealMath::labelOffset(c.reveal, c.rtl), c.label);
        EXPECT_DOUBLE_EQ(RevealMath::labelOpacity(c.reveal), c.opacity);
    }
}

TEST_F(PersonRules, DayTitlesFollowTheZonesCalendarAcrossYearsAndClockChanges)
{
    const QTimeZone zone("Europe/Berlin");
    struct Case
    {
        QDateTime date, now;
        QString title;
    };
    const QDateTime wednesday = local(2026, 12, 16, 10, 0, zone);
    const QDateTime afterDst = local(2026, 3, 31, 10, 0, zone); // summer time began on Sunday the 29th
    // Two to six days back gives the weekday, and this is decided before the year is looked at:
    // December 30 seen from January 2 is still "Wednesday". Outside that span the date is written
    // out, with the year only when it differs from the current one. March 24, 23:30 is less than
    // six and a half real days before March 31, 10:00, yet seven calendar days, so it gets a date.
    const Case cases[] = {
        { local(2026, 12, 16, 0, 0, zone), wednesday, u"Today"_s },
        { local(2026, 12, 15, 22, 30, zone), wednesday, u"Yesterday"_s },
        { local(2026, 12, 10, 9, 0, zone), wednesday, u"Thursday"_s }, // six days ago
        { local(2026, 12, 9, 23, 59, zone), wednesday, u"December 9"_s }, // seven days ago
        { local(2026, 12, 20, 9, 0, zone), wednesday, u"December 20"_s }, // a clock set back
        { local(2027, 1, 5, 9, 0, zone), wednesday, u"January 5, 2027"_s },
        { local(2026, 12, 30, 9, 0, zone), local(2027, 1, 2, 9, 0, zone), u"Wednesday"_s },
        { local(2026, 12, 20, 9, 0, zone), local(2027, 1, 2, 9, 0, zone), u"December 20, 2026"_s },
        // The week of the clock change: days are calendar days, not 24-hour spans.
        { local(2026, 3, 29, 1, 30, zone), afterDst, u"Sunday"_s },
        { local(2026, 3, 30, 0, 30, zone), afterDst, u"Yesterday"_s },
        { local(2026, 3, 25, 0, 0, zone), afterDst, u"Wednesday"_s },
        { local(2026, 3, 24, 23, 30, zone), afterDst, u"March 24"_s },
        // 22:30 UTC is already the next day in Berlin.
        { QDateTime(QDate(2026, 3, 30), QTime(22, 30), Qt::UTC), afterDst, u"Today"_s },
    };
    for (const Case& c : cases)
        EXPECT_EQ(TimelineTexts::dayTitle(c.date, c.now, u"en"_s, zone), c.title)
            << c.date.toString(Qt::ISODate).toStdString();
    // The language comes from the argument, not from the shared locale, which is still English
    // here.
    EXPECT_EQ(TimelineTexts::dayTitle(local(2026, 12, 10, 9, 0, zone), wednesday, u"de"_s, zone), u"Donnerstag"_s);
}

TEST_F(PersonRules, TimeTextsShowMonthDayAndClockInTheLocalesOrder)
{
    const QTimeZone zone("Europe/Berlin");
    // In December this is 20:05 UTC, and so 15:05 in New York, which is where the last expectation
    // gets 3:05 from.
    const QDateTime at = local(2026, 12, 16, 21, 5, zone);
    // The character before PM is a narrow no-break space, as the locale data writes it. An
    // ordinary space in the expected text would fail the comparison.
    EXPECT_EQ(TimelineTexts::timeText(at, u"en"_s, zone), u"Dec 16, 9:05\u202fPM"_s);
    EXPECT_EQ(TimelineTexts::timeText(at, u"de"_s, zone), u"16. Dez., 21:05"_s);
    // The zone decides the wall clock, not the moment's own offset.
    EXPECT_EQ(TimelineTexts::timeText(at, u"en"_s, QTimeZone("America/New_York")), u"Dec 16, 3:05\u202fPM"_s);
}

TEST_F(PersonRules, TheNoteMenuOffersWhatEachKindAllows)
{
    struct Case
    {
        LocalNote n;
        QList<Item> items;
    };
    // Copy needs words and a text or voice note: a call gets none even though it carries text
    // here. Edit is for one's own text notes, and deleting for everyone for one's own notes that
    // are not yet deleted. The divider stands before the delete items even when nothing precedes
    // it, except on a deleted note, whose single item stands alone.
    const Case cases[] = {
        { note("text", true), { Item::Copy, Item::Edit, Item::Divider, Item::DeleteForMe, Item::DeleteForEveryone } },
        { note("text", false), { Item::Copy, Item::Divider, Item::DeleteForMe } },
        { note("text", false, ""), { Item::Divider, Item::DeleteForMe } },
        { note("voice", true), { Item::Copy, Item::Divider, Item::DeleteForMe, Item::DeleteForEveryone } },
        { note("voice", true, ""), { Item::Divider, Item::DeleteForMe, Item::DeleteForEveryone } },
        { note("voice", false), { Item::Copy, Item::Divider, Item::DeleteForMe } },
        { note("call", true), { Item::Divider, Item::DeleteForMe, Item::DeleteForEveryone } },
        { note("call", false), { Item::Divider, Item::DeleteForMe } },
        { note("deleted", true), { Item::DeleteForMe } },
        { note("deleted", false), { Item::DeleteForMe } },
    };
    for (const Case& c : cases)
        EXPECT_EQ(NoteMenu::items(c.n), c.items) << c.n.kind.toStdString() << " mine " << c.n.mine;
}

TEST_F(PersonRules, SecondLinesShowTheOtherSideOrThatNothingWasTranslated)
{
    // The same field feeds both labels: on an own note it is shown as the translation, on a
    // received one as the original. When it is empty, the received note says so and the own note
    // has no second line.
    LocalNote own = note("text", true);
    own.other = u"Hallo"_s;
    LocalNote received = note("text", false);
    received.other = u"Hallo"_s;
    EXPECT_EQ(NoteRules::secondLine(own, false), u"translated: Hallo"_s);
    EXPECT_EQ(NoteRules::secondLine(received, true), u"original: Hallo"_s);
    EXPECT_EQ(NoteRules::secondLine(note("text", false), true), u"Not translated"_s);
    EXPECT_EQ(NoteRules::secondLine(note("text", true), false), u""_s);
}

TEST_F(PersonRules, JoinTakesTheAppsOwnLinksAndSendsOnlyHttpsToTheBrowser)
{
    using Route = NoteRules::JoinRoute;
    struct Case
    {
        const char* url;
        bool taken;
        Route route;
    };
    // The taken flag is an input: it says whether the app accepted the link as its own. Otherwise
    // the address needs both the https scheme and a host, so the same meeting address goes to the
    // browser with https and nowhere with http.
    const Case cases[] = {
        { "https://kirun.example/c/abcdefghjk", true, Route::App },
        { "https://elsewhere.example/meet/1", false, Route::Browser },
        { "http://elsewhere.example/meet/1", false, Route::Nowhere },
        { "file:///etc/passwd", false, Route::Nowhere },
        { "smb://host/share", false, Route::Nowhere },
        { "javascript:alert(1)", false, Route::Nowhere },
        { "https:///no-host", false, Route::Nowhere },
        { "", false, Route::Nowhere },
    };
    for (const Case& c : cases)
        EXPECT_EQ(NoteRules::joinRoute(QString::fromLatin1(c.url), c.taken), c.route) << c.url;

    // One note is changed a step at a time so that each check turns on a single condition. The
    // address is already valid when mine is set, so only the ownership can withdraw the offer.
    LocalNote call = note("call", false);
    EXPECT_FALSE(NoteRules::offersJoin(call)); // no address
    call.roomUrl = u"not a url"_s;
    EXPECT_FALSE(NoteRules::offersJoin(call));
    call.roomUrl = u"https://kirun.example/c/abcdefghjk"_s;
    EXPECT_TRUE(NoteRules::offersJoin(call));
    call.mine = true;
    EXPECT_FALSE(NoteRules::offersJoin(call));
}

TEST_F(PersonRules, ThePlannedCallMatchesByIdOrByNameWhenNeitherHasOne)
{
    const QDateTime at = utc("2026-12-20T10:00:00Z");
    // The list is deliberately out of order. For u1 the starts are +600, +60 and +60 seconds, and
    // the two equal ones differ by a second in opensAt so that the comparison can tell which was
    // picked. The last two calls start earlier still and would win if a missing id or a missing
    // person were allowed to match.
    const QList<UpcomingCall> calls {
        planned(at.addSecs(600), at, other(u"u1"_s, "Bo")),
        planned(at, at, other(std::nullopt, "DEE")),
        planned(at.addSecs(60), at, other(u"u1"_s, "Bo")),
        planned(at.addSecs(60), at.addSecs(1), other(u"u1"_s, "Bo")),
        planned(at.addSecs(-60), at, other(std::nullopt, "Bo")), // no id: never an account holder
        planned(at.addSecs(-120), at, std::nullopt),
    };
    const std::optional<UpcomingCall> bo = NoteRules::plannedCallWithPerson(person("u1", "Bo"), calls);
    ASSERT_TRUE(bo.has_value());
    EXPECT_EQ(*bo, calls[2]); // the earliest; of equal starts the first listed
    // Neither side has an id, so the name decides, and upper and lower case are treated alike:
    // "dee" finds "DEE".
    const std::optional<UpcomingCall> dee = NoteRules::plannedCallWithPerson(person(nullptr, "dee"), calls);
    ASSERT_TRUE(dee.has_value());
    EXPECT_EQ(*dee, calls[1]);
    EXPECT_FALSE(NoteRules::plannedCallWithPerson(person(nullptr, "Cy"), calls).has_value());
    // This person has an id and the call named "DEE" has none, so the equal name is not enough.
    EXPECT_FALSE(NoteRules::plannedCallWithPerson(person("u2", "Dee"), calls).has_value());
}

TEST_F(PersonRules, FirstContactShowsOnlyAfterThePeopleListLoaded)
{
    // A person who is in the list but whose own request is still marked as sent. Being listed does
    // not hide first contact in that state.
    Person asked = person("u3", "Ed");
    asked.request = u"sent"_s;
    const QList<Person> people { person("u1", "Bo"), asked, person("u2", "Cy", "PG") };
    struct Case
    {
        Person p;
        bool loaded;
        bool shows;
    };
    // Before the list has loaded, a missing person proves nothing, so the first case stays hidden
    // and the same person shows once it has. Someone without an account id never shows, even when
    // absent from the list.
    const Case cases[] = {
        { person("u9", "New"), false, false },
        { person("u9", "New"), true, true }, // a first-time writer
        { person("u1", "Bo"), true, false },
        { asked, true, true },
        { person("u2", "Cy"), true, true }, // the same account through no page is another chat
        { person("u2", "Cy", "PG"), true, false },
        { person(nullptr, "Guest"), true, false },
    };
    for (const Case& c : cases)
        EXPECT_EQ(NoteRules::showsRequest(c.p, people, c.loaded), c.shows) << c.p.chatKey().toStdString();
}

TEST_F(PersonRules, RefusedVoiceMessagesSayWhatTheServiceMeant)
{
    struct Case
    {
        APIError error;
        QString text;
    };
    // The kind of error and its code must both match: "no_speech" as an invalid request gets the
    // friendly sentence, but as a conflict it is passed through as it came. Unmapped codes are
    // passed through too, while a network error gets its own sentence in place of its detail.
    const Case cases[] = {
        { APIError::invalid(u"no_speech"_s), u"We couldn't hear any words. Please record again."_s },
        { APIError::invalid(u"too_short"_s), u"The recording is too short."_s },
        { APIError::conflict(u"no_key_yet"_s),
            u"Bo can't receive voice messages yet: ask them to open KIRUN and update the app."_s },
        { APIError::invalid(u"too_long"_s), u"too_long"_s },
        { APIError::conflict(u"no_speech"_s), u"no_speech"_s },
        { APIError::network(u"offline"_s), u"No connection. Check the internet and try again."_s },
    };
    for (const Case& c : cases)
        EXPECT_EQ(NoteRules::voiceErrorText(c.error, u"Bo"_s), c.text);
}

TEST_F(PersonRules, ThePlannedCallsCardByTheMinute)
{
    const QTimeZone zone("Europe/Berlin");
    // 10:00 in Berlin in winter is 09:00 UTC and 4:00 in New York, the other person's time
    // expected below.
    const QDateTime start = local(2026, 12, 16, 10, 0, zone);
    using Control = UpcomingCard::Control;
    struct Case
    {
        const char* name;
        UpcomingCall call;
        QDateTime now;
        Control control;
        std::optional<qint64> minutes;
        QString detail;
    };
    // Someone without the app, for whom "link sent" is the detail line whenever there is no
    // countdown.
    const auto noApp = other(u"u1"_s, "Bo", false);
    // From opensAt onward the control is Join. Before that it is Again, but only for the host,
    // with a valid link, when the other person has no app. The countdown covers the last hour:
    // 3600 seconds give 60 minutes, 3601 give none, and 29 seconds still give 1. The other
    // person's time is added only if their clock reads differently, so Paris adds nothing to
    // Berlin, and an unknown zone is ignored.
    const Case cases[] = {
        { "room open, 5 minutes before", planned(start, start.addSecs(-600), noApp), start.addSecs(-300), Control::Join,
            5, u"in 5 min"_s },
        { "29 seconds before", planned(start, start.addSecs(-600), noApp), start.addSecs(-29), Control::Join, 1,
            u"in 1 min"_s },
        { "after the start", planned(start, start.addSecs(-600), noApp), start.addSecs(60), Control::Join, std::nullopt,
            u"link sent"_s },
        { "an hour ahead", planned(start, start.addSecs(-60), noApp), start.addSecs(-3600), Control::Again, 60,
            u"in 60 min"_s },
        { "a second more", planned(start, start.addSecs(-60), noApp), start.addSecs(-3601), Control::Again,
            std::nullopt, u"link sent"_s },
        { "the invitee", planned(start, start.addSecs(-60), noApp, "guest"), start.addSecs(-7200), Control::None,
            std::nullopt, u"link sent"_s },
        { "no valid link", planned(start, start.addSecs(-60), noApp, "host", "::"), start.addSecs(-7200), Control::None,
            std::nullopt, u"link sent"_s },
        { "they have the app", planned(start, start.addSecs(-60), other(u"u1"_s, "Bo")), start.addSecs(-7200),
            Control::None, std::nullopt, u""_s },
        { "the same clock", planned(start, start.addSecs(-60), other(u"u1"_s, "Bo", true, u"Europe/Paris"_s)),
            start.addSecs(-7200), Control::None, std::nullopt, u""_s },
        { "another clock", planned(start, start.addSecs(-60), other(u"u1"_s, "Bo", false, u"America/New_York"_s)),
            start.addSecs(-600), Control::Again, 10, u"in 10 min · their time 4:00\u202fAM"_s },
        { "an unknown zone", planned(start, start.addSecs(-60), other(u"u1"_s, "Bo", true, u"Mars/Base"_s)),
            start.addSecs(-7200), Control::None, std::nullopt, u""_s },
        { "nobody known", planned(start, start.addSecs(-60), std::nullopt), start.addSecs(-7200), Control::None,
            std::nullopt, u""_s },
    };
    for (const Case& c : cases) {
        const UpcomingCard card = UpcomingCard::of(c.call, c.now, u"en"_s, zone);
        EXPECT_EQ(card.control, c.control) << c.name;
        EXPECT_EQ(card.minutes, c.minutes) << c.name;
        EXPECT_EQ(card.detailLine, c.detail) << c.name;
        // The detail line is accented exactly when it carries a countdown.
        EXPECT_EQ(card.detailAccent, c.minutes.has_value()) << c.name;
    }
    // The day word is relative to the moment passed in, so the same call reads "Today" five
    // minutes before its start and "Tomorrow" a day earlier.
    EXPECT_EQ(UpcomingCard::of(cases[0].call, start.addSecs(-300), u"en"_s, zone).timeLine, u"Today, 10:00\u202fAM"_s);
    EXPECT_EQ(UpcomingCard::of(cases[0].call, start.addDays(-1), u"en"_s, zone).timeLine, u"Tomorrow, 10:00\u202fAM"_s);
}
