/*
 * Tests the rules for listing, timing, planning and sharing calls by passing fixed moments as
 * arguments, so results do not depend on when the tests run. The helpers at, call and other build
 * the inputs, which most tests gather in tables of cases, and the answers are compared with exact
 * values and English texts. The interface locale is state shared by the whole process: the timing
 * test switches it to Arabic and has to switch it back.
 */
#include "KirunKit/calls/CallsList.h"
#include "KirunKit/calls/MinuteTicker.h"
#include "KirunKit/calls/ScheduledTexts.h"
#include "KirunKit/core/WallTime.h"
#include "KirunKit/design/InterfaceLocale.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace kirun::test {
namespace {

const QTimeZone berlin("Europe/Berlin");

// The year comes last so that it can be left out. In 2025, 4 June is a Wednesday, which the
// expected headings and titles rely on, and 30 March is the day Berlin's clocks skip an hour.
QDateTime at(int month, int day, int hour, int minute = 0, int second = 0, int year = 2025)
{
    return resolveWallTime(QDate(year, month, day), QTime(hour, minute, second), berlin);
}

// Leaving out minutes makes a call without a length, which the rules below treat as lasting 30
// minutes. The role is host unless a test says otherwise, because editing depends on it.
UpcomingCall call(const QString& room, const QDateTime& start, std::optional<qint64> minutes = std::nullopt,
    std::optional<UpcomingCall::Other> other = std::nullopt, const QString& role = u"host"_s)
{
    UpcomingCall made;
    made.room = room;
    made.url = u"https://kirun.example/r/"_s + room;
    made.startsAt = start;
    // Opening lies 600 seconds before the start; the join test checks that very second.
    made.opensAt = start.addSecs(-600);
    made.role = role;
    made.minutes = minutes;
    made.other = std::move(other);
    return made;
}

UpcomingCall::Other other(const QString& name, std::optional<QString> tz = std::nullopt, bool hasApp = true,
    std::optional<QString> lang = std::nullopt)
{
    // The values follow the order of the struct's fields, not that of the parameters. The id is
    // filled in each time, so a test that needs a person without an account has to reset it.
    return { u"u-1"_s, name, std::move(lang), std::move(tz), hasApp };
}

TEST(NextCall, KeepsCallsUntilTheirEndAndTakesTheEarliestStartInListOrder)
{
    const QDateTime now = at(6, 4, 14, 0);
    struct Case
    {
        const char* name;
        QList<UpcomingCall> calls;
        // The index refers to the list as given, ended calls included: in the last case the call
        // at 0 is over and the answer is 1.
        std::optional<qsizetype> next;
    };
    // A call without a length has 10 minutes left when it began 1200 seconds ago, so it stays.
    // After 1800 seconds its end equals now and it is dropped: the end itself no longer belongs to
    // the call.
    const Case cases[] = {
        { "none", {}, std::nullopt },
        { "20 minutes in without length", { call(u"a"_s, now.addSecs(-1200)) }, 0 },
        { "20 minutes in with 15", { call(u"a"_s, now.addSecs(-1200), 15) }, std::nullopt },
        { "ends exactly now", { call(u"a"_s, now.addSecs(-1800)) }, std::nullopt },
        { "earliest wins", { call(u"a"_s, now.addSecs(7200)), call(u"b"_s, now.addSecs(3600)) }, 1 },
        { "equal starts keep list order", { call(u"a"_s, now.addSecs(3600), 60), call(u"b"_s, now.addSecs(3600), 30) },
            0 },
        { "ended calls skipped", { call(u"a"_s, now.addSecs(-7200)), call(u"b"_s, now.addDays(3)) }, 1 },
    };
    for (const Case& c : cases)
        EXPECT_EQ(CallsList::nextCall(c.calls, now), c.next) << c.name;
}

TEST(UpcomingLines, SortStablyAndHeadEachDayAsTheClockMoves)
{
    // The list is out of order on purpose, and the two twins start at the same moment, so a sort
    // that is not stable could swap them.
    const QList<UpcomingCall> calls { call(u"late"_s, at(6, 5, 9)), call(u"first"_s, at(6, 4, 22)),
        call(u"twin"_s, at(6, 4, 23, 30)), call(u"twin2"_s, at(6, 4, 23, 30)), call(u"far"_s, at(6, 6, 8)) };
    const auto headings = [&](const QDateTime& now) {
        QStringList seen;
        // Each line becomes room=heading, with "-" for a line that has no heading of its own and
        // "!" for the first heading of the list.
        for (const CallsList::Line& line : CallsList::lines(calls, now, berlin, u"en"_s))
            seen << line.call.room + u'=' + line.heading.value_or(u"-"_s) + (line.firstHeading ? u"!"_s : u""_s);
        return seen.join(u' ');
    };
    // A day's heading stands on its first line only. Ended calls are not dropped here: at midnight
    // the 22:00 call is over by the 30-minute rule, yet it is still listed, now under its date.
    EXPECT_EQ(headings(at(6, 4, 23, 59)), u"first=Today! twin=- twin2=- late=Tomorrow far=Fri, June 6"_s);
    // A minute later it is the 5th: the same calls move a day up.
    EXPECT_EQ(headings(at(6, 5, 0, 0)), u"first=Wed, June 4! twin=- twin2=- late=Today far=Tomorrow"_s);
}

TEST(UpcomingLines, TimingCountsWholeMinutesTowardsZero)
{
    const QDateTime start = at(6, 4, 15);
    // The other person shares Berlin's zone and has no app, so the detail text is just "without
    // KIRUN", with no time for them.
    const UpcomingCall planned = call(u"a"_s, start, 45, other(u"Ana"_s, u"Europe/Berlin"_s, false));
    struct Case
    {
        qint64 secondsBefore;
        CallsList::Timing::Kind kind;
        const char* text;
    };
    // Seconds are divided by 60 and cut towards zero. 3600 gives 60, still a detail, while 3599
    // gives 59 and starts the countdown. 30 gives 0, shown as 1 minute. -59 also gives 0, so the
    // call still counts as soon; -61 gives -1 and it has started.
    const Case cases[] = {
        { 5400, CallsList::Timing::Kind::detail, "without KIRUN" },
        { 3600, CallsList::Timing::Kind::detail, "without KIRUN" },
        { 3599, CallsList::Timing::Kind::soon, "in 59 min" },
        { 30, CallsList::Timing::Kind::soon, "in 1 min" },
        { 0, CallsList::Timing::Kind::soon, "in 1 min" },
        { -30, CallsList::Timing::Kind::soon, "in 1 min" },
        { -59, CallsList::Timing::Kind::soon, "in 1 min" },
        { -61, CallsList::Timing::Kind::started, "already started" },
        { qint64 { -3600 } * 3, CallsList::Timing::Kind::started, "already started" },
    };
    for (const Case& c : cases) {
        const CallsList::Timing timing = CallsList::timing(planned, start.addSecs(-c.secondsBefore), berlin, u"en"_s);
        EXPECT_EQ(timing, (CallsList::Timing { c.kind, QString::fromUtf8(c.text) })) << c.secondsBefore;
    }
    // The count is written in the interface language's digits.
    InterfaceLocale::instance().setLocaleID(u"ar"_s);
    const QString arabic = CallsList::timing(planned, start.addSecs(-3599), berlin, u"ar"_s).text;
    // The locale outlives this test, so English comes back before the checks; Arabic would
    // otherwise carry over into the tests that follow in the same process.
    InterfaceLocale::instance().setLocaleID(u"en"_s);
    EXPECT_TRUE(arabic.contains(u"٥٩"_s)) << arabic.toStdString();
    EXPECT_FALSE(arabic.contains(u"59"_s)) << arabic.toStdString();
}

TEST(UpcomingLines, TheirTimeShowsOnlyWhenTheOffsetsDifferNow)
{
    const QDateTime now = at(1, 15, 9);
    const QDateTime start = at(1, 15, 18);
    // An invalid date means "use start": a default argument cannot name the local variable itself.
    const auto detail = [&](std::optional<UpcomingCall::Other> with, const QTimeZone& zone = berlin,
                            QDateTime when = QDateTime()) {
        return CallsList::timing(call(u"a"_s, when.isValid() ? when : start, 30, std::move(with)), now, zone, u"en"_s)
            .text;
    };
    // Paris shares Berlin's offset, so no time is added; New York is six hours behind, which turns
    // 18:00 into 12:00 PM. An unknown or empty zone leaves the time out but keeps the app part,
    // and a call without another person has no detail at all.
    EXPECT_EQ(detail(other(u"Ana"_s, u"Europe/Paris"_s)), u"in KIRUN"_s);
    EXPECT_EQ(detail(other(u"Ana"_s, u"America/New_York"_s)), u"for them 12:00\u202fPM · in KIRUN"_s);
    EXPECT_EQ(detail(other(u"Ana"_s, u"Mars/Olympus"_s, false)), u"without KIRUN"_s);
    EXPECT_EQ(detail(other(u"Ana"_s, u""_s, false)), u"without KIRUN"_s);
    EXPECT_EQ(detail(std::nullopt), QString());
    // Denver and Phoenix agree in January, so a July call shows no "for
    // them" although the two clocks will differ by then: offsets are taken now.
    const QTimeZone denver("America/Denver");
    EXPECT_EQ(detail(other(u"Ana"_s, u"America/Phoenix"_s), denver, at(7, 15, 18)), u"in KIRUN"_s);
}

TEST(UpcomingLines, TitleJoinsNameLanguageAndLongStart)
{
    const QDateTime start = at(6, 4, 15);
    // The language code is shown in capitals and leaves no empty separator behind when it is
    // missing. A call without another person takes "Just a link" in place of the name.
    EXPECT_EQ(CallsList::title(call(u"a"_s, start, 30, other(u"Ana"_s, {}, true, u"de"_s)), berlin, u"en"_s),
        u"Ana · DE · Wednesday, June 4, 3:00\u202fPM"_s);
    EXPECT_EQ(CallsList::title(call(u"a"_s, start, 30, other(u"Ana"_s)), berlin, u"en"_s),
        u"Ana · Wednesday, June 4, 3:00\u202fPM"_s);
    EXPECT_EQ(
        CallsList::title(call(u"a"_s, start), berlin, u"en"_s), u"Just a link · Wednesday, June 4, 3:00\u202fPM"_s);
}

TEST(UpcomingLines, JoinFromOpeningAndEditOnlyHostedCallsNotYetStarted)
{
    const QDateTime start = at(6, 4, 15);
    const UpcomingCall hosted = call(u"a"_s, start);
    const UpcomingCall guest = call(u"b"_s, start, 30, std::nullopt, u"guest"_s);
    // The role is compared with its case: "Host" does not count as "host".
    const UpcomingCall upper = call(u"c"_s, start, 30, std::nullopt, u"Host"_s);
    // Joining starts at the opening second itself, 600 seconds ahead, and is still possible 20
    // minutes into the call.
    EXPECT_FALSE(CallsList::canJoin(hosted, start.addSecs(-601)));
    EXPECT_TRUE(CallsList::canJoin(hosted, start.addSecs(-600)));
    EXPECT_TRUE(CallsList::canJoin(hosted, start.addSecs(1200)));
    EXPECT_TRUE(CallsList::canEdit(hosted, start.addSecs(-60)));
    EXPECT_FALSE(CallsList::canEdit(hosted, start.addSecs(1)));
    // Editing ends at the start itself, not a second later.
    EXPECT_FALSE(CallsList::canEdit(hosted, start));
    EXPECT_FALSE(CallsList::canEdit(guest, start.addSecs(-60)));
    EXPECT_FALSE(CallsList::canEdit(upper, start.addSecs(-60)));
}

TEST(DefaultStart, RoundsAnHourAheadAndMovesPastPlannedCalls)
{
    struct Case
    {
        const char* name;
        QDateTime now;
        // A chosen day matters only when it lies after today; today or a past day gives the same
        // result as none. For a later day the time of day is carried over without its seconds.
        std::optional<QDateTime> day;
        // The new call is taken as 45 minutes long and moves on in half-hour steps while it
        // overlaps a planned one. With a call from 16:15 to 16:45, 15:30:42 would run until
        // 16:15:42 and clash, 16:00:42 and 16:30:42 clash too, and 17:00:42 is free. Calls that
        // merely touch do not clash.
        QList<UpcomingCall> calls;
        QDateTime expected;
    };
    const QDateTime base = at(6, 4, 14, 7, 42);
    // An hour is added, then the minutes go up to the next half hour while the seconds stay:
    // 14:07:42 becomes 15:07:42, then 15:30:42. A time already on the mark is not moved further.
    // After 96 half-hour moves, 48 hours, the search stops even though the long call still covers
    // the result. On 30 March 02:30 does not exist, so 03:00 is expected.
    const Case cases[] = {
        { "rounds up, seconds kept", base, {}, {}, at(6, 4, 15, 30, 42) },
        { "on the mark", at(6, 4, 14, 30), {}, {}, at(6, 4, 15, 30) },
        { "carries the hour", at(6, 4, 14, 59, 59), {}, {}, at(6, 4, 16, 0, 59) },
        { "carries the day", at(6, 4, 22, 45), {}, {}, at(6, 5, 0, 0) },
        { "60-minute call from 15:30", at(6, 4, 14, 0), {}, { call(u"a"_s, at(6, 4, 15, 30), 60) }, at(6, 4, 16, 30) },
        { "call at 15:00 without length", at(6, 4, 13, 30), {}, { call(u"a"_s, at(6, 4, 15, 0)) }, at(6, 4, 15, 30) },
        { "call from 16:15 for 30", base, {}, { call(u"a"_s, at(6, 4, 16, 15), 30) }, at(6, 4, 17, 0, 42) },
        { "touching end does not clash", at(6, 4, 14, 0), {}, { call(u"a"_s, at(6, 4, 14, 15), 45) }, at(6, 4, 15, 0) },
        { "starting 45 minutes later does not clash", at(6, 4, 14, 0), {}, { call(u"a"_s, at(6, 4, 15, 45), 45) },
            at(6, 4, 15, 0) },
        { "a day three days ahead", base, at(6, 7, 0), {}, at(6, 7, 15, 30) },
        { "a day that is today", base, at(6, 4, 0), {}, at(6, 4, 15, 30, 42) },
        { "a day in the past", base, at(6, 1, 0), {}, at(6, 4, 15, 30, 42) },
        { "96 moves at most", base, {}, { call(u"long"_s, at(6, 4, 0), 3 * 24 * 60) },
            at(6, 4, 15, 30, 42).addSecs(qint64 { 48 } * 3600) },
        { "a skipped hour on the chosen day", at(3, 27, 1, 10), at(3, 30, 0), {}, at(3, 30, 3, 0) },
    };
    for (const Case& c : cases)
        EXPECT_EQ(CallsList::defaultStart(c.day, c.calls, c.now, berlin), c.expected) << c.name;
}

TEST(ScheduledTexts, TitleLinesInvitationAndPlannerNote)
{
    // A link without a start is not a scheduled call: it gets the general title and invitation, no
    // date and no hint, even when the host's name is known.
    const RoomLink bare { u"r1"_s, u"https://kirun.example/r/r1"_s };
    RoomLink timed = bare;
    timed.startsAt = at(6, 4, 15);
    RoomLink told = timed;
    told.inviteText = u"Come along!"_s;

    ScheduledTexts link = ScheduledTexts::make(bare, std::nullopt, false, std::nullopt, u"Ben"_s, berlin, u"en"_s);
    EXPECT_EQ(link.title, u"Link is ready"_s);
    EXPECT_EQ(link.whoWhen, QString());
    EXPECT_EQ(link.invitation, u"Let's talk in KIRUN, with live translation"_s);
    EXPECT_FALSE(link.hint);
    EXPECT_EQ(link.linkText, u"kirun.example/r/r1"_s);
    EXPECT_EQ(link.mailBody(bare), u"Let's talk in KIRUN, with live translation\n\nhttps://kirun.example/r/r1"_s);

    // Without a host name the invitation speaks for KIRUN itself. 15:00 in Berlin is 9:00 in New
    // York, and the invitation names the city of the planner's zone, not of the guest's.
    ScheduledTexts planned
        = ScheduledTexts::make(timed, u"Ana"_s, false, u"America/New_York"_s, std::nullopt, berlin, u"en"_s);
    EXPECT_EQ(planned.title, u"Call scheduled"_s);
    EXPECT_EQ(planned.whoWhen, u"Ana · Wednesday, June 4, 3:00\u202fPM"_s);
    EXPECT_EQ(planned.theirTime, u"their time 9:00\u202fAM, New York"_s);
    EXPECT_FALSE(planned.plannerNote);
    EXPECT_EQ(planned.invitation,
        u"KIRUN invites you to talk with live translation: Wednesday, June 4, 3:00\u202fPM (Berlin). Everyone speaks "
        u"their own language."_s);
    EXPECT_TRUE(planned.hint);

    // Their own zone still gives the line; an unknown one gives none; a zone
    // without a city gives the time alone, and puts the id in the invitation.
    EXPECT_EQ(ScheduledTexts::make(timed, {}, false, u"Europe/Berlin"_s, {}, berlin, u"en"_s).theirTime,
        u"their time 3:00\u202fPM, Berlin"_s);
    EXPECT_EQ(ScheduledTexts::make(timed, {}, false, u"Mars/Olympus"_s, {}, berlin, u"en"_s).theirTime, QString());
    // The sign in Etc/GMT+3 is reversed: it lies three hours behind UTC. 15:00 in Berlin's summer
    // is 13:00 UTC and so 10:00 there.
    const ScheduledTexts utc
        = ScheduledTexts::make(timed, {}, false, u"Etc/GMT+3"_s, u"Ben"_s, QTimeZone("Etc/GMT+3"), u"en"_s);
    EXPECT_EQ(utc.theirTime, u"their time 10:00\u202fAM"_s);
    EXPECT_TRUE(utc.invitation.startsWith(u"Ben invites you"_s));
    EXPECT_TRUE(utc.invitation.contains(u"(Etc/GMT+3)"_s));

    // A text that comes with the link replaces the composed invitation entirely.
    EXPECT_EQ(ScheduledTexts::make(told, u"Ana"_s, false, {}, {}, berlin, u"en"_s).invitation, u"Come along!"_s);
    const ScheduledTexts known = ScheduledTexts::make(timed, u"Ana"_s, true, {}, {}, berlin, u"en"_s);
    EXPECT_TRUE(known.plannerNote);
    EXPECT_EQ(known.note, u"The call is in Ana's planner too. We will remind you both 10 minutes before."_s);
    // The planner note needs a name to mention, so the flag alone does not bring it.
    EXPECT_FALSE(ScheduledTexts::make(timed, std::nullopt, true, {}, {}, berlin, u"en"_s).plannerNote);
}

TEST(ScheduledTexts, LinkPanelDropsOnlyTheHttpsScheme)
{
    // The lower-case scheme is removed inside the query as well, so this text is for display:
    // putting the scheme back in front does not restore the address.
    EXPECT_EQ(callLinkText(u"https://kirun.example/r/a?next=https://x"_s), u"kirun.example/r/a?next=x"_s);
    EXPECT_EQ(callLinkText(u"HTTPS://kirun.example/r/a"_s), u"HTTPS://kirun.example/r/a"_s);
    EXPECT_EQ(callLinkText(u"http://kirun.example/r/a"_s), u"http://kirun.example/r/a"_s);
}

TEST(MinuteTicker, ArmsForTheNextMinuteBoundary)
{
    // Exactly on a minute the wait is a full 60 seconds rather than 0, which would fire again at
    // once.
    EXPECT_EQ(MinuteTicker::untilNextMinute(at(6, 4, 14, 7, 0)), 60'000);
    EXPECT_EQ(MinuteTicker::untilNextMinute(at(6, 4, 14, 7, 59)), 1000);
    // Milliseconds count: 30.25 seconds into the minute leave 60,000 - 30,250 = 29,750.
    EXPECT_EQ(MinuteTicker::untilNextMinute(at(6, 4, 14, 7, 30).addMSecs(250)), 29'750);
}

} // namespace
} // namespace kirun::test

namespace kirun::test {
namespace {

TEST(ChangeSeed, KeepsOfferedLengthsAndNamesGuestsWithoutAccount)
{
    const QDateTime start = at(6, 4, 15);
    struct Case
    {
        const char* name;
        std::optional<qint64> minutes;
        std::optional<UpcomingCall::Other> with;
        CallsList::ChangeSeed seed;
    };
    UpcomingCall::Other guest = other(u"Mia"_s);
    // The helper sets an id, and the name is seeded only for a person without one.
    guest.id.reset();
    // A call without a length seeds 30 minutes, while one whose length is not offered, here 120,
    // seeds 45. Ana has an id, so her name stays out of the seed.
    const Case cases[] = {
        { "no length", std::nullopt, std::nullopt, { 30, {} } },
        { "offered length", 60, other(u"Ana"_s), { 60, {} } },
        { "length not offered", 120, std::nullopt, { 45, {} } },
        { "guest without account", 90, guest, { 90, u"Mia"_s } },
    };
    for (const Case& c : cases)
        EXPECT_EQ(CallsList::changeSeed(call(u"a"_s, start, c.minutes, c.with)), c.seed) << c.name;
}

} // namespace
} // namespace kirun::test
