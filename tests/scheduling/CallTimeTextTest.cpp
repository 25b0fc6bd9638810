/*
 * Checks the wording of call times, clock times, cities and UTC offsets, mostly against reference
 * texts produced by Node's Intl. The reference tests walk a JSON fixture by language or zone and
 * then by moment, adjust the expected text to the app's form, and compare. The remaining tests use
 * fixed examples for letter case, unknown zones and time stamps, and one compares ICU's zone data
 * with the system's.
 */
#include "KirunKit/scheduling/CallTimeText.h"

#include "IntlReference.h"

#include <QJsonObject>

#include <gtest/gtest.h>
#include <unicode/timezone.h>

#include <iostream>
#include <memory>

using namespace Qt::StringLiterals;

namespace kirun::test {
namespace {

QDateTime utc(const QString& text)
{
    return QDateTime::fromString(text, Qt::ISODate).toUTC();
}

// Short and long call texts and clock times in the twelve catalog languages,
// against fixtures/call_times.json (made by make_call_times.mjs).
TEST(CallTimeText, WhenAndClockTextsMatchNodesIntlInTheTwelveLanguages)
{
    const QJsonObject reference = intlReference();
    const QTimeZone zone(reference.value(u"zone").toString().toUtf8());
    const QJsonObject texts = reference.value(u"texts").toObject();
    // Guards the loops below: with a missing or empty fixture they would run zero times and the
    // test would pass without comparing anything.
    ASSERT_EQ(texts.size(), 12);
    for (auto language = texts.begin(); language != texts.end(); ++language) {
        const QString id = language.key();
        const QJsonObject moments = language.value().toObject();
        for (auto moment = moments.begin(); moment != moments.end(); ++moment) {
            const QDateTime when = utc(moment.key());
            const QJsonObject parts = moment.value().toObject();
            // The fixture's text goes through asIcu72 for its language before it is compared, and
            // so does the date part below.
            const QString time = asIcu72(id, parts.value(u"time").toString());
            // Builds the expected full text as date part, comma, clock time; key is "short" or
            // "long".
            const auto whole = [&](const char* key) {
                return QString(asIcu72(id, parts.value(QLatin1StringView(key)).toString()) + u", "_s + time);
            };
            const std::string where = id.toStdString() + " " + moment.key().toStdString();
            // A missing result becomes "-", so it shows up as a readable mismatch and the empty
            // optional is never dereferenced.
            EXPECT_EQ(ClockText::time(when, QString::fromUtf8(zone.id()), id).value_or(u"-"_s).toStdString(),
                time.toStdString())
                << where;
            EXPECT_EQ(WhenText::shortText(when, id, zone).toStdString(), whole("short").toStdString()) << where;
            EXPECT_EQ(WhenText::longText(when, id, zone).toStdString(), whole("long").toStdString()) << where;
        }
    }
}

TEST(CallTimeText, TheDatePartTakesTheCaseOfRunningText)
{
    const QTimeZone berlin("Europe/Berlin");
    // 19:30 UTC is 21:30 in Berlin in May, still Sunday. The English clock text is expected with a
    // narrow no-break space, U+202F, before PM.
    const QDateTime sunday = utc(u"2026-05-03T19:30:00Z"_s);
    // Russian writes weekdays in lower case inside a sentence; English keeps its capital.
    EXPECT_TRUE(WhenText::longText(sunday, u"ru"_s, berlin).startsWith(u"воскресенье"_s));
    EXPECT_TRUE(WhenText::longText(sunday, u"en"_s, berlin).startsWith(u"Sunday"_s));
    // The same moment on a 12-hour and a 24-hour clock.
    EXPECT_TRUE(WhenText::shortText(sunday, u"en"_s, berlin).endsWith(u"9:30\u202FPM"_s));
    EXPECT_TRUE(WhenText::shortText(sunday, u"de"_s, berlin).endsWith(u"21:30"_s));
}

TEST(CallTimeText, OffsetsComeFromTheSystemZonesAndMatchNodesShortOffset)
{
    const QJsonObject offsets = intlReference().value(u"offsets").toObject();
    ASSERT_FALSE(offsets.isEmpty());
    for (auto zone = offsets.begin(); zone != offsets.end(); ++zone) {
        const QJsonObject moments = zone.value().toObject();
        for (auto moment = moments.begin(); moment != moments.end(); ++moment) {
            // Intl writes "GMT+5:30" where the app writes "UTC+5:30". A zero offset written as
            // "GMT+0" becomes "UTC+0" here and then plain "UTC".
            QString expected = moment.value().toString().replace(u"GMT"_s, u"UTC"_s);
            if (expected == u"UTC+0")
                expected = u"UTC"_s;
            EXPECT_EQ(
                ClockText::offset(zone.key(), utc(moment.key())).value_or(u"-"_s).toStdString(), expected.toStdString())
                << zone.key().toStdString() << " " << moment.key().toStdString();
        }
    }
    const QDateTime july = utc(u"2025-07-15T12:00:00Z"_s);
    // The Etc zones count their sign the other way round: Etc/GMT+3 lies three hours behind UTC.
    EXPECT_EQ(ClockText::offset(u"Etc/GMT+3"_s, july), u"UTC-3"_s);
    EXPECT_EQ(ClockText::offset(u"Asia/Kolkata"_s, july), u"UTC+5:30"_s);
    // Lord Howe shifts by half an hour, not a whole one: +10:30 in July, its winter, and +11 in
    // January.
    EXPECT_EQ(ClockText::offset(u"Australia/Lord_Howe"_s, july), u"UTC+10:30"_s);
    EXPECT_EQ(ClockText::offset(u"Australia/Lord_Howe"_s, utc(u"2025-01-15T12:00:00Z"_s)), u"UTC+11"_s);
}

TEST(CallTimeText, UnknownOrEmptyZonesGiveNothing)
{
    const QDateTime moment = utc(u"2025-07-15T12:00:00Z"_s);
    // Both an empty id and a well-formed but unknown one have to give an empty optional, not a
    // fallback to UTC or the local zone.
    for (const QString& id : { QString(), u"Mars/Olympus"_s }) {
        EXPECT_FALSE(ClockText::time(moment, id, u"en"_s)) << id.toStdString();
        EXPECT_FALSE(ClockText::city(id, u"en"_s)) << id.toStdString();
        EXPECT_FALSE(ClockText::offset(id, moment)) << id.toStdString();
    }
    // Zones without a place have no city, not ICU's "Unknown City".
    EXPECT_FALSE(ClockText::city(u"Etc/UTC"_s, u"en"_s));
    EXPECT_FALSE(ClockText::city(u"Etc/GMT+3"_s, u"de"_s));
    EXPECT_EQ(ClockText::city(u"America/New_York"_s, u"en"_s), u"New York"_s);
    // The city name follows the language, not the zone id.
    EXPECT_EQ(ClockText::city(u"Asia/Tokyo"_s, u"ru"_s), u"Токио"_s);
}

TEST(CallTimeText, StampsReadBackAsTheSameWholeSecond)
{
    // The 999 ms show that the stamp cuts fractions off: rounding would give 12:00:01.
    const QDateTime moment = utc(u"2025-03-30T12:00:00Z"_s).addMSecs(999);
    EXPECT_EQ(WhenText::stamp(moment), u"2025-03-30T12:00:00Z"_s);
    EXPECT_EQ(WhenText::parseStamp(WhenText::stamp(moment)), utc(u"2025-03-30T12:00:00Z"_s));
    // The whole text has to be a stamp; one inside a sentence does not count, so an ordinary
    // message is not taken for a time.
    EXPECT_FALSE(WhenText::parseStamp(u"See you 2025-03-30T12:00:00Z"_s));
    EXPECT_FALSE(WhenText::parseStamp(u"3 o'clock"_s));
    EXPECT_FALSE(WhenText::parseStamp(u""_s));
}

// ICU 72 carries zone data 2022e, the system 2025b or later. The app words
// times only from Qt's readings; this lists where the two disagree, so the
// gap stays visible, and shows that the offsets follow the system.
TEST(CallTimeText, ZonesWhereIcusOwnDataDisagreesWithTheSystem)
{
    QStringList disagreeing;
    // One moment in winter and one in summer, since zones that differ only in their summer time
    // rule agree for part of the year.
    const QDateTime moments[] = { utc(u"2025-01-15T12:00:00Z"_s), utc(u"2025-07-15T12:00:00Z"_s) };
    for (const QByteArray& id : QTimeZone::availableTimeZoneIds()) {
        // Qt's own fixed-offset ids ("UTC+05:30") are no names ICU knows.
        if (id.startsWith("UTC+") || id.startsWith("UTC-"))
            continue;
        // createTimeZone hands over ownership. For an id it does not know it returns ICU's unknown
        // zone with offset 0, not null.
        std::unique_ptr<icu::TimeZone> icuZone(
            icu::TimeZone::createTimeZone(icu::UnicodeString::fromUTF8(id.constData())));
        const QTimeZone system(id);
        for (const QDateTime& moment : moments) {
            int32_t raw = 0;
            int32_t dst = 0;
            UErrorCode status = U_ZERO_ERROR;
            // The false says that the moment is given in UTC, not local time. ICU reports both
            // parts in milliseconds, hence the division before comparing with Qt's seconds.
            icuZone->getOffset(UDate(moment.toMSecsSinceEpoch()), false, raw, dst, status);
            if (U_SUCCESS(status) && (raw + dst) / 1000 != system.offsetFromUtc(moment)) {
                disagreeing << QString::fromUtf8(id);
                // One differing moment is enough; going on could list the zone twice.
                break;
            }
        }
    }
    std::cout << "ICU and the system disagree on " << disagreeing.size()
              << " zones: " << disagreeing.join(u", "_s).toStdString() << std::endl;
    // Depends on the ICU data in use. With data that includes Mexico's change the zone would leave
    // the list and this check would fail.
    EXPECT_TRUE(disagreeing.contains(u"America/Mexico_City"_s));
    // Mexico dropped summer time in 2022; the system knows, ICU 72 does not.
    EXPECT_EQ(ClockText::offset(u"America/Mexico_City"_s, moments[1]), u"UTC-6"_s);
}

} // namespace
} // namespace kirun::test
