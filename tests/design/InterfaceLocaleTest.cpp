// The process-wide interface language: lookups in the string tables, the
// fall-back to the key, QML texts following a switch, and day titles checked
// against an independent implementation (Node's Intl.DateTimeFormat).
#include "KirunKit/design/InterfaceLocale.h"

#include "KirunKit/design/DayTitle.h"

#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QSignalSpy>
#include <QTimeZone>

#include <gtest/gtest.h>

#include <memory>

namespace {

using kirun::DayTitle;
using kirun::InterfaceLocale;
using kirun::interfaceText;

class InterfaceLocaleTest : public ::testing::Test
{
protected:
    void TearDown() override { InterfaceLocale::instance().setLocaleID(QStringLiteral("en")); }
    static void use(const char* id) { InterfaceLocale::instance().setLocaleID(QString::fromUtf8(id)); }
};

TEST_F(InterfaceLocaleTest, LooksKeysUpInTheTableOfTheCurrentLanguage)
{
    struct Case
    {
        const char* locale;
        const char* table;
        const char* key;
        const char* expected;
    };
    const Case cases[] = {
        { "ru", "Default", "Today", "Сегодня" }, { "ru", "Default", "Try again", "Повторить" },
        { "ar", "Default", "Male voice", "صوت ذكوري" }, { "de", "Default", "Tomorrow", "Morgen" },
        { "zh-Hans", "Default", "Today", "今天" }, // a script part falls back to the language's table
        { "pt-BR", "Default", "Today", "Hoje" }, // so does a region part
        { "ru", "Default", "No such key", "No such key" }, // missing key: the key itself
        { "ru", "Mac", "Today", "Today" }, // tables are separate
        { "en", "Default", "Today", "Today" }, // English is the language of the keys
        { "ko", "Default", "Today", "Today" }, // a language the app does not ship
    };
    for (const Case& c : cases) {
        use(c.locale);
        EXPECT_EQ(interfaceText(c.table, c.key), QString::fromUtf8(c.expected)) << c.locale << " " << c.key;
    }
    use("ru");
    EXPECT_EQ(interfaceText("Default", "Voice %1, listen").arg(QStringLiteral("Marin")),
        QStringLiteral("Голос Marin, прослушать"));
}

TEST_F(InterfaceLocaleTest, NotifiesOnlyRealChanges)
{
    use("en");
    QSignalSpy changed(&InterfaceLocale::instance(), &InterfaceLocale::localeIDChanged);
    use("en");
    EXPECT_EQ(changed.count(), 0);
    use("ar");
    EXPECT_EQ(changed.count(), 1);
    EXPECT_EQ(kirun::interfaceLocaleID(), QStringLiteral("ar"));
    EXPECT_EQ(InterfaceLocale::instance().locale().language(), QLocale::Arabic);
    // A text built before the switch stays as it was built.
    const QString before = interfaceText("Default", "Today");
    use("uk");
    EXPECT_EQ(before, QStringLiteral("اليوم"));
    EXPECT_EQ(interfaceText("Default", "Today"), QStringLiteral("Сьогодні"));
}

TEST_F(InterfaceLocaleTest, ShipsTheCatalogLanguagesInCatalogOrder)
{
    const QStringList expected { QStringLiteral("en"), QStringLiteral("ru"), QStringLiteral("es"), QStringLiteral("pt"),
        QStringLiteral("fr"), QStringLiteral("de"), QStringLiteral("it"), QStringLiteral("tr"), QStringLiteral("uk"),
        QStringLiteral("zh"), QStringLiteral("ja"), QStringLiteral("ar") };
    EXPECT_EQ(InterfaceLocale::shippedLocalisations(), expected);
}

TEST_F(InterfaceLocaleTest, QmlTextsFollowASwitch)
{
    QQmlEngine engine;
    engine.addImportPath(QStringLiteral("qrc:/qt/qml"));
    QQmlComponent component(&engine);
    component.setData(
        "import QtQuick\nimport Kirun.Design\nItem {\n property string today: qsTranslate(\"Default\", \"Today\")\n"
        " property string holder: Interface.localeID\n"
        " function switchTo(id) { Interface.localeID = id }\n}\n",
        QUrl(QStringLiteral("inline.qml")));
    std::unique_ptr<QObject> item(component.create());
    ASSERT_TRUE(item) << component.errorString().toStdString();
    EXPECT_EQ(item->property("today").toString(), QStringLiteral("Today"));
    QMetaObject::invokeMethod(item.get(), "switchTo", Q_ARG(QVariant, QStringLiteral("fr")));
    EXPECT_EQ(kirun::interfaceLocaleID(), QStringLiteral("fr"));
    EXPECT_EQ(item->property("today").toString(), QStringLiteral("Aujourd’hui"));
    EXPECT_EQ(item->property("holder").toString(), QStringLiteral("fr"));
}

// Capitals and counts follow the interface language, not JavaScript's or
// the font's language-blind rules.
TEST_F(InterfaceLocaleTest, CapitalsAndCountsFollowTheInterfaceLanguage)
{
    QQmlEngine engine;
    engine.addImportPath(QStringLiteral("qrc:/qt/qml"));
    QQmlComponent component(&engine);
    component.setData("import QtQuick\nimport Kirun.Design\nItem {\n"
                      " function upper(text) { return Interface.upper(text) }\n}\n",
        QUrl(QStringLiteral("inline.qml")));
    std::unique_ptr<QObject> item(component.create());
    ASSERT_TRUE(item) << component.errorString().toStdString();
    const auto upper = [&](const QString& text) {
        QVariant result;
        QMetaObject::invokeMethod(item.get(), "upper", Q_RETURN_ARG(QVariant, result), Q_ARG(QVariant, text));
        return result.toString();
    };
    struct Case
    {
        const char* language;
        const char16_t* text;
        const char16_t* capitals;
        const char16_t* count; // 45
    };
    const Case cases[] = {
        { "tr", u"Sonraki arama", u"SONRAKİ ARAMA", u"45" },
        { "en", u"Next call", u"NEXT CALL", u"45" },
        { "de", u"Straße", u"STRASSE", u"45" },
        { "ar", u"المكالمة التالية", u"المكالمة التالية", u"٤٥" },
    };
    for (const Case& c : cases) {
        use(c.language);
        EXPECT_EQ(upper(QString::fromUtf16(c.text)), QString::fromUtf16(c.capitals)) << c.language;
        EXPECT_EQ(kirun::interfaceNumber(45), QString::fromUtf16(c.count)) << c.language;
    }
    use("ar");
    EXPECT_EQ(kirun::interfaceNumber(1200), QStringLiteral("١٢٠٠")) << "no group separator inside a text";
}

TEST_F(InterfaceLocaleTest, DayTitlesSayTodayTomorrowOrTheDate)
{
    use("ru");
    EXPECT_EQ(DayTitle::today().text(), QStringLiteral("Сегодня"));
    EXPECT_EQ(DayTitle::tomorrow().text(), QStringLiteral("Завтра"));
    const QDateTime friday(QDate(2024, 5, 3), QTime(9, 30));
    EXPECT_EQ(DayTitle::on(friday).text(), QStringLiteral("Пт, 3 мая"));
    use("en");
    EXPECT_EQ(DayTitle::today().text(), QStringLiteral("Today"));
    EXPECT_EQ(DayTitle::on(friday).text(), QStringLiteral("Fri, May 3"));
}

TEST_F(InterfaceLocaleTest, DayTitleIsTheDayOfTheSystemTimeZone)
{
    // 23:30 UTC is already the next day east of Greenwich and still the same
    // day west of it; the title names the day of the local clock.
    const QDateTime lateUtc(QDate(2026, 5, 3), QTime(23, 30), QTimeZone::utc());
    EXPECT_EQ(kirun::dayTitleDate(lateUtc, QStringLiteral("en")),
        kirun::dayTitleDate(QDateTime(lateUtc.toLocalTime().date(), QTime(12, 0)), QStringLiteral("en")));
}

// The twelve catalog languages against the reference that Node 20 wrote
// (fixtures/day_titles.json, made by make_day_titles.mjs over ICU 78 / CLDR
// 48), first letter upper-cased. Where our ICU 72 words a title differently
// the difference is spelled out here rather than hidden.
TEST_F(InterfaceLocaleTest, DayTitlesMatchNodesIntlDateTimeFormat)
{
    QFile file(QStringLiteral(KIRUN_TEST_SOURCE_DIR "/tests/design/fixtures/day_titles.json"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QJsonObject reference = QJsonDocument::fromJson(file.readAll()).object();
    const QJsonObject titles = reference.value(QStringLiteral("titles")).toObject();
    ASSERT_EQ(titles.size(), 12);

    // CLDR 44 moved Arabic's default digits from Arabic-Indic to Latin; ICU 72
    // (CLDR 42) still writes the day as "٣", the reference as "3".
    const auto asIcu72 = [](const QString& language, QString title) {
        if (language == QStringLiteral("ar")) {
            for (QChar& c : title) {
                if (c >= u'0' && c <= u'9')
                    c = QChar(0x0660 + (c.unicode() - u'0'));
            }
        }
        return title;
    };

    for (auto language = titles.begin(); language != titles.end(); ++language) {
        const QJsonObject days = language.value().toObject();
        for (auto day = days.begin(); day != days.end(); ++day) {
            QString expected = asIcu72(language.key(), day.value().toString());
            expected = expected.left(1).toUpper() + expected.mid(1);
            const QDateTime noon(QDate::fromString(day.key(), Qt::ISODate), QTime(12, 0));
            EXPECT_EQ(kirun::dayTitleDate(noon, language.key()).toStdString(), expected.toStdString())
                << language.key().toStdString() << " " << day.key().toStdString();
        }
    }
}

} // namespace
