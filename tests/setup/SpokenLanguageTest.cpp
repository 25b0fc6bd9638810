/*
 * Checks the words shown for a language code in a given locale, and the language code taken from a
 * locale. Russian and Ukrainian get a form that follows a verb, while the other tested locales get
 * a plain name. The expectations come from three sides: fixed tables, the word endings over the
 * whole catalog, and names printed by a Node script and then converted to the same form. The Node
 * comparison is skipped where the executable is not found.
 */
#include "KirunKit/setup/SpokenLanguage.h"

#include "KirunKit/app/Catalog.h"
#include "KirunKit/setup/DeviceLanguage.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QProcess>
#include <QStandardPaths>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace kirun;

namespace {

TEST(SpokenLanguage, RussianAndUkrainianUseThePhraseAfterSpeaks)
{
    const std::pair<QString, QString> russian[] = {
        { u"en"_s, u"по-английски"_s },
        { u"de"_s, u"по-немецки"_s },
        { u"zh"_s, u"по-китайски"_s },
        { u"ru"_s, u"по-русски"_s },
    };
    for (const auto& [code, phrase] : russian)
        EXPECT_EQ(SpokenLanguage::name(code, u"ru"_s), phrase) << code.toStdString();
    // These rows pass the locale with a region, the catalog loop below passes bare "uk"; both must
    // select the Ukrainian form.
    const std::pair<QString, QString> ukrainian[] = {
        { u"en"_s, u"англійською"_s },
        { u"uk"_s, u"українською"_s },
        { u"ja"_s, u"японською"_s },
    };
    for (const auto& [code, phrase] : ukrainian)
        EXPECT_EQ(SpokenLanguage::name(code, u"uk_UA"_s), phrase) << code.toStdString();

    // Every language of the catalog takes the phrase form in both.
    for (const Language& language : Catalog::languages()) {
        // Just the shape of the word is checked here, so a language added to the catalog is
        // covered without a new table row.
        const QString ru = SpokenLanguage::name(language.code, u"ru"_s);
        EXPECT_TRUE(ru.startsWith(u"по-"_s) && ru.endsWith(u'и')) << ru.toStdString();
        const QString uk = SpokenLanguage::name(language.code, u"uk"_s);
        EXPECT_TRUE(uk.endsWith(u"ою"_s)) << uk.toStdString();
        EXPECT_EQ(uk, uk.toLower());
    }
}

TEST(SpokenLanguage, OtherLocalesKeepTheirOwnSpelling)
{
    EXPECT_EQ(SpokenLanguage::name(u"de"_s, u"de"_s), u"Deutsch"_s);
    EXPECT_EQ(SpokenLanguage::name(u"fr"_s, u"de_CH"_s), u"Französisch"_s);
    EXPECT_EQ(SpokenLanguage::name(u"en"_s, u"fr"_s), u"anglais"_s);
    EXPECT_EQ(SpokenLanguage::name(u"ja"_s, u"ja"_s), u"日本語"_s);
}

TEST(SpokenLanguage, ACodeNobodyCanNameComesBackUnchanged)
{
    // In Russian and Ukrainian the code must also stay bare, without the prefix or ending that a
    // known name gets.
    for (const QString& locale : { u"en"_s, u"ru"_s, u"uk"_s })
        EXPECT_EQ(SpokenLanguage::name(u"qqx"_s, locale), u"qqx"_s);
}

TEST(SpokenLanguage, NamesAgreeWithNodesDisplayNames)
{
    const QString node = QStandardPaths::findExecutable(u"node"_s);
    if (node.isEmpty())
        GTEST_SKIP() << "node is not installed";
    // Names that have stayed the same across ICU versions.
    const std::pair<QString, QString> samples[] = {
        { u"en"_s, u"de"_s },
        { u"fr"_s, u"de"_s },
        { u"es"_s, u"fr"_s },
        { u"de"_s, u"ru"_s },
        { u"en"_s, u"ru"_s },
        { u"it"_s, u"uk"_s },
        { u"ar"_s, u"uk"_s },
        { u"tr"_s, u"en"_s },
    };
    QJsonArray pairs;
    for (const auto& [code, locale] : samples)
        pairs.append(QJsonArray { code, locale });
    QProcess names;
    names.start(node, { QStringLiteral(KIRUN_TEST_SOURCE_DIR "/tests/setup/display-names.mjs") });
    ASSERT_TRUE(names.waitForStarted());
    names.write(QJsonDocument(pairs).toJson(QJsonDocument::Compact));
    // Closing the channel signals the end of input; a script that reads its whole input first
    // would otherwise wait until the timeout.
    names.closeWriteChannel();
    ASSERT_TRUE(names.waitForFinished(30000));
    const QJsonArray answers = QJsonDocument::fromJson(names.readAllStandardOutput()).array();
    // Answers are matched to samples by index, so the sizes must agree before the loop. Output
    // that is not JSON parses to an empty array and stops here instead of passing with no
    // comparisons.
    ASSERT_EQ(answers.size(), pairs.size());
    for (qsizetype i = 0; i < answers.size(); ++i) {
        const auto& [code, locale] = samples[i];
        const QString nodeName = answers.at(i).toString();
        // Node gives the dictionary form. For Russian, "немецкий" loses two letters and becomes
        // "по-немецки"; for Ukrainian, "італійська" loses one and becomes "італійською". Other
        // locales are compared as they come.
        QString expected = nodeName;
        if (locale == u"ru")
            expected = u"по-"_s + nodeName.toLower().chopped(2) + u'и';
        else if (locale == u"uk")
            expected = nodeName.toLower().chopped(1) + u"ою"_s;
        EXPECT_EQ(SpokenLanguage::name(code, locale), expected) << code.toStdString() << " in " << locale.toStdString();
    }
}

TEST(DeviceLanguage, IsTheLocalesLanguageOrNothing)
{
    EXPECT_EQ(deviceLanguageCode(QLocale(u"de_AT"_s)), u"de"_s);
    EXPECT_EQ(deviceLanguageCode(QLocale(u"pt_BR"_s)), u"pt"_s);
    EXPECT_EQ(deviceLanguageCode(QLocale(u"fil"_s)), u"fil"_s); // not checked against the catalog
    // The C locale names no language, so the result is empty rather than a default.
    EXPECT_EQ(deviceLanguageCode(QLocale::c()), std::nullopt);
}

} // namespace
