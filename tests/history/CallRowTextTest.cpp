// The first line of a call row: start time in the interface locale and the
// length in minutes.
#include "KirunKit/history/CallRowText.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QProcess>
#include <QTimeZone>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace kirun::test {
namespace {

// Checks the minute count and the start time of a call row first apart and then joined into the
// title. The minutes are compared with a fixed table, and the start time with what a separate Node
// process formats for the same instant. Start times are built in the system time zone, and that
// zone is also handed to Node, so both sides describe the same wall clock. The last test needs
// `node` to be found on the path.
TEST(CallRowText, RoundsMinutesDownButShowsAtLeastOne)
{
    // Pairs are seconds and expected minutes, set around the edges: 119 still gives 1 because the
    // remainder is dropped, while 0 and 59 are lifted to 1.
    const std::vector<std::pair<qint64, qint64>> cases
        = { { 0, 1 }, { 59, 1 }, { 60, 1 }, { 119, 1 }, { 120, 2 }, { 3599, 59 }, { 3600, 60 } };
    for (const auto& [seconds, minutes] : cases)
        EXPECT_EQ(callMinutes(seconds), minutes) << seconds;
}

TEST(CallRowText, JoinsStartAndMinutes)
{
    const QDateTime start(QDate(2026, 3, 14), QTime(15, 5), QTimeZone::systemTimeZone());
    // The start comes from callStartText itself, so this test pins only the separator and the
    // minutes: 125 seconds are two whole minutes.
    EXPECT_EQ(callRowTitle(start, 125, u"en"_s), callStartText(start, u"en"_s) + u" \u00B7 2 min"_s);
    EXPECT_TRUE(callRowTitle(start, 125, u"ar-EG"_s).endsWith(u"\u0662 min"_s)) << "digits as the locale writes them";
}

// Node's Intl (its own ICU) resolves the same fields independently. Spaces
// differ between ICU versions (e.g. before "PM"), so they are compared as
// plain spaces.
TEST(CallRowText, StartFollowsTheInterfaceLocaleNotTheSystems)
{
    const QDateTime start(QDate(2026, 3, 14), QTime(15, 5), QTimeZone::systemTimeZone());
    const QStringList locales = { u"en"_s, u"en-GB"_s, u"de"_s, u"fr"_s, u"ja"_s, u"ru"_s, u"es"_s };
    // With `-e` there is no script path in process.argv, so slice(1) drops just the executable and
    // the first value is the time in milliseconds.
    QStringList args = { u"-e"_s, uR"js(
const [ms, zone, ...locales] = process.argv.slice(1);
const out = locales.map(l => new Intl.DateTimeFormat(l, { day: 'numeric', month: 'short', hour: 'numeric',
  minute: '2-digit', timeZone: zone }).format(new Date(Number(ms))));
process.stdout.write(JSON.stringify(out));
)js"_s,
        QString::number(start.toMSecsSinceEpoch()), QString::fromUtf8(QTimeZone::systemTimeZoneId()) };
    args += locales;
    QProcess node;
    node.start(u"node"_s, args);
    ASSERT_TRUE(node.waitForFinished(20000));
    const QJsonArray expected = QJsonDocument::fromJson(node.readAllStandardOutput()).array();
    // Output that isn't JSON parses to an empty array, so this stops the test before the loop
    // indexes it and shows what Node reported.
    ASSERT_EQ(expected.size(), locales.size()) << node.readAllStandardError().toStdString();
    const auto plain = [](QString text) {
        for (const char16_t space : { u'\u202F', u'\u00A0', u'\u2009' })
            text.replace(QChar(space), u' ');
        return text;
    };
    for (qsizetype i = 0; i < locales.size(); ++i)
        EXPECT_EQ(plain(callStartText(start, locales.at(i))), plain(expected.at(i).toString()))
            << locales.at(i).toStdString();
    EXPECT_NE(callStartText(start, u"de"_s), callStartText(start, u"en"_s));
}

} // namespace
} // namespace kirun::test
