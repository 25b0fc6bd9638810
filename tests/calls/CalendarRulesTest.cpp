/*
 * Checks the date and layout rules of the calendar: the month page, the four-day grid, the
 * quarter-hour time grid and paging by wheel. The clock, the zone and mostly the locale are passed
 * in as arguments, so results don't depend on the machine's time. Small helpers build Berlin
 * moments and calls, which go into the functions under test, and the returned plain values are
 * compared with numbers worked out by hand. Days on which the clocks change get special attention,
 * because there the wall time and the elapsed time since midnight differ.
 */
#include "KirunKit/calls/FourDays.h"
#include "KirunKit/calls/MonthPage.h"
#include "KirunKit/calls/TimeGridCells.h"
#include "KirunKit/calls/WheelPaging.h"
#include "KirunKit/core/WallTime.h"
#include "KirunKit/scheduling/CallsCalendar.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace kirun::test {
namespace {

const QTimeZone berlin("Europe/Berlin");

// Builds a moment from Berlin wall time through resolveWallTime, so inputs and expected values
// share one rule for hours that a clock change skips or repeats.
QDateTime at(int year, int month, int day, int hour = 0, int minute = 0, int second = 0)
{
    return resolveWallTime(QDate(year, month, day), QTime(hour, minute, second), berlin);
}

// Leaving out `minutes` makes a call without a stated length. No partner is set, which is why such
// a card is later expected to be named "Just a link".
UpcomingCall call(const QString& room, const QDateTime& start, std::optional<qint64> minutes = std::nullopt)
{
    UpcomingCall made;
    made.room = room;
    made.startsAt = start;
    made.opensAt = start;
    made.role = u"host"_s;
    made.minutes = minutes;
    return made;
}

// Counts blanks at the front and stops at the first real day, so a blank further on would not be
// counted here but would upset the day count in the test.
int leadingBlanks(const MonthPage& page)
{
    int blanks = 0;
    while (blanks < page.cells.size() && page.cells[blanks].blank)
        ++blanks;
    return blanks;
}

TEST(MonthPage, CellsFollowTheFirstWeekdayWithoutTrailingBlanks)
{
    struct Case
    {
        const char* locale;
        QDate month;
        int blanks;
        int rows;
    };
    // The blanks are the distance from the locale's first weekday to the 1st. October 2026 starts
    // on a Thursday, which is 4 days after Sunday; 4 + 31 = 35 cells fill exactly 5 rows.
    const Case cases[] = {
        { "en_US", QDate(2026, 2, 1), 0, 4 }, // a 28-day February starting on Sunday
        { "de_DE", QDate(2026, 2, 1), 6, 5 }, // Monday weeks: a month starting on Sunday
        { "de_DE", QDate(2021, 2, 1), 0, 4 }, // February 2021 starts on Monday
        { "en_US", QDate(2026, 10, 1), 4, 5 }, { "en_US", QDate(2022, 12, 1), 4, 5 },
        { "en_US", QDate(2020, 8, 1), 6, 6 }, // 31 days from the last weekday
    };
    for (const Case& c : cases) {
        const MonthPage page = MonthPage::make(at(c.month.year(), c.month.month(), 1), {}, {},
            at(c.month.year(), c.month.month(), 1), berlin, QString::fromLatin1(c.locale));
        EXPECT_EQ(leadingBlanks(page), c.blanks) << c.locale << " " << c.month.toString().toStdString();
        // Adding 6 before dividing rounds up to whole rows: 6 blanks + 31 days = 37 cells, and 43
        // / 7 gives 6.
        EXPECT_EQ((page.cells.size() + 6) / 7, c.rows) << c.locale << " " << c.month.toString().toStdString();
        EXPECT_FALSE(page.cells.last().blank);
        EXPECT_EQ(page.cells.size() - c.blanks, c.month.daysInMonth());
    }
}

TEST(MonthPage, NamesFollowTheDeviceLocaleNotTheInterfaceLanguage)
{
    const QDateTime now = at(2026, 12, 16, 10);
    const MonthPage english = MonthPage::make(now, now, {}, now, berlin, u"en_US"_s);
    EXPECT_EQ(english.title, u"December 2026"_s);
    EXPECT_EQ(english.weekdays.first(), u"Sun"_s);
    const MonthPage russian = MonthPage::make(now, now, {}, now, berlin, u"ru_RU"_s);
    EXPECT_EQ(russian.title, u"Декабрь 2026"_s); // standalone, capitalised
    EXPECT_EQ(russian.weekdays.first(), u"Пн"_s);
    EXPECT_EQ(MonthPage::make(now, now, {}, now, berlin, u"ar_EG"_s).title.right(4), u"2026"_s); // plain year digits
}

TEST(MonthPage, MarksTodayPickedClosedAndCallDays)
{
    const QDateTime now = at(2026, 12, 16, 10);
    // Two calls share the 20th, one of them late in the evening, so the mark must follow the
    // Berlin date of the start.
    const QList<UpcomingCall> calls { call(u"a"_s, at(2026, 12, 16, 18)), call(u"b"_s, at(2026, 12, 20, 9)),
        call(u"c"_s, at(2026, 12, 20, 23, 30)) };
    const MonthPage page = MonthPage::make(now, at(2026, 12, 18), calls, now, berlin, u"de_DE"_s);
    // Blank cells are skipped before comparing numbers. A day that isn't found gives a default
    // cell, so the checks that expect a flag to be set fail for a missing day.
    const auto cell = [&](int day) {
        for (const MonthCell& c : page.cells)
            if (!c.blank && c.number == day)
                return c;
        return MonthCell {};
    };
    // Today stays open although its midnight is already ten hours before `now`: closing goes by
    // day, not by moment.
    EXPECT_TRUE(cell(16).today && cell(16).hasCall && !cell(16).closed);
    EXPECT_TRUE(cell(15).closed && !cell(15).today);
    EXPECT_TRUE(cell(18).picked && !cell(18).today);
    EXPECT_TRUE(cell(20).hasCall && !cell(19).hasCall);
    // The cell carries the day's Berlin midnight.
    EXPECT_EQ(cell(18).day, at(2026, 12, 18));
    // The page shows the current month, and there is nothing to pick before it.
    EXPECT_FALSE(page.canGoBack);
    EXPECT_TRUE(page.canGoForward);
}

TEST(MonthPage, PagingStopsAtTheMonthsANinetyDayPickCanReach)
{
    const QDateTime now = at(2026, 12, 15, 10);
    QDateTime month = now;
    QStringList reachable;
    // Walks forward as a user would, taking each next month from the page just made, until the
    // page refuses. Ninety days from 15 December end on 15 March, so March is the last title.
    for (MonthPage page = MonthPage::make(month, {}, {}, now, berlin, u"en_US"_s);;) {
        reachable << page.title;
        if (!page.canGoForward)
            break;
        page = MonthPage::make(CallsCalendar::addingMonths(page.month, 1, berlin), {}, {}, now, berlin, u"en_US"_s);
    }
    EXPECT_EQ(reachable, (QStringList { u"December 2026"_s, u"January 2027"_s, u"February 2027"_s, u"March 2027"_s }));
    EXPECT_TRUE(MonthPage::make(at(2027, 1, 1), {}, {}, now, berlin, u"en_US"_s).canGoBack);

    // Across the October change: 90 days from 1 August 00:30 CEST end on
    // 29 October 23:30 CET, so the 29th is the last open day.
    const QDateTime summer = at(2025, 8, 1, 0, 30);
    const MonthPage october = MonthPage::make(at(2025, 10, 1), {}, {}, summer, berlin, u"en_US"_s);
    // A day without a cell reads as closed, so expecting the 29th to be open also proves that it
    // is on the page.
    const auto closed = [&](int day) {
        for (const MonthCell& c : october.cells)
            if (!c.blank && c.number == day)
                return c.closed;
        return true;
    };
    EXPECT_FALSE(closed(29));
    EXPECT_TRUE(closed(30));
    // The last open day lies in October, so November has nothing to offer.
    EXPECT_FALSE(october.canGoForward);
}

TEST(FourDays, TitleHeaderAndHourLabels)
{
    // The range runs over a month's end: 30 and 31 January, 1 and 2 February. The time of 15:00
    // must not matter, since the header cells start at midnight.
    const QDateTime day = at(2026, 1, 30, 15);
    EXPECT_EQ(FourDays::rangeTitle(day, berlin, u"en"_s), u"30 \u2013 February 2"_s);
    EXPECT_EQ(FourDays::rangeTitle(day, berlin, u"de"_s), u"30 \u2013 2. Februar"_s);
    EXPECT_EQ(FourDays::rangeTitle(day, berlin, u"ar"_s).left(2), u"٣٠"_s); // the locale's digits
    const QList<FourDays::HeaderCell> cells = FourDays::header(day, at(2026, 1, 31, 9), berlin, u"ar"_s);
    ASSERT_EQ(cells.size(), 4);
    EXPECT_EQ(cells[0].number, u"30"_s); // ASCII in every locale
    EXPECT_EQ(cells[3].number, u"2"_s);
    // With the clock on 31 January the four columns cover each tone: the 30th is past, the 31st is
    // today and the rest lie ahead.
    EXPECT_EQ(cells[0].tone, FourDays::HeaderCell::Tone::past);
    EXPECT_EQ(cells[1].tone, FourDays::HeaderCell::Tone::today);
    EXPECT_EQ(cells[2].tone, FourDays::HeaderCell::Tone::future);
    EXPECT_EQ(cells[0].day, at(2026, 1, 30));
    EXPECT_EQ(FourDays::header(day, at(2026, 1, 31, 9), berlin, u"en"_s)[0].weekday, u"Fri"_s);

    const QStringList german = FourDays::hourLabels(u"de_DE"_s);
    // Labels are indexed by hour, from 0 to 24 inclusive, because the bottom edge of the grid has
    // a label of its own.
    ASSERT_EQ(german.size(), 25);
    EXPECT_EQ(german[2], u"02:00"_s);
    EXPECT_EQ(german[24], u"24:00"_s);
    // The bottom edge reads 24:00 even in a 12-hour locale, which keeps it apart from the midnight
    // at the top.
    EXPECT_EQ(FourDays::hourLabels(u"en_US"_s)[24], u"24:00"_s);
    EXPECT_EQ(FourDays::hourLabels(u"en_US"_s)[15], u"3:00\u202fPM"_s);
}

TEST(FourDays, PickSlotTakesTheClickedHalfHourWhenItLiesAhead)
{
    const QDateTime now = at(2026, 6, 4, 14, 10);
    struct Case
    {
        const char* name;
        QDateTime day;
        double y;
        std::optional<QDateTime> slot;
    };
    // At 48 points an hour, a half-hour row is 24 points high. A click at 100 lies in row 4 (100 /
    // 24 = 4.17), so it gives 02:00. At 14:10, the row from 14:00 has already begun and gives
    // nothing, while y = 702 lies in row 29 and gives 14:30. A click under the last row is held to
    // 23:30.
    const Case cases[] = {
        { "100 points down a future day", at(2026, 6, 5), 100, at(2026, 6, 5, 2) },
        { "current half hour", at(2026, 6, 4), 14 * 48 + 10, std::nullopt },
        { "next half hour", at(2026, 6, 4), 14 * 48 + 30, at(2026, 6, 4, 14, 30) },
        { "past day", at(2026, 6, 3), 20 * 48, std::nullopt },
        { "below the last row", at(2026, 6, 5), 24 * 48 + 4, at(2026, 6, 5, 23, 30) },
        // The clocks change, the rows stay wall hours.
        { "15:00 row on the spring day", at(2025, 3, 30), 15 * 48 + 5, at(2025, 3, 30, 15) },
        { "skipped 02:00 row", at(2025, 3, 30), 2 * 48 + 5, at(2025, 3, 30, 3) },
        { "15:00 row on the autumn day", at(2025, 10, 26), 15 * 48 + 5, at(2025, 10, 26, 15) },
        { "23:00 row on the autumn day", at(2025, 10, 26), 23 * 48 + 5, at(2025, 10, 26, 23) },
        { "00:00 row of a future day", at(2026, 6, 6), 3, at(2026, 6, 6, 0) },
    };
    for (const Case& c : cases) {
        // The clock-change days are in 2025; against the 2026 clock they would be past and give no
        // slot.
        const QDateTime clock = c.day.date().year() == 2025 ? at(2025, 1, 1) : now;
        EXPECT_EQ(FourDays::pickSlot(c.day, c.y, 48, clock, berlin), c.slot) << c.name;
    }
}

TEST(FourDays, CardsBusyAndDraftGeometry)
{
    const QDateTime now = at(2026, 6, 1, 9);
    const QDateTime day = at(2026, 6, 4);
    FourDays::ColumnInput input;
    // The draft below covers 15:00 to 16:45. "clash" overlaps it from 15:30 to 16:00, while
    // "touch" and "after" only meet its edges. "hidden" would overlap too, but is left out through
    // `hiding`.
    input.calls = { call(u"hour"_s, at(2026, 6, 4, 9), 60), call(u"short"_s, at(2026, 6, 4, 11), 45),
        call(u"tiny"_s, at(2026, 6, 4, 12), 15), call(u"clash"_s, at(2026, 6, 4, 15, 30), 30),
        call(u"touch"_s, at(2026, 6, 4, 14), 60), call(u"after"_s, at(2026, 6, 4, 16, 45)),
        call(u"hidden"_s, at(2026, 6, 4, 15, 45)), call(u"other day"_s, at(2026, 6, 5, 15)) };
    input.busy = { { at(2026, 6, 4, 7), at(2026, 6, 4, 7, 10) }, { at(2026, 6, 3, 22), at(2026, 6, 4, 1) } };
    input.draft = MacDraft { at(2026, 6, 4, 15), 105 };
    input.hiding = u"hidden"_s;
    const FourDays::Column column = FourDays::column(day, input, now, berlin, u"de_DE"_s);

    QStringList rooms;
    for (const FourDays::Card& card : column.cards)
        rooms << card.room;
    // Cards keep the order of the input: "clash" at 15:30 stays ahead of "touch" at 14:00.
    EXPECT_EQ(rooms, (QStringList { u"hour"_s, u"short"_s, u"tiny"_s, u"clash"_s, u"touch"_s, u"after"_s }));
    const auto card = [&](const QString& room) {
        for (const FourDays::Card& c : column.cards)
            if (c.room == room)
                return c;
        return FourDays::Card {};
    };
    // A card is inset by one point at the top and bottom, so an hour at 09:00 starts at 433 and is
    // 48 - 2 = 46 high.
    EXPECT_DOUBLE_EQ(card(u"hour"_s).y, 9 * 48 + 1);
    EXPECT_DOUBLE_EQ(card(u"hour"_s).height, 46);
    EXPECT_TRUE(card(u"hour"_s).stacked);
    // 45 minutes give 36 - 2 = 34 points, and at that height the name is not stacked with the
    // time.
    EXPECT_FALSE(card(u"short"_s).stacked);
    // 15 minutes would give 12 - 2 = 10 points; the minimum height of 26 takes over.
    EXPECT_DOUBLE_EQ(card(u"tiny"_s).height, 26);
    EXPECT_EQ(card(u"hour"_s).time, u"09:00"_s);
    EXPECT_EQ(card(u"hour"_s).name, u"Just a link"_s);
    EXPECT_TRUE(card(u"clash"_s).half);
    EXPECT_FALSE(card(u"touch"_s).half); // ends as the draft starts
    EXPECT_FALSE(card(u"after"_s).half); // starts as the draft ends
    ASSERT_TRUE(column.draft);
    EXPECT_TRUE(column.draft->clash);
    EXPECT_DOUBLE_EQ(column.draft->y, 15 * 48 + 1);
    // 105 minutes are 84 points, less the inset of 2, so 82.
    EXPECT_DOUBLE_EQ(column.draft->height, 105 * 48 / 60.0 - 2);
    EXPECT_EQ(column.draft->text, u"15:00\u201316:45"_s);
    ASSERT_EQ(column.busy.size(), 2);
    // Ten busy minutes would be 8 points; busy spans have a minimum height of 18.
    EXPECT_DOUBLE_EQ(column.busy[0].height, 18);
    // A busy span keeps its true start above the column, unlike a call carried over midnight,
    // which is cut at the top.
    EXPECT_DOUBLE_EQ(column.busy[1].y, -2 * 48); // begins the day before, above the top
    EXPECT_FALSE(column.past);
    // The line for the current time belongs to today's column, and `now` is three days earlier.
    EXPECT_FALSE(column.nowY);

    // Without the hidden call's rival the draft stands alone; a short draft keeps its minimum.
    input.calls = { call(u"hidden"_s, at(2026, 6, 4, 15)) };
    input.draft = MacDraft { at(2026, 6, 4, 15), 5 };
    const FourDays::Column alone = FourDays::column(day, input, now, berlin, u"de_DE"_s);
    EXPECT_TRUE(alone.cards.isEmpty());
    // The hidden call sits at the draft's own start and still does not count as a clash.
    EXPECT_FALSE(alone.draft->clash);
    // Five minutes would be 4 - 2 = 2 points, so the draft's minimum of 24 applies.
    EXPECT_DOUBLE_EQ(alone.draft->height, 24);
    // A draft on another day is not drawn here.
    input.draft = MacDraft { at(2026, 6, 5, 15), 45 };
    EXPECT_FALSE(FourDays::column(day, input, now, berlin, u"de_DE"_s).draft);
}

TEST(FourDays, ClockChangeDaysKeepCardsOnTheirWallHourRows)
{
    FourDays::ColumnInput input;
    input.calls = { call(u"spring"_s, at(2025, 3, 30, 15), 60), call(u"autumn"_s, at(2025, 10, 26, 23), 60) };
    const QDateTime now = at(2025, 3, 30, 10, 20);
    const FourDays::Column spring = FourDays::column(at(2025, 3, 30), input, now, berlin, u"de_DE"_s);
    ASSERT_EQ(spring.cards.size(), 1);
    EXPECT_DOUBLE_EQ(spring.cards[0].y, 15 * 48 + 1);
    EXPECT_DOUBLE_EQ(spring.cards[0].height, 46);
    ASSERT_TRUE(spring.nowY);
    // At 10:20 on the spring day only 9 h 20 min have passed since midnight, yet the line sits at
    // the 10:20 row, level with the hour labels.
    EXPECT_DOUBLE_EQ(*spring.nowY, (10 + 20 / 60.0) * 48);
    const FourDays::Column autumn = FourDays::column(at(2025, 10, 26), input, now, berlin, u"de_DE"_s);
    ASSERT_EQ(autumn.cards.size(), 1);
    // In autumn, 23:00 comes 24 hours after midnight; placing by elapsed time would push this card
    // off the grid.
    EXPECT_DOUBLE_EQ(autumn.cards[0].y, 23 * 48 + 1);

    // Bottoms sit on the row of the end's wall time: busy 01:00–04:00 is
    // two hours long in spring and four in autumn, and reaches the 4:00 row
    // on both days; a 01:30 call of an hour ends on the 3:30 row in spring.
    // A draft in the repeated hour, whose wall end comes before its start,
    // keeps its length.
    struct Change
    {
        int month;
        int day;
        double busyBottom;
        double callBottom;
    };
    // The call from 01:30 ends an hour later at 03:30 in spring, since 02:00 to 03:00 is skipped,
    // and at 02:30 in autumn. The -1 is the card's bottom inset; busy spans have none.
    for (const Change& change : { Change { 3, 30, 4 * 48, 3.5 * 48 - 1 }, Change { 10, 26, 4 * 48, 2.5 * 48 - 1 } }) {
        SCOPED_TRACE(change.month);
        FourDays::ColumnInput changing;
        changing.busy = { { at(2025, change.month, change.day, 1), at(2025, change.month, change.day, 4) } };
        changing.calls = { call(u"early"_s, at(2025, change.month, change.day, 1, 30), 60) };
        const FourDays::Column column = FourDays::layout(at(2025, change.month, change.day), changing, now, berlin);
        ASSERT_EQ(column.busy.size(), 1);
        ASSERT_EQ(column.cards.size(), 1);
        EXPECT_DOUBLE_EQ(column.busy[0].y + column.busy[0].height, change.busyBottom);
        EXPECT_DOUBLE_EQ(column.cards[0].y + column.cards[0].height, change.callBottom);
    }
    FourDays::ColumnInput repeated;
    // 45 minutes later the wall clock shows 02:15 again. A height taken from wall times would be
    // negative, so the draft is expected at 36 - 2 = 34 points.
    const QDateTime firstHalfPastTwo = at(2025, 10, 26, 2, 30); // the first 02:30, summer time
    repeated.draft = MacDraft { firstHalfPastTwo, 45 };
    const FourDays::Column inRepeat = FourDays::layout(at(2025, 10, 26), repeated, now, berlin);
    ASSERT_TRUE(inRepeat.draft);
    EXPECT_DOUBLE_EQ(inRepeat.draft->height, 45 * 48 / 60.0 - 2);

    // The days themselves start at each day's midnight.
    const QList<QDateTime> days = FourDays::days(at(2025, 10, 25, 17), berlin);
    EXPECT_EQ(days, (QList<QDateTime> { at(2025, 10, 25), at(2025, 10, 26), at(2025, 10, 27), at(2025, 10, 28) }));
}

// A call over midnight is cut at the bottom of its day and goes on at the
// top of the next, where a draft over it clashes.
TEST(FourDays, ACallOverMidnightGoesOnInTheNextDaysColumn)
{
    FourDays::ColumnInput input;
    // 90 minutes from 23:30 leave half an hour on the 4th and an hour, 00:00 to 01:00, on the 5th.
    input.calls = { call(u"late"_s, at(2026, 6, 4, 23, 30), 90) };
    input.draft = MacDraft { at(2026, 6, 5, 0, 30), 30 };
    const QDateTime now = at(2026, 6, 1, 9);
    const FourDays::Column evening = FourDays::column(at(2026, 6, 4), input, now, berlin, u"de"_s);
    ASSERT_EQ(evening.cards.size(), 1);
    EXPECT_DOUBLE_EQ(evening.cards[0].y, 23.5 * 48 + 1);
    // Cut at the bottom: the name beside the time, where it shows.
    EXPECT_FALSE(evening.cards[0].stacked);
    // The visible half hour is 22 points after the inset, less than a short card's minimum, so the
    // card may reach past the bottom by up to `minimumCard`.
    EXPECT_LE(evening.cards[0].y + evening.cards[0].height, 24 * 48 + FourDays::minimumCard);
    const FourDays::Column next = FourDays::column(at(2026, 6, 5), input, now, berlin, u"de"_s);
    ASSERT_EQ(next.cards.size(), 1);
    EXPECT_DOUBLE_EQ(next.cards[0].y, 1);
    EXPECT_DOUBLE_EQ(next.cards[0].height, 48 - 2);
    EXPECT_FALSE(next.cards[0].name.isEmpty());
    // The draft from 00:30 to 01:00 overlaps the carried-over part, so the clash is found in a
    // column where the call did not start.
    EXPECT_TRUE(next.cards[0].half);
    ASSERT_TRUE(next.draft);
    EXPECT_TRUE(next.draft->clash);
    // Nothing of it reaches the day after.
    EXPECT_TRUE(FourDays::column(at(2026, 6, 6), input, now, berlin, u"de"_s).cards.isEmpty());
}

TEST(TimeGrid, CellsOfTodayAGapDayAndTheChosenTime)
{
    const QDateTime now = at(2026, 6, 4, 10, 7);
    // The 96 cells are quarter hours, so a time sits at index hour * 4 + minute / 15: 36 is 09:00
    // and 58 is 14:30.
    const QList<TimeCell> today = timeGridCells(at(2026, 6, 4), 9, 0, now, berlin, u"de"_s);
    ASSERT_EQ(today.size(), 96);
    // At 10:07 the 10:00 cell has passed and the 10:15 cell has not.
    for (const TimeCell& cell : today)
        EXPECT_EQ(cell.past, cell.hour < 10 || (cell.hour == 10 && cell.minute == 0))
            << cell.hour << ":" << cell.minute;
    EXPECT_TRUE(today[36].chosen && today[36].past); // 09:00 kept though past
    EXPECT_EQ(today[58].text, u"14:30"_s);
    // Equal to now to the second counts as past.
    EXPECT_TRUE(timeGridCells(at(2026, 6, 4), {}, {}, at(2026, 6, 4, 10, 15), berlin, u"de"_s)[41].past);
    // The skipped hour's cells show where the gap ends.
    const QList<TimeCell> spring = timeGridCells(at(2025, 3, 30), 2, 15, at(2025, 1, 1), berlin, u"de"_s);
    // Cell 9 stands for 02:15. Its text moves to 03:00, but it keeps hour 2, so a choice of 2:15
    // still finds it.
    EXPECT_EQ(spring[9].text, u"03:00"_s);
    EXPECT_EQ(spring[9].hour, 2);
    EXPECT_TRUE(spring[9].chosen);
    // A minute off the quarter hours chooses nothing; no hour opens at 9.
    const QList<TimeCell> odd = timeGridCells(at(2026, 6, 5), 14, 7, now, berlin, u"en"_s);
    // The day is tomorrow, so no cell is past either.
    EXPECT_TRUE(std::none_of(odd.begin(), odd.end(), [](const TimeCell& c) { return c.chosen || c.past; }));
    EXPECT_EQ(odd[58].text, u"2:30\u202fPM"_s);
    EXPECT_EQ(timeGridOpeningHour(std::nullopt), 9);
    EXPECT_EQ(timeGridOpeningHour(22), 22);
}

TEST(WheelPaging, HorizontalDeltasTurnOncePastSixty)
{
    struct Step
    {
        double dx, dy;
        bool ended;
        bool consumed;
        int shift;
        double sum;
    };
    struct Case
    {
        const char* name;
        QList<Step> steps;
    };
    // A turn needs the sum to go beyond 60, not just reach it: 30 + 30 stays put and one more
    // point turns. Positive deltas page back (-1), negative ones forward (+1), and turning sets
    // the sum to 0, dropping the excess. An event whose deltas are equal or mostly vertical is not
    // consumed and leaves the sum alone, even when it is marked as ended.
    const Case cases[] = {
        { "30 + 30 then 1 turns back",
            { { 30, 0, false, true, 0, 30 }, { 30, 0, false, true, 0, 60 }, { 1, 0, false, true, -1, 0 } } },
        { "tens forward turn on the seventh",
            { { -10, 0, false, true, 0, -10 }, { -10, 0, false, true, 0, -20 }, { -10, 0, false, true, 0, -30 },
                { -10, 0, false, true, 0, -40 }, { -10, 0, false, true, 0, -50 }, { -10, 0, false, true, 0, -60 },
                { -10, 0, false, true, 1, 0 } } },
        { "equal deltas pass and keep the sum", { { 20, 0, false, true, 0, 20 }, { 0, 0, true, false, 0, 20 } } },
        { "vertical passes", { { 20, 0, false, true, 0, 20 }, { 5, 30, false, false, 0, 20 } } },
        { "an ended horizontal event resets", { { 20, 0, false, true, 0, 20 }, { 5, 1, true, true, 0, 0 } } },
    };
    for (const Case& c : cases) {
        // Each case starts with its own pager, and its steps run in order, because the sum carries
        // over from one feed() to the next.
        WheelPaging paging;
        int index = 0;
        for (const Step& step : c.steps) {
            const WheelPaging::Outcome outcome = paging.feed(step.dx, step.dy, step.ended);
            EXPECT_EQ(outcome.consumed, step.consumed) << c.name << " #" << index;
            EXPECT_EQ(outcome.shift, step.shift) << c.name << " #" << index;
            EXPECT_DOUBLE_EQ(paging.sum(), step.sum) << c.name << " #" << index;
            ++index;
        }
    }
}

} // namespace
} // namespace kirun::test
