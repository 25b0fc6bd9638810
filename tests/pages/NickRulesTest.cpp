// The nickname rules and the work-title link pattern, by table, with the
// lower-casing, the character counts and the pattern checked once against
// Node's own Unicode tables (toLowerCase, Intl.Segmenter, RegExp).
#include "KirunKit/app/NickRules.h"

#include "KirunKit/api/TextCase.h"
#include "KirunKit/app/DeepLink.h"
#include "KirunKit/design/Graphemes.h"
#include "KirunKit/pages/PageTidy.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace kirun;

namespace {

// A text and what a function must make of it; the tables for cleaning, parsing and links share it.
struct Case
{
    QString text;
    QString expected;
};

// Lower-casing comes before the filter, which is why the Kelvin sign survives as "k". The filter
// then works on whole visible characters, so an "e" with a combining accent does not leave a bare
// "e" behind. At most 32 characters are kept, so 40 times "q" becomes 32.
const QList<Case> sanitizeCases {
    { u"AbC_1"_s, u"abc_1"_s },
    { u"a-b.c@d"_s, u"abcd"_s },
    { u"\u00e9"_s, u""_s },
    { u"e\u0301x"_s, u"x"_s }, // a letter with a combining accent goes whole
    { u"a\r\nb"_s, u"ab"_s },
    { QString(40, u'q'), QString(32, u'q') },
    { u"\u212a"_s, u"k"_s }, // KELVIN SIGN lower-cases to an ASCII k
    { u"\u0130stanbul"_s, u"stanbul"_s }, // İ lower-cases to i + a dot: one character of two
    { u"  @Ann Lee_1 "_s, u"annlee_1"_s },
    { u"\U0001F600smile"_s, u"smile"_s },
    { u"\u0410\u043d\u043d\u0430"_s, u""_s },
    { u""_s, u""_s },
};

// Used for the pattern itself and for the tidying of works. Each entry has its verdict at the same
// index in titleMatches, so the two lists must grow together.
const QList<QString> titles {
    u"example.com"_s,
    u"Example.COM"_s,
    u"http://a.example.co.uk/p?q=1"_s,
    u"https://sub-domain.example.io/a/b"_s,
    u"my site.com"_s,
    u"localhost"_s,
    u"example.c"_s,
    u"ftp://example.com"_s,
    u"exam_ple.com"_s,
    u"\u043f\u0440\u0438\u043c\u0435\u0440.\u0440\u0444"_s,
    u"example.com/a\u00a0b"_s, // a no-break space is white space
    u"example.com/a\u3000b"_s,
    u"example.com/\u00e9t\u00e9"_s,
    u"example.com/"_s,
};
// The first four match. The next eight fail, for instance on a space, a missing dot, a one-letter
// ending, another scheme or an underscore. The last two show that a path may hold accented letters
// or be a lone slash.
const QList<bool> titleMatches { true, true, true, true, false, false, false, false, false, false, false, false, true,
    true };

// Runs the reference script once for all inputs, over standard input and output. The checks here
// are EXPECT because ASSERT cannot be used in a function that returns a value. After a failed run
// the object is empty, and the caller's size check stops the test before it indexes into the
// results.
QJsonObject nodeReference(const QStringList& texts)
{
    QProcess node;
    node.start(u"node"_s, { QStringLiteral(KIRUN_TEST_SOURCE_DIR "/tests/pages/nick-reference.mjs") });
    EXPECT_TRUE(node.waitForStarted()) << "node is needed for this check";
    // The pattern is sent along as text, so Node runs the very expression the app uses and not a
    // copy that could drift.
    const QJsonObject input { { u"texts"_s, QJsonArray::fromStringList(texts) },
        { u"titles"_s, QJsonArray::fromStringList(titles) }, { u"pattern"_s, pages::linkPattern().pattern() } };
    node.write(QJsonDocument(input).toJson(QJsonDocument::Compact));
    // Marks the end of the input; a script that reads to the end would otherwise wait until the
    // timeout.
    node.closeWriteChannel();
    EXPECT_TRUE(node.waitForFinished(30000));
    EXPECT_EQ(node.exitCode(), 0) << node.readAllStandardError().constData();
    return QJsonDocument::fromJson(node.readAllStandardOutput()).object();
}

TEST(NickRules, SanitizeLowerCasesThenKeepsSingleAsciiCharacters)
{
    for (const Case& c : sanitizeCases) {
        SCOPED_TRACE(c.text.toStdString());
        const QString clean = NickRules::sanitize(c.text);
        EXPECT_EQ(clean, c.expected);
        EXPECT_EQ(NickRules::sanitize(clean), clean); // sanitising is idempotent
    }
}

TEST(NickRules, ValidNicknamesAreFiveToThirtyTwoLowerCaseCharactersLeadByALetter)
{
    // The length limits are tested on both sides: 4 and 5, 32 and 33. Capitals are refused and not
    // lowered, since this function judges a nickname and does not clean it.
    const struct
    {
        QString nick;
        bool valid;
    } cases[] = {
        { u"abcd"_s, false },
        { u"abcde"_s, true },
        { QString(32, u'a'), true },
        { QString(33, u'a'), false },
        { u"1abcd"_s, false },
        { u"_abcd"_s, false },
        { u"abCde"_s, false },
        { u"Abcde"_s, false },
        { u"ab-cd"_s, false },
        { u"ab.cd"_s, false },
        { u"ab cd"_s, false },
        { u"ab_c9"_s, true },
        { u"abcd\r\n"_s, false },
        { u"abcd\u00e9"_s, false },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.nick.toStdString());
        EXPECT_EQ(NickRules::isValid(c.nick), c.valid);
        if (c.valid) {
            // A valid nickname comes through cleaning unchanged, so the cleaning of the field
            // cannot spoil one.
            EXPECT_EQ(NickRules::sanitize(c.nick), c.nick);
        }
    }
}

TEST(NickRules, ParseReadsTheServicesLinksAndOtherwiseDropsLeadingAtSigns)
{
    // Taken from the app, so the cases hold for whichever host it is set to.
    const QString host = DeepLink::webHost();
    // When no nickname is read out of a link, the whole text is lower-cased and kept. That happens
    // for the two-letter "@ab" on the service's own host and for a link to another host.
    const QList<Case> cases {
        { u"@@Ann_Lee1"_s, u"ann_lee1"_s },
        { u"  @john_doe "_s, u"john_doe"_s },
        { u"https://"_s + host + u"/@John_Doe/write"_s, u"john_doe"_s },
        { host + u"/@john_doe"_s, u"john_doe"_s },
        { u"kirun://@john_doe"_s, u"john_doe"_s },
        { u"https://"_s + host + u"/@ab"_s, (u"https://"_s + host + u"/@ab"_s).toLower() },
        { u"https://Example.org/@John_Doe"_s, u"https://example.org/@john_doe"_s },
        { u"   "_s, u""_s },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text.toStdString());
        EXPECT_EQ(NickRules::parse(c.text), c.expected);
    }
}

TEST(NickRules, LowerCasingCountsAndPatternAgreeWithNode)
{
    QStringList texts;
    for (const Case& c : sanitizeCases)
        texts.append(c.text);
    // Added for the counts: the family is five code points and the flag two, but each is a single
    // visible character. The sharp s is already lower case and has to stay as it is.
    texts << u"\U0001F468\u200D\U0001F469\u200D\U0001F467 family"_s << u"\U0001F1E9\U0001F1EA"_s << u"STRASSE \u00df"_s;
    const QJsonObject reference = nodeReference(texts);
    const QJsonArray read = reference.value(u"texts"_s).toArray();
    // The results are matched to the texts by position alone, so a missing one would shift all
    // that follow.
    ASSERT_EQ(read.size(), texts.size());
    for (qsizetype i = 0; i < texts.size(); ++i) {
        SCOPED_TRACE(texts[i].toStdString());
        const QJsonObject node = read[i].toObject();
        EXPECT_EQ(lowerCased(texts[i]), node.value(u"lower"_s).toString());
        EXPECT_EQ(design::graphemeCount(texts[i]), node.value(u"count"_s).toInt());
        EXPECT_EQ(NickRules::sanitize(texts[i]), node.value(u"nick"_s).toString());
    }

    const QJsonArray matched = reference.value(u"titles"_s).toArray();
    ASSERT_EQ(matched.size(), titles.size());
    for (qsizetype i = 0; i < titles.size(); ++i) {
        SCOPED_TRACE(titles[i].toStdString());
        // Both engines are held to the same written list, so a failure shows which of them departs
        // from it.
        EXPECT_EQ(pages::linkPattern().match(titles[i]).hasMatch(), titleMatches[i]);
        EXPECT_EQ(matched[i].toBool(), titleMatches[i]);
    }
}

TEST(PageTidy, LinksAreNormalisedAndBareAddressesLeaveTheTitle)
{
    const QList<Case> links {
        { u""_s, u""_s },
        { u"  "_s, u""_s },
        { u" example.com "_s, u"https://example.com"_s },
        { u"HTTP://Example.com/x"_s, u"https://Example.com/x"_s },
        { u"HTTPS://Example.com"_s, u"HTTPS://Example.com"_s },
        { u"ftp://x.org"_s, u"https://ftp://x.org"_s },
        { u"mailto:a@b.co"_s, u"https://mailto:a@b.co"_s },
    };
    for (const Case& c : links)
        EXPECT_EQ(pages::normalizeLink(c.text), c.expected) << c.text.toStdString();

    for (qsizetype i = 0; i < titles.size(); ++i) {
        SCOPED_TRACE(titles[i].toStdString());
        // The link is a single space, which has to count as no link for the title to be moved.
        PageWork work(std::nullopt, u"  "_s + titles[i] + u" "_s, u" "_s, u""_s, std::nullopt);
        const PageWork tidy = pages::tidyWork(work);
        // The address is moved without the spaces around it but gets no scheme here. If the title
        // does not match, the link keeps even its space.
        EXPECT_EQ(tidy.url, titleMatches[i] ? titles[i] : u" "_s);
        EXPECT_EQ(tidy.title.isEmpty(), titleMatches[i]);
        // A work with a link keeps its title whatever it looks like.
        work.url = u"https://shop.example"_s;
        EXPECT_EQ(pages::tidyWork(work).title, work.title);
    }
}

TEST(PageTidy, TranslationStatePendingBeatsFailed)
{
    using S = pages::Translation::State;
    // The number counts only the languages in the winning state: one pending and one failed give
    // Pending with 1. The words are compared exactly, so "weird" and "Pending" are neither pending
    // nor failed, and a map without either is Ready. Only an empty map gives None.
    const struct
    {
        QMap<QString, QString> map;
        pages::Translation expected;
    } cases[] = {
        { {}, { S::None, 0 } },
        { { { u"de"_s, u"pending"_s }, { u"fr"_s, u"failed"_s } }, { S::Pending, 1 } },
        { { { u"de"_s, u"failed"_s }, { u"fr"_s, u"failed"_s } }, { S::Failed, 2 } },
        { { { u"de"_s, u"ready"_s }, { u"fr"_s, u"weird"_s } }, { S::Ready, 0 } },
        { { { u"de"_s, u"Pending"_s } }, { S::Ready, 0 } },
    };
    for (const auto& c : cases)
        EXPECT_EQ(pages::translationOf(c.map), c.expected);
}

} // namespace
