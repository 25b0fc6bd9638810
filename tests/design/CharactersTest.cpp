// Counting, cutting and bold marks in user-perceived characters.
#include "KirunKit/design/Graphemes.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QProcess>
#include <QStandardPaths>

#include <gtest/gtest.h>

namespace {

using namespace kirun::design;

QString u(const char* text)
{
    return QString::fromUtf8(text);
}

// Texts whose length in UTF-16 units differs from what people count.
const char* const samples[] = {
    "", "plain",
    "🇺🇦🇩🇪", // two flags (regional indicator pairs)
    "🇺🇦🇩", // a flag and a lone indicator
    "👍🏽", // a skin tone
    "👩🏽‍💻", // ZWJ sequence with a skin tone
    "👨‍👩‍👧‍👦 family", // family ZWJ sequence
    "🏳️‍🌈", // flag with variation selector and ZWJ
    "e\u0301te\u0301", // combining accents
    "한국어", // precomposed Hangul
    "\u1100\u1161\u11A8", // conjoining jamo: one syllable
    "नमस्ते", // Devanagari with virama
    "a\r\nb", // CR LF is one character
    "1️⃣#️⃣", // keycaps
    "*\u0301*", // an asterisk carrying an accent
};

TEST(Characters, CountsGraphemeClusters)
{
    const std::pair<const char*, qsizetype> cases[] = {
        { "", 0 },
        { "plain", 5 },
        { "🇺🇦🇩🇪", 2 },
        { "👍🏽", 1 },
        { "👩🏽‍💻", 1 },
        { "👨‍👩‍👧‍👦 family", 8 },
        { "e\u0301te\u0301", 3 },
        { "a\r\nb", 3 },
    };
    for (const auto& [text, count] : cases)
        EXPECT_EQ(graphemeCount(u(text)), count) << text;
}

TEST(Characters, AgreeWithNodesIntlSegmenter)
{
    const QString node = QStandardPaths::findExecutable(QStringLiteral("node"));
    // The independent peer is part of the check: without it the test fails.
    ASSERT_FALSE(node.isEmpty()) << "node is not installed (scripts/setup installs nodejs)";
    QJsonArray texts;
    for (const char* sample : samples)
        texts.append(u(sample));
    QProcess segmenter;
    segmenter.start(node, { QStringLiteral(KIRUN_TEST_SOURCE_DIR "/tests/design/graphemes.mjs") });
    ASSERT_TRUE(segmenter.waitForStarted());
    segmenter.write(QJsonDocument(texts).toJson(QJsonDocument::Compact));
    segmenter.closeWriteChannel();
    ASSERT_TRUE(segmenter.waitForFinished(30000));
    ASSERT_EQ(segmenter.exitCode(), 0) << segmenter.readAllStandardError().toStdString();
    const QJsonArray counts = QJsonDocument::fromJson(segmenter.readAllStandardOutput()).array();
    ASSERT_EQ(counts.size(), texts.size());
    for (qsizetype i = 0; i < texts.size(); ++i)
        EXPECT_EQ(graphemeCount(texts.at(i).toString()), counts.at(i).toInteger()) << samples[i];
}

TEST(Characters, TrimKeepsTheFirstCharactersWithinTheLimit)
{
    struct Case
    {
        const char* text;
        qsizetype max;
        const char* expected;
    };
    const Case cases[] = {
        { "hello", 10, "hello" },
        { "hello", 5, "hello" },
        { "hello", 3, "hel" },
        { "hello", 0, "" },
        { "🇺🇦🇩🇪🇫🇷", 2, "🇺🇦🇩🇪" }, // never half a flag
        { "ab👩🏽‍💻cd", 3, "ab👩🏽‍💻" }, // a whole ZWJ sequence stays
        { "ab👩🏽‍💻cd", 2, "ab" },
        { "e\u0301e\u0301e\u0301", 2, "e\u0301e\u0301" },
    };
    for (const Case& c : cases)
        EXPECT_EQ(trimToLimit(u(c.text), c.max), u(c.expected)) << c.text << " / " << c.max;

    // A pasted text of 600 characters keeps its first 500.
    QString pasted;
    for (int i = 0; i < 300; ++i)
        pasted += u("a👍🏽");
    EXPECT_EQ(graphemeCount(trimToLimit(pasted, 500)), 500);
    EXPECT_TRUE(trimToLimit(pasted, 500).endsWith(u("👍🏽")));
}

TEST(Characters, BoldWrapsAndUnwrapsTheRange)
{
    struct Case
    {
        const char* name;
        const char* text;
        GraphemeRange range;
        qsizetype max;
        std::optional<BoldEdit> expected;
    };
    const auto edit = [](const char* text, qsizetype start, qsizetype end) {
        return std::optional<BoldEdit>(BoldEdit { u(text), { start, end } });
    };
    const Case cases[] = {
        { "wrap a word", "say hello now", { 4, 9 }, 100, edit("say **hello** now", 6, 11) },
        { "unwrap it again", "say **hello** now", { 6, 11 }, 100, edit("say hello now", 4, 9) },
        { "cursor only", "ab", { 1, 1 }, 100, edit("a****b", 3, 3) },
        { "at the end", "ab", { 2, 2 }, 100, edit("ab****", 4, 4) },
        { "empty text", "", { 0, 0 }, 4, edit("****", 2, 2) },
        { "max - 4 fits exactly", "123456", { 0, 6 }, 10, edit("**123456**", 2, 8) },
        { "max - 3 does not fit", "1234567", { 0, 7 }, 10, std::nullopt },
        { "unwrap at the limit", "**1234**", { 2, 6 }, 8, edit("1234", 0, 4) },
        { "unwrap over the limit", "**123456**", { 2, 8 }, 4, edit("123456", 0, 6) },
        { "inside a longer bold passage", "**one two**", { 6, 9 }, 100, edit("**one **two****", 8, 11) },
        { "markers not adjacent", "** x **", { 3, 4 }, 100, edit("** **x** **", 5, 6) },
        { "only one side marked", "**x*", { 2, 3 }, 100, edit("****x***", 4, 5) },
        { "an emoji selected", "hi 👩🏽‍💻!", { 3, 4 }, 100, edit("hi **👩🏽‍💻**!", 5, 6) },
        { "flags count one each", "🇺🇦🇩🇪", { 0, 2 }, 6, edit("**🇺🇦🇩🇪**", 2, 4) },
        { "flags over the limit", "🇺🇦🇩🇪", { 0, 2 }, 5, std::nullopt },
        { "an accented asterisk is no marker", "*\u0301*x**", { 2, 3 }, 100, edit("*\u0301***x****", 4, 5) },
        { "limit zero", "", { 0, 0 }, 0, std::nullopt },
        { "range past the end", "ab", { 1, 3 }, 100, std::nullopt },
        { "reversed range", "ab", { 2, 1 }, 100, std::nullopt },
    };
    for (const Case& c : cases)
        EXPECT_EQ(toggleBold(u(c.text), c.range, c.max), c.expected) << c.name;
}

} // namespace
