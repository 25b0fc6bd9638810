/*
 * Compares calendar wording with a JSON table of expected words, nested by language, then
 * skeleton, then ISO date. The first test walks the whole table and asks DateWords for each entry.
 * The second picks single words from it and checks the titles and weekday labels that MonthPage
 * and FourDays build from such words. Expected words pass through asIcu72 before they are
 * compared.
 */
#include "IntlReference.h"
#include "KirunKit/calls/FourDays.h"
#include "KirunKit/calls/MonthPage.h"
#include "KirunKit/core/WallTime.h"
#include "KirunKit/design/DateWords.h"

#include <QJsonObject>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace kirun::test {
namespace {

const QTimeZone berlin("Europe/Berlin");

QJsonObject calendarWords()
{
    return intlReference().value(u"calendar").toObject();
}

// A key missing at any level reaches asIcu72 as an empty string, since toObject() and toString()
// of an undefined value return empty results. A gap in the table thus shows up as a text mismatch.
QString word(const QJsonObject& words, const QString& language, const char* skeleton, const char* day)
{
    const QJsonObject byDay = words.value(language).toObject().value(QLatin1StringView(skeleton)).toObject();
    return asIcu72(language, byDay.value(QLatin1StringView(day)).toString());
}

// Every name and date the calendar screens word, in the twelve catalog
// languages, against Node's Intl (fixtures/call_times.json).
TEST(CalendarWording, SkeletonsMatchNodesIntlInTheTwelveLanguages)
{
    const QJsonObject words = calendarWords();
    // Without this check an empty table would let the loops run zero times and the test pass.
    ASSERT_EQ(words.size(), 12);
    for (auto language = words.begin(); language != words.end(); ++language) {
        const QJsonObject skeletons = language.value().toObject();
        for (auto skeleton = skeletons.begin(); skeleton != skeletons.end(); ++skeleton) {
            const QJsonObject days = skeleton.value().toObject();
            for (auto day = days.begin(); day != days.end(); ++day) {
                const QDate date = QDate::fromString(day.key(), Qt::ISODate);
                EXPECT_EQ(DateWords::bySkeleton(date, QTime(12, 0), language.key(), skeleton.key()).toStdString(),
                    asIcu72(language.key(), day.value().toString()).toStdString())
                    << language.key().toStdString() << " " << skeleton.key().toStdString() << " "
                    << day.key().toStdString();
            }
        }
    }
}

// The month page's title and weekday row and the four-day range's title and
// header, as shown, in every catalog language.
TEST(CalendarWording, MonthAndFourDayTitlesReadAsTheReferenceWordsThem)
{
    const QJsonObject words = calendarWords();
    const QDateTime now = resolveWallTime(QDate(2026, 1, 29), QTime(15, 0), berlin);
    const QDateTime february = resolveWallTime(QDate(2026, 2, 1), QTime(0, 0), berlin);
    for (const QString& language : words.keys()) {
        const std::string where = language.toStdString();
        // The page shown is February while now is still in January, so a title taken from now
        // would fail.
        const MonthPage page = MonthPage::make(february, now, {}, now, berlin, language);
        EXPECT_EQ(page.title.toStdString(),
            QString(DateWords::capitalisedFirst(word(words, language, "LLLL", "2026-02-01")) + u" 2026"_s)
                .toStdString())
            << where;
        // 1 to 7 January 2023 ran from Sunday to Saturday.
        const int first = MonthPage::firstWeekday(language);
        ASSERT_EQ(page.weekdays.size(), 7) << where;
        for (int k = 0; k < 7; ++k) {
            // Weekdays count from 1 for Sunday. With first = 2 (Monday), k = 0 gives 2 January and
            // k = 6 wraps by (6 + 2 - 1) % 7 = 0 to Sunday, 1 January.
            const QByteArray day = QDate(2023, 1, 1).addDays((k + first - 1) % 7).toString(Qt::ISODate).toLatin1();
            EXPECT_EQ(page.weekdays[k].toStdString(),
                DateWords::capitalisedFirst(word(words, language, "EEE", day.constData())).toStdString())
                << where << " " << k;
        }

        // The range crosses a month end, yet its start is worded as the day number alone; the
        // month stands only at the end.
        EXPECT_EQ(FourDays::rangeTitle(now, berlin, language).toStdString(),
            QString(
                word(words, language, "d", "2026-01-29") + u" \u2013 "_s + word(words, language, "dMMMM", "2026-02-01"))
                .toStdString())
            << where;
        const QList<FourDays::HeaderCell> header = FourDays::header(now, now, berlin, language);
        ASSERT_EQ(header.size(), 4) << where;
        EXPECT_EQ(header[3].weekday.toStdString(),
            DateWords::capitalisedFirst(word(words, language, "EEE", "2026-02-01")).toStdString())
            << where;
    }
}

} // namespace
} // namespace kirun::test
