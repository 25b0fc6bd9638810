// Choosing the interface language, and saving choices one at a time.
#include "KirunKit/shell/InterfaceLanguage.h"

#include "KirunKit/shell/LanguageSaves.h"
#include "Wait.h"

#include <QCoro/QCoroSignal>
#include <QSignalSpy>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

namespace IL = kirun::InterfaceLanguage;
using Opt = std::optional<QString>;

// A null pointer becomes an absent choice, so a table row can say "nothing chosen" without using
// an empty string.
Opt text(const char* value)
{
    return value ? Opt(QString::fromUtf8(value)) : std::nullopt;
}

TEST(InterfaceLanguage, ChoosesTheShippedIdentifierOfThePreferredThenTheDeviceLanguage)
{
    // Each row gives the three sources in order of precedence, then the shipped list. In the "zh"
    // row the result is the shipped spelling "zh-Hans", not the code that was asked for.
    const struct
    {
        const char* account; // given only for an onboarded account
        const char* welcome;
        const char* device;
        QStringList shipped;
        const char* expected;
    } cases[] = {
        { "ru", "de", "en", { u"en"_s, u"ru"_s }, "ru" },
        { nullptr, "de", "en", { u"en"_s, u"de"_s }, "de" }, // not onboarded: the welcome choice
        { nullptr, nullptr, "ru", { u"en"_s, u"ru"_s }, "ru" },
        { "pt", nullptr, "de", { u"en"_s, u"de"_s }, "de" },
        { "pt", nullptr, "fr", { u"de"_s, u"ru"_s }, "en" }, // "en" even when not shipped
        { "zh", nullptr, nullptr, { u"en"_s, u"zh-Hans"_s }, "zh-Hans" },
        { "RU", nullptr, nullptr, { u"en"_s, u"ru"_s }, "en" }, // codes compare exactly
        { nullptr, nullptr, nullptr, { u"ar"_s }, "en" },
        { "ar", nullptr, nullptr, { u"xx-invalid"_s, u"ar"_s }, "ar" },
    };
    for (const auto& c : cases) {
        EXPECT_EQ(
            IL::choose(text(c.account), text(c.welcome), text(c.device), c.shipped), QString::fromUtf8(c.expected))
            << (c.account ? c.account : "-") << " " << (c.welcome ? c.welcome : "-");
    }
}

TEST(InterfaceLanguage, OnlyArabicOfTheCatalogIsWrittenRightToLeft)
{
    for (const char* code : { "en", "ru", "es", "pt", "fr", "de", "it", "tr", "uk", "zh", "ja", "ar" })
        EXPECT_EQ(IL::isRightToLeft(QString::fromUtf8(code)), QByteArray(code) == "ar") << code;
    // A region after the language does not change the direction, and an empty code counts as left
    // to right.
    EXPECT_TRUE(IL::isRightToLeft(QStringLiteral("ar-EG")));
    EXPECT_FALSE(IL::isRightToLeft(QString()));
}

// A save the test answers by hand.
class HeldSaves : public QObject
{
    Q_OBJECT
public:
    QStringList sent;
    // The code is noted before the coroutine suspends and applied only after the answer, so `sent`
    // shows saves that have started and `applied` the last one that finished.
    QCoro::Task<void> save(QString code)
    {
        sent.append(code);
        co_await qCoro(this, &HeldSaves::answered);
        applied = code;
    }
    void answer() { Q_EMIT answered(); }
    QString applied;
Q_SIGNALS:
    void answered();
};

TEST(LanguageSaves, QuickChoicesAreSavedOneAtATimeAndTheLastOneWins)
{
    HeldSaves service;
    // The callback holds `service` by reference, so `service` is declared first and outlives
    // `saves`.
    kirun::LanguageSaves saves([&](QString code) { return service.save(code); });

    saves.choose(QStringLiteral("ru"));
    saves.choose(QStringLiteral("de"));
    saves.choose(QStringLiteral("fr"));
    // One save on its way; the others wait for its answer.
    EXPECT_EQ(service.sent, QStringList { QStringLiteral("ru") });
    EXPECT_TRUE(saves.saving());

    service.answer();
    // The second answer must not come before the second save is waiting for it: a signal emitted
    // with nobody waiting is lost, and that save would never end.
    kirun::test::waitUntil([&] { return service.sent.size() == 2; });
    // Only the latest waiting choice follows.
    EXPECT_EQ(service.sent, (QStringList { QStringLiteral("ru"), QStringLiteral("fr") }));
    service.answer();
    ASSERT_TRUE(kirun::test::waitUntil([&] { return !saves.saving(); }));
    EXPECT_EQ(service.applied, QStringLiteral("fr"));
    // Still two after everything has finished: "de" was replaced by "fr" while "ru" was on its
    // way, and was not sent late either.
    EXPECT_EQ(service.sent.size(), 2);
}

} // namespace

#include "InterfaceLanguageTest.moc"
