/*
 * Pins down the fixed lists of languages and voices and the rules built on them: lookup by code,
 * voices for a gender, genders in JSON, voice names and the addresses of voice samples. Lists are
 * joined with commas before they are compared, so one string checks both content and order. Sample
 * addresses are compared part by part with the built-in origin. The last test changes an
 * environment variable of the whole process and has to put it back.
 */
#include "KirunKit/app/Catalog.h"

#include "KirunKit/core/BuildConfig.h"
#include "Printers.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QStringList>

#include <boost/describe/class.hpp>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace kirun;

namespace {

// Keeps the order of the list, so a voice that is moved fails a comparison just as one that is
// added or dropped does.
QStringList ids(const QList<Voice>& voices)
{
    QStringList out;
    for (const Voice& voice : voices)
        out << voice.id;
    return out;
}

TEST(Catalog, TablesKeepTheirOrderAndInterfaceLanguagesMatchSpokenOnes)
{
    QStringList codes;
    for (const Language& language : Catalog::languages())
        codes << language.code;
    EXPECT_EQ(codes.join(u','), u"en,ru,es,pt,fr,de,it,tr,uk,zh,ja,ar"_s);
    // Both lists must agree in order too, so a language added to one has to be added to the other
    // at the same place.
    EXPECT_EQ(Catalog::interfaceLanguages(), Catalog::languages());
    EXPECT_EQ(ids(Catalog::voices()).join(u','), u"marin,coral,sage,shimmer,cedar,ash,echo,verse,ballad,alloy"_s);

    const Language russian = *Catalog::language(u"ru");
    EXPECT_EQ(russian.name, u"Russian"_s);
    EXPECT_EQ(russian.native, u"Русский"_s);
    EXPECT_EQ(Catalog::language(u"ar")->native, u"العربية"_s);
}

TEST(Catalog, LanguageLookupIsExact)
{
    // The code is compared as written: nothing is trimmed, lower-cased or cut down to its language
    // part, so "en-US" does not fall back to "en".
    const struct
    {
        QString code;
        bool found;
    } cases[] = {
        { u"en"_s, true },
        { u"ja"_s, true },
        { u"EN"_s, false },
        { u"en-US"_s, false },
        { u"en_GB"_s, false },
        { u" en"_s, false },
        { QString(), false },
        { u"xx"_s, false },
    };
    for (const auto& c : cases) {
        const auto found = Catalog::language(c.code);
        EXPECT_EQ(found.has_value(), c.found) << c.code.toStdString();
        // A miss has no value to read, so the code is compared only after a hit. This catches a
        // lookup that succeeds with the wrong entry.
        if (found) {
            EXPECT_EQ(found->code, c.code);
        }
    }
}

TEST(Catalog, VoiceChoicesAndDefaultVoicePerGender)
{
    // The voice "alloy" belongs to both genders and closes each list. Without a gender the whole
    // table is offered in its own order. In each row the default is the first voice of the
    // choices, so moving a voice to the front of a list changes the default as well.
    const struct
    {
        std::optional<Gender> gender;
        QString choices;
        QString defaultVoice;
    } cases[] = {
        { Gender::female, u"marin,coral,sage,shimmer,alloy"_s, u"marin"_s },
        { Gender::male, u"cedar,ash,echo,verse,ballad,alloy"_s, u"cedar"_s },
        { std::nullopt, u"marin,coral,sage,shimmer,cedar,ash,echo,verse,ballad,alloy"_s, u"marin"_s },
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ids(Catalog::voiceChoices(c.gender)).join(u','), c.choices);
        EXPECT_EQ(Catalog::defaultVoice(c.gender), c.defaultVoice);
    }
}

TEST(Catalog, GenderRawValuesAreExact)
{
    EXPECT_EQ(genderRawValue(Gender::female), u"f"_s);
    EXPECT_EQ(genderRawValue(Gender::male), u"m"_s);
    EXPECT_EQ(genderFromRawValue(u"f"), Gender::female);
    EXPECT_EQ(genderFromRawValue(u"m"), Gender::male);
    // The raw values are matched whole and with their case, so an unknown text gives nullopt and
    // not some default gender.
    for (QStringView bad : { u"F", u"female", u"", u" m", u"x" })
        EXPECT_EQ(genderFromRawValue(bad), std::nullopt) << bad.toString().toStdString();
}

// Carries one plain and one optional Gender through the JSON coder, which shows how a bad, null or
// empty value is treated in each place.
struct Voiced
{
    // Starts as female, so reading "m" below proves that the value came from the JSON and not from
    // this initializer.
    Gender gender = Gender::female;
    std::optional<Gender> other;
};
// Describes the members to the coder, and their names serve as the JSON keys. The empty
// parentheses say that there is no base class.
BOOST_DESCRIBE_STRUCT(Voiced, (), (gender, other))

TEST(Catalog, GenderTravelsAsItsRawValue)
{
    const Voiced read = apiDecoder.decode<Voiced>(R"({"gender":"m","other":"f"})");
    EXPECT_EQ(read.gender, Gender::male);
    EXPECT_EQ(read.other, Gender::female);
    // Null is accepted for the optional field and leaves it empty, while an unknown text such as
    // "x" in the same field throws, as the last bad case below shows.
    EXPECT_EQ(apiDecoder.decode<Voiced>(R"({"gender":"f","other":null})").other, std::nullopt);
    for (const char* bad : { R"({"gender":"male"})", R"({"gender":"M"})", R"({"gender":1})", R"({"gender":""})",
             R"({"gender":"f","other":"x"})" })
        EXPECT_THROW(apiDecoder.decode<Voiced>(bad), DecodingError) << bad;

    // An optional without a value is left out of the object instead of being written as null.
    const QJsonObject written = QJsonDocument::fromJson(apiEncoder.encode(Voiced { Gender::male, {} })).object();
    EXPECT_EQ(written, QJsonObject({ { u"gender"_s, u"m"_s } }));
}

TEST(Catalog, VoiceNameCapitalisesTheFirstCharacterOnly)
{
    const struct
    {
        QString id;
        QString name;
    } cases[] = {
        { u"marin"_s, u"Marin"_s },
        { u"ballad"_s, u"Ballad"_s },
        { QString(), QString() },
        { u"x"_s, u"X"_s },
        { u"alLoy"_s, u"AlLoy"_s },
        { u"ßam"_s, u"SSam"_s }, // full case mapping
        { u"e\u0301cho"_s, u"E\u0301cho"_s }, // a letter with a combining accent
        { u"1st"_s, u"1st"_s },
    };
    // Only the first character changes and the rest keeps its case, so "alLoy" becomes "AlLoy".
    // The result may be longer than the id, because "ß" becomes the two letters "SS".
    for (const auto& c : cases)
        EXPECT_EQ(Catalog::voiceName(c.id), c.name);
}

TEST(Catalog, SampleAddressPicksTheOtherLanguageAndStaysUnderTheBuiltInOrigin)
{
    const QUrl origin = Catalog::defaultBaseURL();
    ASSERT_TRUE(origin.isValid());
    EXPECT_EQ(origin, QUrl(QString::fromUtf8(build::defaultBaseURL)));
    EXPECT_EQ(origin.scheme(), u"https"_s);

    // Only "en" picks the Russian sample; the other codes tried here, with "EN" and an empty one
    // among them, pick the English sample. The voice id is percent-encoded as a single path
    // segment, so "a/b" becomes "a%2Fb" and its slash does not start a new folder.
    const struct
    {
        QString voice;
        QString language;
        QString path;
    } cases[] = {
        { u"cedar"_s, u"en"_s, u"/static/voices/cedar-ru.m4a"_s },
        { u"cedar"_s, u"ru"_s, u"/static/voices/cedar-en.m4a"_s },
        { u"cedar"_s, u"ar"_s, u"/static/voices/cedar-en.m4a"_s },
        { u"cedar"_s, QString(), u"/static/voices/cedar-en.m4a"_s },
        { u"cedar"_s, u"EN"_s, u"/static/voices/cedar-en.m4a"_s },
        // Hostile ids stay one file name in the samples folder.
        { u"../../admin"_s, u"ru"_s, u"/static/voices/..%2F..%2Fadmin-en.m4a"_s },
        { u"a/b"_s, u"ru"_s, u"/static/voices/a%2Fb-en.m4a"_s },
        { u"x?y=1#z"_s, u"ru"_s, u"/static/voices/x%3Fy%3D1%23z-en.m4a"_s },
        { u"@evil.test"_s, u"ru"_s, u"/static/voices/%40evil.test-en.m4a"_s },
    };
    for (const auto& c : cases) {
        const QUrl url = Catalog::sampleURL(c.voice, c.language);
        EXPECT_TRUE(url.isValid()) << c.voice.toStdString();
        EXPECT_EQ(url.scheme(), origin.scheme());
        EXPECT_EQ(url.host(), origin.host());
        EXPECT_EQ(url.port(), origin.port());
        EXPECT_TRUE(url.userInfo().isEmpty());
        EXPECT_FALSE(url.hasQuery());
        EXPECT_FALSE(url.hasFragment());
        // Asking for the fully encoded path compares the escapes themselves, so an id whose slash
        // or question mark was left unescaped could not match.
        EXPECT_EQ(url.path(QUrl::FullyEncoded), c.path) << c.voice.toStdString();
        // The address a network request would use resolves to the same place.
        EXPECT_EQ(url.adjusted(QUrl::NormalizePathSegments), url);
    }
}

TEST(Catalog, SampleAddressIgnoresTheConfiguredServiceAddress)
{
    const QByteArray saved = qgetenv("KIRUNBaseURL");
    // qgetenv gives an empty array both for an unset variable and for one set to nothing, so a
    // separate flag is needed to restore the right state.
    const bool wasSet = qEnvironmentVariableIsSet("KIRUNBaseURL");
    qputenv("KIRUNBaseURL", "https://elsewhere.test/api");
    const QUrl url = Catalog::sampleURL(u"marin"_s, u"ru");
    // The old state comes back before the expectation, so later tests in this process do not see
    // the changed address.
    wasSet ? void(qputenv("KIRUNBaseURL", saved)) : void(qunsetenv("KIRUNBaseURL"));
    EXPECT_EQ(url.host(), Catalog::defaultBaseURL().host());
}

} // namespace
