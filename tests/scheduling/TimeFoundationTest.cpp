#include "KirunKit/core/Clock.h"
#include "KirunKit/core/WallTime.h"

#include <QHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QStandardPaths>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace kirun::test {
namespace {

QTimeZone zone(const char* id)
{
    return QTimeZone(QByteArray(id));
}

QDateTime utc(const char* text)
{
    return QDateTime::fromString(QString::fromLatin1(text), Qt::ISODate).toUTC();
}

// The zones the app's rules are pinned on: half-hour and 45-minute offsets,
// a half-hour clock change, skipped and repeated midnights, inverted Etc
// signs and zones without changes.
const char* const pinnedZones[] = { "Europe/Berlin", "America/New_York", "America/Havana", "Africa/Cairo",
    "Australia/Lord_Howe", "Asia/Kathmandu", "America/St_Johns", "Etc/GMT+3", "UTC", "Asia/Tokyo" };

TEST(WallTime, ResolvesSkippedTimesToTheGapsEndAndRepeatedOnesToTheFirst)
{
    struct Case
    {
        const char* zone;
        QDate date;
        QTime time;
        const char* instant;
    };
    const Case cases[] = {
        { "Europe/Berlin", { 2025, 3, 30 }, { 2, 30 }, "2025-03-30T01:00:00Z" },
        { "Europe/Berlin", { 2025, 10, 26 }, { 2, 30 }, "2025-10-26T00:30:00Z" },
        { "Europe/Berlin", { 2025, 10, 26 }, { 3, 0 }, "2025-10-26T02:00:00Z" },
        { "Europe/Berlin", { 2025, 6, 1 }, { 14, 0 }, "2025-06-01T12:00:00Z" },
        { "America/New_York", { 2025, 3, 9 }, { 2, 30 }, "2025-03-09T07:00:00Z" },
        { "America/New_York", { 2025, 11, 2 }, { 1, 30 }, "2025-11-02T05:30:00Z" },
        { "Australia/Lord_Howe", { 2025, 10, 5 }, { 2, 15 }, "2025-10-04T15:30:00Z" },
        { "Australia/Lord_Howe", { 2025, 4, 6 }, { 1, 45 }, "2025-04-05T14:45:00Z" },
        { "America/Havana", { 2025, 3, 9 }, { 0, 0 }, "2025-03-09T05:00:00Z" },
        { "Etc/GMT+3", { 2025, 3, 30 }, { 2, 30 }, "2025-03-30T05:30:00Z" },
    };
    for (const Case& c : cases) {
        EXPECT_EQ(resolveWallTime(c.date, c.time, zone(c.zone)), utc(c.instant))
            << c.zone << " " << c.date.toString(Qt::ISODate).toStdString() << " " << c.time.toString().toStdString();
    }
    EXPECT_FALSE(resolveWallTime(QDate(), QTime(1, 0), zone("UTC")).isValid());
}

TEST(WallTime, DaysStartAtTheirFirstInstantEvenWhereMidnightIsSkipped)
{
    const QTimeZone havana = zone("America/Havana");
    // 2025-03-09 goes from 23:59:59 straight to 01:00.
    const QDateTime start = startOfDay(QDate(2025, 3, 9), havana);
    EXPECT_EQ(start.toTimeZone(havana).time(), QTime(1, 0));
    // Midnight happens twice on 2025-11-02: the day starts at the first one.
    EXPECT_EQ(startOfDay(QDate(2025, 11, 2), havana), utc("2025-11-02T04:00:00Z"));

    // Calendar days from a skipped midnight: every later day starts at its
    // own midnight, not at 01:00.
    const QDateTime next = dayStartAfter(start, 1, havana);
    EXPECT_EQ(next.toTimeZone(havana).time(), QTime(0, 0));
    EXPECT_EQ(next.toTimeZone(havana).date(), QDate(2025, 3, 10));

    // Across Berlin's spring change the day is 23 hours, across autumn's 25.
    const QTimeZone berlin = zone("Europe/Berlin");
    EXPECT_EQ(
        ZoneDay::on(QDate(2025, 3, 30), berlin).start.secsTo(ZoneDay::on(QDate(2025, 3, 30), berlin).end), 23 * 3600);
    EXPECT_EQ(
        ZoneDay::on(QDate(2025, 10, 26), berlin).start.secsTo(ZoneDay::on(QDate(2025, 10, 26), berlin).end), 25 * 3600);
    EXPECT_EQ(ZoneDay::of(utc("2025-03-05T23:30:00Z"), berlin).date, QDate(2025, 3, 6));
}

// What Python's zoneinfo, reading the same system zone data, says about the
// readings around every clock change of those years in those zones (see
// zone_transitions.py): readings just before, at, in the middle of, just
// before the end of and at the end of each gap or repeat. Each is resolved
// here too; returns the readings per zone.
QHash<QString, int> expectAgreementWithZoneinfo(const QStringList& pythonArguments)
{
    QHash<QString, int> readings;
    const QString python = QStandardPaths::findExecutable(u"python3"_s);
    if (python.isEmpty()) {
        ADD_FAILURE() << "python3 is not installed";
        return readings;
    }
    QProcess process;
    process.start(python,
        QStringList { QStringLiteral(KIRUN_TEST_SOURCE_DIR "/tests/scheduling/zone_transitions.py") } + pythonArguments);
    if (!process.waitForFinished(-1)) {
        ADD_FAILURE() << "zone_transitions.py did not finish";
        return readings;
    }
    const QJsonArray rows = QJsonDocument::fromJson(process.readAllStandardOutput()).array();
    EXPECT_FALSE(rows.isEmpty()) << process.readAllStandardError().toStdString();
    QHash<QString, QTimeZone> zones;
    int mismatches = 0;
    for (const QJsonValue& value : rows) {
        const QJsonObject row = value.toObject();
        const QString id = row.value(u"zone").toString();
        auto zone = zones.find(id);
        if (zone == zones.end())
            zone = zones.insert(id, QTimeZone(id.toUtf8()));
        const QDateTime wall = QDateTime::fromString(row.value(u"wall").toString(), Qt::ISODate);
        const QDateTime expected = QDateTime::fromSecsSinceEpoch(row.value(u"instant").toInteger(), Qt::UTC);
        const QDateTime resolved = resolveWallTime(wall.date(), wall.time(), *zone);
        ++readings[id];
        if (resolved != expected && ++mismatches <= 50)
            ADD_FAILURE() << id.toStdString() << " " << wall.toString(Qt::ISODate).toStdString() << ": "
                          << resolved.toString(Qt::ISODate).toStdString() << ", zoneinfo "
                          << expected.toString(Qt::ISODate).toStdString();
    }
    EXPECT_EQ(mismatches, 0) << "of " << rows.size() << " readings";
    return readings;
}

TEST(WallTime, AgreesWithPythonZoneinfoAroundEveryChangeOf2024To2026)
{
    QStringList zones;
    for (const char* id : pinnedZones)
        zones << QString::fromLatin1(id);
    const QHash<QString, int> readings = expectAgreementWithZoneinfo(zones);
    // Lord Howe changes twice a year: six changes, five readings each.
    EXPECT_EQ(readings.value(u"Australia/Lord_Howe"_s), 30);
}

// Past 2037 Qt extends each zone's last rule itself, as zoneinfo does; the
// zones with odd rules: Chatham's 45-minute offset, Santiago's changes at
// midnight, Dublin's negative summer time, Apia, Havana's skipped midnight,
// Lord Howe's half hour.
TEST(WallTime, AgreesWithPythonZoneinfoPast2037InZonesWithOddRules)
{
    const QHash<QString, int> readings = expectAgreementWithZoneinfo({ u"--years"_s, u"2037"_s, u"2041"_s,
        u"Pacific/Chatham"_s, u"America/Santiago"_s, u"Europe/Dublin"_s, u"Pacific/Apia"_s, u"America/Havana"_s,
        u"Australia/Lord_Howe"_s, u"Europe/Berlin"_s, u"America/New_York"_s });
    EXPECT_EQ(readings.value(u"Pacific/Chatham"_s), 50);
    EXPECT_EQ(readings.value(u"Europe/Dublin"_s), 50);
}

// Every zone of the system from 1970 to 2045: a long sweep (minutes), run by
// the `wall_time_sweep` test of its own, which sets KIRUN_WALL_TIME_SWEEP.
TEST(WallTime, AgreesWithPythonZoneinfoInEveryZoneFrom1970To2045)
{
    if (qEnvironmentVariableIsEmpty("KIRUN_WALL_TIME_SWEEP"))
        GTEST_SKIP() << "the long sweep runs as wall_time_sweep";
    const QHash<QString, int> readings
        = expectAgreementWithZoneinfo({ u"--years"_s, u"1970"_s, u"2045"_s, u"--all"_s });
    EXPECT_GT(readings.size(), 300);
}

TEST(Clock, TheCurrentClockCanBeReplacedForAScope)
{
    const QDateTime before = Clock::current().now();
    EXPECT_LE(qAbs(before.secsTo(QDateTime::currentDateTimeUtc())), 5);
    FixedClock fixed(utc("2025-03-30T00:59:00Z"), zone("Europe/Berlin"));
    {
        ScopedClock scope(fixed);
        EXPECT_EQ(Clock::current().now(), utc("2025-03-30T00:59:00Z"));
        EXPECT_EQ(Clock::current().zone().id(), "Europe/Berlin");
        fixed.advance(60);
        EXPECT_EQ(Clock::current().now().toTimeZone(Clock::current().zone()).time(), QTime(3, 0));
    }
    EXPECT_EQ(Clock::current().zone(), QTimeZone::systemTimeZone());
}

} // namespace
} // namespace kirun::test
