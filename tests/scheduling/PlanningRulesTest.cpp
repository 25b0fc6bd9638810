/*
 * Pins the rules behind planning a call: when a form may start, what it asks for, how a day's busy
 * and free time is laid out, and how months become grids. The tests build plain values with small
 * helpers, hand them to the rules and compare the results, with no server or fixture. The current
 * moment goes in as an argument wherever a rule needs it, and zones are named outright, so results
 * don't hang on the machine's clock or zone. Many dates sit on Berlin's 2025 clock changes, 30
 * March and 26 October, where adding 24 hours and moving one day differ.
 */
#include "KirunKit/core/WallTime.h"
#include "KirunKit/scheduling/BusyStrip.h"
#include "KirunKit/scheduling/CallsCalendar.h"
#include "KirunKit/scheduling/ScheduleForm.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace kirun::test {
namespace {

const QTimeZone berlin("Europe/Berlin");

// A wall-clock reading in Berlin as an instant.
QDateTime at(int month, int day, int hour, int minute = 0, int year = 2025)
{
    // Expected values pass through the same resolver as the form's starts, so a skipped reading
    // such as 02:30 on 30 March must not be used as an expectation: it would quietly become 03:00.
    return resolveWallTime(QDate(year, month, day), QTime(hour, minute), berlin);
}

// Without an id the person is a guest, known by name alone; with one, an account. The tests on
// requests and on zones depend on that difference.
Person person(std::optional<QString> id, const QString& name, std::optional<QString> tz = std::nullopt)
{
    Person made;
    made.id = std::move(id);
    made.name = name;
    made.tz = std::move(tz);
    return made;
}

// `day` is an instant, not a date: the form reads the date from it in `zone`, then applies hour
// and minute. The length is left at the form's default, which the request cases expect to be 45.
ScheduleForm later(QDateTime day, std::optional<int> hour, std::optional<int> minute, QTimeZone zone = berlin)
{
    ScheduleForm form;
    form.when = ScheduleForm::When::later;
    form.day = std::move(day);
    form.hour = hour;
    form.minute = minute;
    form.zone = std::move(zone);
    return form;
}

TEST(ScheduleForm, StartsOnTheFormsDayInItsZoneThroughTheResolver)
{
    EXPECT_EQ(later(at(3, 30, 12), 2, 30).start(), at(3, 30, 3)); // skipped: the gap's end
    // 02:30 happens twice on this day. The first, still in summer time (UTC+2), is 00:30 UTC and
    // is the one taken; the second would be 01:30 UTC.
    EXPECT_EQ(later(at(10, 26, 12), 2, 30).start(), QDateTime::fromString(u"2025-10-26T00:30:00Z"_s, Qt::ISODate));
    // A missing hour counts as 0, so the start is 00:15.
    EXPECT_EQ(later(at(6, 1, 12), std::nullopt, 15).start(), at(6, 1, 0, 15));
    // The day is the one of `day` in the form's zone: 23:30 UTC is already the 2nd in Berlin.
    const QDateTime lateUtc = QDateTime::fromString(u"2025-06-01T23:30:00Z"_s, Qt::ISODate);
    EXPECT_EQ(later(lateUtc, 9, 0).start(), at(6, 2, 9));
    // The same instant is 19:30 on the 1st in New York, so the day stays the 1st, and 09:00 there
    // (UTC-4) is 13:00 UTC.
    EXPECT_EQ(later(lateUtc, 9, 0, QTimeZone("America/New_York")).start(),
        QDateTime::fromString(u"2025-06-01T13:00:00Z"_s, Qt::ISODate));
    ScheduleForm now = later(at(6, 1, 12), 9, 0);
    now.when = ScheduleForm::When::now;
    // A form set to now has no start even though its day, hour and minute are filled in.
    EXPECT_FALSE(now.start());
}

TEST(ScheduleForm, AcceptsStartsAfterNowAndUpTo90DaysAhead)
{
    const QDateTime now = at(1, 15, 0, 30);
    ScheduleForm form = later(now, 0, 30);
    EXPECT_FALSE(form.isValid(now)); // equal to now
    // 90 days of seconds later is 01:30 summer time on 15 April.
    const QDateTime bound = now.addSecs(ScheduleForm::maxAheadSeconds);
    EXPECT_EQ(bound, at(4, 15, 1, 30));
    // The upper bound itself is accepted, while the lower one, a start equal to now, is not.
    EXPECT_TRUE(later(bound, 1, 30).isValid(now));
    EXPECT_FALSE(later(bound, 1, 31).isValid(now));
    form.when = ScheduleForm::When::now;
    // The same day and time were refused above; a call for now isn't held to the range of starts.
    EXPECT_TRUE(form.isValid(now));
}

// A chosen person wins over the typed guest name. An account is sent by id without its name, and a
// listed guest by name exactly as stored, spaces included. A typed name is trimmed and cut, and a
// blank one becomes no name. Calls for now carry neither start nor length.
TEST(ScheduleForm, RequestsCarryTheInviteeAsTheFormChoseThem)
{
    // Three emoji joined by two zero-width joiners take 8 UTF-16 units. After 79 letters it is the
    // 80th character, so it must survive whole: the result has 87 units, and a cut at 80 units
    // would split the family.
    const QString family = u"\U0001F468\u200D\U0001F469\u200D\U0001F467"_s; // one character
    struct Case
    {
        const char* name;
        ScheduleForm::When when;
        std::optional<Person> who;
        QString guestName;
        ScheduleForm::Request expected;
    };
    const QDateTime start = at(6, 1, 9);
    // Trimming comes before the cut. The other way round, the two leading spaces would use up part
    // of the 80 and leave just 78 of the x's.
    const Case cases[] = {
        { "now, account", ScheduleForm::When::now, person(u"p1"_s, u"Ann"_s), u"ignored"_s,
            { std::nullopt, u"p1"_s, std::nullopt, std::nullopt } },
        { "later, listed guest", ScheduleForm::When::later, person(std::nullopt, u" Bo "_s), u"ignored"_s,
            { start, std::nullopt, u" Bo "_s, 45 } },
        { "later, blank guest", ScheduleForm::When::later, std::nullopt, u" \n\t "_s,
            { start, std::nullopt, std::nullopt, 45 } },
        { "later, long guest", ScheduleForm::When::later, std::nullopt, u"  "_s + QString(100, u'x') + u"  "_s,
            { start, std::nullopt, QString(80, u'x'), 45 } },
        { "later, emoji guest", ScheduleForm::When::later, std::nullopt, QString(79, u'a') + family + u"zz"_s,
            { start, std::nullopt, QString(79, u'a') + family, 45 } },
    };
    for (const Case& c : cases) {
        ScheduleForm form = later(start, 9, 0);
        form.when = c.when;
        form.person = c.who;
        form.guestName = c.guestName;
        EXPECT_EQ(form.request(), c.expected) << c.name;
    }
}

TEST(ScheduleForm, TheirZoneIsTheirsOrThatOfTheFirstMatchingCall)
{
    const auto planned = [](std::optional<QString> id, const QString& name, std::optional<QString> tz) {
        UpcomingCall call;
        call.other = UpcomingCall::Other { std::move(id), name, std::nullopt, std::move(tz), false };
        return call;
    };
    // The order matters: a call with nobody named comes first and must be passed over, and the p1
    // call without a zone stands before the one with Paris.
    const QList<UpcomingCall> calls = { UpcomingCall {}, planned(std::nullopt, u"anna"_s, u"Asia/Tokyo"_s),
        planned(u"p1"_s, u"Ann"_s, std::nullopt), planned(u"p1"_s, u"Ann"_s, u"Europe/Paris"_s) };
    ScheduleForm form = later(at(6, 1, 9), 9, 0);
    EXPECT_FALSE(form.theirZone(calls));
    form.person = person(std::nullopt, u"Anna"_s);
    // Guests are matched by name regardless of case.
    EXPECT_EQ(form.theirZone(calls), u"Asia/Tokyo"_s);
    form.person = person(u"p1"_s, u"Anna"_s);
    // The search stops at the first match instead of going on to the Paris call.
    EXPECT_FALSE(form.theirZone(calls)); // the first match has no zone
    form.person = person(u"p2"_s, u"anna"_s);
    EXPECT_FALSE(form.theirZone(calls)); // an account never matches a guest
    form.person = person(u"p2"_s, u"anna"_s, u""_s);
    EXPECT_EQ(form.theirZone(calls), u""_s);
    form.person = person(u"p1"_s, u"Ann"_s, u"America/New_York"_s);
    // The person's own zone is used before any call's. 09:00 in Berlin is 07:00 UTC, which is
    // 03:00 in New York.
    EXPECT_EQ(form.theirTime(form.theirZone(calls), u"de"_s), u"03:00"_s);
}

TEST(ScheduleForm, DaysAreTheFirstInstantsOfConsecutiveDays)
{
    const QList<QDateTime> spring = ScheduleForm::days(at(3, 29, 15), berlin, 3);
    ASSERT_EQ(spring.size(), 3);
    EXPECT_EQ(spring[0].secsTo(spring[1]), 24 * 3600);
    // Stepping by 24 hours from midnight on the 30th would land at 01:00 on the 31st.
    EXPECT_EQ(spring[1].secsTo(spring[2]), 23 * 3600);
    // Havana's clocks skip from 00:00 to 01:00 on 9 March 2025, so that day's first instant is
    // 01:00, while the next day must return to midnight.
    const QTimeZone havana("America/Havana");
    const QList<QDateTime> skipped = ScheduleForm::days(startOfDay(QDate(2025, 3, 9), havana), havana, 2);
    EXPECT_EQ(skipped[0].toTimeZone(havana).time(), QTime(1, 0));
    EXPECT_EQ(skipped[1].toTimeZone(havana).time(), QTime(0, 0));
    EXPECT_TRUE(ScheduleForm::days(at(3, 29, 15), berlin, 0).isEmpty());
    EXPECT_EQ(ScheduleForm::lengths(), QList<int>({ 30, 45, 60, 90 }));
}

BusyBlock block(QDateTime start, QDateTime end)
{
    return { std::move(start), std::move(end) };
}

// The window is 8 to 22 unless a block or the chosen slot needs more; then it grows to whole hours
// but stays inside the day. Ticks are the multiples of three within it.
TEST(BusyStrip, WindowTicksBlocksGapsAndClash)
{
    const QDateTime day = at(6, 4, 12);
    const BusyStrip empty = BusyStrip::make(day, {}, std::nullopt, berlin, 2700);
    EXPECT_EQ(empty.fromHour, 8);
    EXPECT_EQ(empty.toHour, 22);
    EXPECT_EQ(empty.ticks, QList<int>({ 9, 12, 15, 18, 21 }));
    EXPECT_EQ(empty.free, QList<BusyBlock>({ block(at(6, 4, 8), at(6, 4, 22)) }));
    EXPECT_TRUE(empty.dayIsFree);
    EXPECT_FALSE(empty.chosen);

    // The block at 07:30 pulls the window to 7, not 7:30, and the half hour before it counts as
    // free.
    const BusyStrip early = BusyStrip::make(day, { block(at(6, 4, 7, 30), at(6, 4, 9)) }, std::nullopt, berlin, 0);
    EXPECT_EQ(early.fromHour, 7);
    EXPECT_EQ(early.ticks.first(), 9);
    EXPECT_EQ(early.free, QList<BusyBlock>({ block(at(6, 4, 7), at(6, 4, 7, 30)), block(at(6, 4, 9), at(6, 4, 22)) }));

    // The part before midnight is cut off, and a block that began the day before opens the window
    // at 0.
    const BusyStrip overnight = BusyStrip::make(day, { block(at(6, 3, 20), at(6, 4, 10)) }, std::nullopt, berlin, 0);
    EXPECT_EQ(overnight.fromHour, 0);
    EXPECT_EQ(overnight.ticks.first(), 0);
    EXPECT_EQ(overnight.blocks, QList<BusyBlock>({ block(at(6, 4, 0), at(6, 4, 10)) }));

    const BusyStrip toMidnight
        = BusyStrip::make(day, { block(at(6, 4, 21), at(6, 5, 0, 30)) }, std::nullopt, berlin, 0);
    EXPECT_EQ(toMidnight.toHour, 24);
    EXPECT_EQ(toMidnight.end, at(6, 5, 0));
    EXPECT_EQ(toMidnight.ticks.last(), 24);

    // The slot ends at 22:30, so the window rounds up to 23; the next tick, 24, would lie outside
    // it.
    const BusyStrip lateSlot = BusyStrip::make(day, {}, at(6, 4, 21, 30), berlin, 3600);
    EXPECT_EQ(lateSlot.toHour, 23);
    EXPECT_EQ(lateSlot.ticks.last(), 21);
    EXPECT_EQ(lateSlot.chosen, block(at(6, 4, 21, 30), at(6, 4, 22, 30)));
    EXPECT_EQ(BusyStrip::make(day, {}, at(6, 4, 23, 30), berlin, 3600).toHour, 24);
    // A chosen start on another day is dropped, so it can't clash there either.
    EXPECT_FALSE(BusyStrip::make(day, { block(at(6, 5, 9), at(6, 5, 10)) }, at(6, 5, 9), berlin, 3600).chosen);

    // Blocks come back sorted by start and stay separate, but free time treats them as one stretch
    // from 10 to 13.
    const BusyStrip overlapping = BusyStrip::make(
        day, { block(at(6, 4, 11), at(6, 4, 13)), block(at(6, 4, 10), at(6, 4, 12)) }, at(6, 4, 13), berlin, 1800);
    EXPECT_EQ(overlapping.blocks.size(), 2);
    EXPECT_EQ(overlapping.blocks[0].start, at(6, 4, 10));
    EXPECT_EQ(
        overlapping.free, QList<BusyBlock>({ block(at(6, 4, 8), at(6, 4, 10)), block(at(6, 4, 13), at(6, 4, 22)) }));
    EXPECT_FALSE(overlapping.clash); // touching is no clash
    EXPECT_TRUE(BusyStrip::make(day, { block(at(6, 4, 12, 59), at(6, 4, 14)) }, at(6, 4, 12, 30), berlin, 1800).clash);

    // A gap counts as free from 15 minutes on: with 14 minutes between the blocks only the morning
    // and the evening remain.
    EXPECT_EQ(BusyStrip::make(day, { block(at(6, 4, 10), at(6, 4, 11)), block(at(6, 4, 11, 14), at(6, 4, 12)) },
                  std::nullopt, berlin, 0)
                  .free.size(),
        2);
    EXPECT_EQ(BusyStrip::make(day, { block(at(6, 4, 10), at(6, 4, 11)), block(at(6, 4, 11, 15), at(6, 4, 12)) },
                  std::nullopt, berlin, 0)
                  .free.size(),
        3);

    // A block wholly on the day before leaves nothing in `blocks`, yet still opens the window at 0
    // and clears `dayIsFree`: both follow the list passed in, not the clipped result.
    const BusyStrip elsewhere = BusyStrip::make(day, { block(at(6, 3, 9), at(6, 3, 10)) }, std::nullopt, berlin, 0);
    EXPECT_EQ(elsewhere.fromHour, 0);
    EXPECT_TRUE(elsewhere.blocks.isEmpty());
    EXPECT_FALSE(elsewhere.dayIsFree);
}

TEST(BusyStrip, FreeStartsSnapToQuarterHoursInsideTheGap)
{
    // The usable starts run from 09:15, the first quarter hour inside, to 10:45, the last that
    // leaves 15 minutes. Fractions below 0 are held at the first.
    const BusyBlock gap = block(at(6, 4, 9, 5), at(6, 4, 11));
    EXPECT_EQ(BusyStrip::freeStart(gap, 0), at(6, 4, 9, 15));
    EXPECT_EQ(BusyStrip::freeStart(gap, 1), at(6, 4, 10, 45));
    EXPECT_EQ(BusyStrip::freeStart(gap, 0.5), at(6, 4, 10));
    EXPECT_EQ(BusyStrip::freeStart(gap, -3), at(6, 4, 9, 15));
    // The one quarter hour inside, 09:15, leaves 5 minutes, so the gap's own start is used
    // whatever the fraction.
    const BusyBlock narrow = block(at(6, 4, 9, 5), at(6, 4, 9, 20));
    for (double f : { 0.0, 0.5, 1.0 })
        EXPECT_EQ(BusyStrip::freeStart(narrow, f), at(6, 4, 9, 5)) << f;
    // A gap ending off the quarter hour: the last quarter hour that leaves
    // 15 minutes, never the off-quarter moment 15 minutes before its end.
    EXPECT_EQ(BusyStrip::freeStart(block(at(6, 4, 10), at(6, 4, 10, 50)), 1), at(6, 4, 10, 30));
    EXPECT_EQ(BusyStrip::freeStart(block(at(6, 4, 10, 50), at(6, 4, 11, 20)), 1), at(6, 4, 11));
    // 11:00 would leave 10 minutes, so this falls back to the gap's start; in the case above it
    // leaves 20 and is taken.
    EXPECT_EQ(BusyStrip::freeStart(block(at(6, 4, 10, 50), at(6, 4, 11, 10)), 1), at(6, 4, 10, 50));
    const BusyStrip strip = BusyStrip::make(at(6, 4, 12), {}, std::nullopt, berlin, 0);
    EXPECT_EQ(strip.fraction(strip.start), 0);
    EXPECT_EQ(strip.fraction(strip.end), 1);
    // Moments past the window are held at its edge instead of running beyond 1.
    EXPECT_EQ(strip.fraction(at(6, 4, 23)), 1);
}

// A 0-24 window on the spring-change day: each labelled hour is that wall
// hour of the day, and 24 is the window's end (not 01:00 of the next day).
TEST(BusyStrip, HourLabelsOnAClockChangeDayNameTheirOwnHours)
{
    // The block covers the whole day, which forces the 0 to 24 window. Counting hours from its
    // start would be wrong here: nine elapsed hours after midnight is 10:00 on the clock.
    const BusyStrip strip
        = BusyStrip::make(at(3, 30, 12), { block(at(3, 29, 22), at(3, 31, 1)) }, std::nullopt, berlin, 0);
    ASSERT_EQ(strip.fromHour, 0);
    ASSERT_EQ(strip.toHour, 24);
    EXPECT_EQ(strip.start.secsTo(strip.end), 23 * 3600);
    EXPECT_EQ(strip.hourMoment(24), strip.end);
    for (int hour : { 3, 6, 9, 12, 15, 18, 21 })
        EXPECT_EQ(strip.hourMoment(hour).toTimeZone(berlin).time().hour(), hour);
    EXPECT_EQ(strip.hourMoment(2), at(3, 30, 3)); // the skipped hour: its gap's end
}

TEST(CallsCalendar, MonthsAndGrids)
{
    EXPECT_EQ(CallsCalendar::monthStart(at(1, 20, 10), berlin), at(1, 1, 0));
    // The result is the first of the target month, so the 31st can't spill over into a
    // neighbouring month.
    EXPECT_EQ(CallsCalendar::addingMonths(at(1, 31, 10), -1, berlin), at(12, 1, 0, 0, 2024));
    EXPECT_EQ(CallsCalendar::addingMonths(at(1, 31, 10), 0, berlin), at(1, 1, 0));

    struct Case
    {
        QDate month;
        // 1 means Sunday first and 2 Monday first.
        int firstWeekday;
        int rows;
        int leadingBlanks;
    };
    // Rows are the blanks plus the days, rounded up to whole weeks: March 2025 starts on a
    // Saturday, so Monday first gives 5 + 31 = 36 cells and 6 rows.
    const Case cases[] = {
        { { 2026, 2, 1 }, 1, 4, 0 }, // 28 days from a Sunday
        { { 2026, 2, 1 }, 2, 5, 6 }, // a Sunday with Monday first
        { { 2026, 8, 1 }, 1, 6, 6 }, // 31 days from a Saturday, the week's last day
        { { 2025, 3, 1 }, 2, 6, 5 },
    };
    for (const Case& c : cases) {
        const auto grid = CallsCalendar::monthGrid(startOfDay(c.month, berlin), berlin, c.firstWeekday);
        EXPECT_EQ(grid.size(), c.rows) << c.month.toString(Qt::ISODate).toStdString();
        int blanks = 0;
        while (blanks < 7 && !grid[0][blanks])
            ++blanks;
        EXPECT_EQ(blanks, c.leadingBlanks) << c.month.toString(Qt::ISODate).toStdString();
        for (const auto& row : grid)
            EXPECT_EQ(row.size(), 7);
    }
    // In March 2025 the 30th is a 23-hour day; each cell is its day's midnight.
    const auto march = CallsCalendar::monthGrid(at(3, 5, 12), berlin, 2);
    // With 5 blanks, the 31st is cell 35, the first of the sixth row.
    EXPECT_EQ(*march[5][0], at(3, 31, 0));

    UpcomingCall evening;
    evening.startsAt = QDateTime::fromString(u"2025-03-05T22:30:00Z"_s, Qt::ISODate);
    UpcomingCall night = evening;
    night.startsAt = evening.startsAt.addSecs(3600);
    // The calls are at 22:30 and 23:30 UTC: one day in London, but 23:30 on the 5th and 00:30 on
    // the 6th in Berlin.
    EXPECT_EQ(CallsCalendar::callDays({ evening, night }, QTimeZone("Europe/London")).size(), 1);
    EXPECT_EQ(CallsCalendar::callDays({ evening, night }, berlin).size(), 2);
}

UpcomingCall planned(QDateTime start, std::optional<qint64> minutes)
{
    UpcomingCall call;
    call.room = u"r"_s;
    call.startsAt = std::move(start);
    call.minutes = minutes;
    return call;
}

TEST(DaySchedule, FreeBlocksFromNowAndTheScrollHour)
{
    const QDateTime future = at(6, 10, 12);
    const QDateTime now = at(6, 4, 10, 7);

    const DaySchedule empty = DaySchedule::make(future, {}, {}, berlin, now);
    EXPECT_EQ(empty.free, QList<BusyBlock>({ block(at(6, 10, 0), at(6, 11, 0)) }));
    EXPECT_EQ(empty.scrollHour, 8);
    // The day is already over at `now`, so nothing in it is free.
    EXPECT_TRUE(DaySchedule::make(at(6, 1, 12), {}, {}, berlin, now).free.isEmpty());

    const DaySchedule today = DaySchedule::make(now, {}, {}, berlin, now);
    // Free time today begins at the next quarter hour after 10:07; a `now` exactly on a quarter
    // hour is kept, as the check at 10:15 shows.
    EXPECT_EQ(today.free.first().start, at(6, 4, 10, 15));
    // Today opens one hour before the current hour, held at 0 just after midnight.
    EXPECT_EQ(today.scrollHour, 9);
    EXPECT_EQ(DaySchedule::make(now, {}, {}, berlin, at(6, 4, 10, 15)).free.first().start, at(6, 4, 10, 15));

    // Exactly 30 minutes between two occupied blocks is free; 29 is not.
    const auto gaps = [&](int minutes) {
        return DaySchedule::make(future,
            { planned(at(6, 10, 9), 30), planned(at(6, 10, 9, 30).addSecs(qint64 { minutes } * 60), 30) }, {}, berlin,
            now)
            .free.size();
    };
    // The three are the time before 09:00, the gap itself and the rest of the day.
    EXPECT_EQ(gaps(30), 3);
    EXPECT_EQ(gaps(29), 2);

    // A busy block ending 10:05 moves the cursor to 10:15: a call at 10:40 leaves nothing between.
    const DaySchedule rounded = DaySchedule::make(
        future, { planned(at(6, 10, 10, 40), std::nullopt) }, { block(at(6, 10, 9), at(6, 10, 10, 5)) }, berlin, now);
    // From 10:15 to 10:40 is 25 minutes, too short to be free. A call without a length counts as
    // 30 minutes, so it ends at 11:10 and the next free block starts at 11:15.
    EXPECT_EQ(rounded.free[1].start, at(6, 10, 11, 15));
    // Only the call is counted, not the 65 busy minutes.
    EXPECT_EQ(rounded.totalMinutes, 30);

    const DaySchedule overnight = DaySchedule::make(
        future, {}, { block(at(6, 9, 22), at(6, 10, 1)), block(at(6, 9, 20), at(6, 10, 0)) }, berlin, now);
    // The block ending exactly at midnight has no part in this day and is dropped; the other keeps
    // its hour after midnight.
    EXPECT_EQ(overnight.busy, QList<BusyBlock>({ block(at(6, 10, 0), at(6, 10, 1)) }));
    EXPECT_EQ(overnight.scrollHour, 0);
    EXPECT_EQ(DaySchedule::make(future, { planned(at(6, 10, 6, 30), 30) }, {}, berlin, now).scrollHour, 6);
    // On a day other than today, an early entry moves the scroll hour forward from 8, but a late
    // one doesn't push it back.
    EXPECT_EQ(DaySchedule::make(future, {}, { block(at(6, 10, 11), at(6, 10, 12)) }, berlin, now).scrollHour, 8);
    EXPECT_EQ(DaySchedule::make(now, {}, {}, berlin, at(6, 4, 0, 20)).scrollHour, 0);
    EXPECT_EQ(DaySchedule::make(now, {}, {}, berlin, at(6, 4, 14, 50)).scrollHour, 13);

    // Elapsed hours on the spring day: 12:00 summer time is 11 of 23 hours in.
    const DaySchedule spring = DaySchedule::make(at(3, 30, 12), { planned(at(3, 30, 6, 30), 30) }, {}, berlin, now);
    // 06:30 summer time is 5.5 elapsed hours after midnight, so the hour is 5, where the same call
    // on 10 June gave 6.
    EXPECT_EQ(spring.scrollHour, 5);
    EXPECT_DOUBLE_EQ(spring.fraction(at(3, 30, 12)), 11.0 / 23.0);
    EXPECT_EQ(spring, DaySchedule::make(at(3, 30, 12), { planned(at(3, 30, 6, 30), 30) }, {}, berlin, now));
}

} // namespace
} // namespace kirun::test
