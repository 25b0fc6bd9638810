// The shared JSON codec: key rules, strict reading, writing, jsonBody.
#include "KirunKit/client/ApiCoding.h"

#include "KirunKit/client/JsonBody.h"
#include "KirunKit/client/TokenPair.h"

#include <QJsonDocument>

#include <boost/describe.hpp>
#include <gtest/gtest.h>

namespace test_records {

enum class Kind { person, company };
BOOST_DESCRIBE_ENUM(Kind, person, company)

struct Link
{
    QString title;
    std::optional<QString> url2;
    bool operator==(const Link&) const = default;
};
BOOST_DESCRIBE_STRUCT(Link, (), (title, url2))

struct Profile
{
    QString id;
    std::optional<QString> jobTitle;
    qint64 durationSeconds = 0;
    std::optional<int> count;
    double score = 0;
    bool onboarded = false;
    bool keepTranscripts = true;
    bool linkedinLinked = false;
    std::optional<QDateTime> startsAt;
    QList<Link> links;
    Kind kind = Kind::person;
    std::optional<QString> redirectURI;
    QMap<QString, QString> translations;
    QJsonValue extra;

    static auto apiDefaults()
    {
        return std::tuple { kirun::fallback(&Profile::keepTranscripts, true),
            kirun::fallback(&Profile::linkedinLinked, false),
            kirun::fallback(&Profile::translations, QMap<QString, QString> {}),
            kirun::fallback(&Profile::links, QList<Link> {}), kirun::fallback(&Profile::kind, Kind::person),
            kirun::fallback(&Profile::extra, QJsonValue()) };
    }
    static auto apiKeys() { return std::tuple { kirun::wireKey(&Profile::redirectURI, "redirect_uri") }; }
};
BOOST_DESCRIBE_STRUCT(Profile, (),
    (id, jobTitle, durationSeconds, count, score, onboarded, keepTranscripts, linkedinLinked, startsAt, links, kind,
        redirectURI, translations, extra))

struct Dated
{
    QDateTime at;
};
BOOST_DESCRIBE_STRUCT(Dated, (), (at))

} // namespace test_records

namespace {

using namespace Qt::StringLiterals;
using kirun::apiDecoder;
using kirun::apiEncoder;
using kirun::DecodingError;
using test_records::Profile;

QByteArray minimalProfile(const QByteArray& extraKeys = {})
{
    return R"({"id":"u1","duration_seconds":5,"score":1.5,"onboarded":true)" + extraKeys + "}";
}

TEST(ApiCoding, KeyConversionBothWays)
{
    const std::vector<std::pair<QString, QString>> toSnake = {
        { u"speakingLang"_s, u"speaking_lang"_s },
        { u"photoUrl"_s, u"photo_url"_s },
        { u"keepTranscripts"_s, u"keep_transcripts"_s },
        { u"jobTitle"_s, u"job_title"_s },
        { u"url2"_s, u"url2"_s },
        { u"id"_s, u"id"_s },
        { u"googleIosClientId"_s, u"google_ios_client_id"_s },
    };
    for (const auto& [field, key] : toSnake)
        EXPECT_EQ(kirun::snakeCaseKey(field), key) << field.toStdString();

    const std::vector<std::pair<QString, QString>> toCamel = {
        { u"speaking_lang"_s, u"speakingLang"_s },
        { u"google_ios_client_id"_s, u"googleIosClientId"_s },
        { u"jobTitle"_s, u"jobTitle"_s }, // no inner underscore: unchanged
        { u"accessToken"_s, u"accessToken"_s },
        { u"url2"_s, u"url2"_s },
        { u"PHOTO_URL"_s, u"photoUrl"_s },
        { u"_id"_s, u"_id"_s },
        { u"name_"_s, u"name_"_s },
        { u"_job_title_"_s, u"_jobTitle_"_s },
        { u"a__b"_s, u"aB"_s },
    };
    for (const auto& [key, field] : toCamel)
        EXPECT_EQ(kirun::camelCaseKey(key), field) << key.toStdString();
}

TEST(ApiCoding, ReadsEveryKeyFormThatConvertsToAField)
{
    for (const QByteArray key : { "job_title", "jobTitle", "JOB_TITLE", "Job_Title" }) {
        const Profile p = apiDecoder.decode<Profile>(minimalProfile(R"(,")" + key + R"(":"CTO")"));
        EXPECT_EQ(p.jobTitle, u"CTO"_s) << key.constData();
    }
    // Keys that convert to no field are ignored, as are unknown ones.
    const Profile p = apiDecoder.decode<Profile>(minimalProfile(R"(,"_job_title":"x","job_title_":"y","zzz":[1])"));
    EXPECT_FALSE(p.jobTitle.has_value());
}

TEST(ApiCoding, DecodesAFullRecord)
{
    const Profile p = apiDecoder.decode<Profile>(R"({
        "id": "u1", "job_title": "CTO", "duration_seconds": 9007199254740993, "count": 3, "score": 2,
        "onboarded": true, "keep_transcripts": false, "linkedin_linked": true,
        "starts_at": "2024-05-01 10:00:00", "links": [{"title": "a"}, {"title": "b", "url2": "u"}],
        "kind": "company", "redirect_uri": "kirun://x", "translations": {"zh_hant": "x"}, "extra": [1, {"a": 2}]
    })");
    EXPECT_EQ(p.id, u"u1"_s);
    EXPECT_EQ(p.durationSeconds, Q_INT64_C(9007199254740993)); // 64-bit integers stay exact
    EXPECT_EQ(p.count, 3);
    EXPECT_DOUBLE_EQ(p.score, 2.0);
    EXPECT_FALSE(p.keepTranscripts);
    EXPECT_TRUE(p.linkedinLinked);
    EXPECT_EQ(p.startsAt, QDateTime(QDate(2024, 5, 1), QTime(10, 0), Qt::UTC));
    EXPECT_EQ(p.links, (QList<test_records::Link> { { u"a"_s, std::nullopt }, { u"b"_s, u"u"_s } }));
    EXPECT_EQ(p.kind, test_records::Kind::company);
    EXPECT_EQ(p.redirectURI, u"kirun://x"_s);
    EXPECT_EQ(p.translations.value(u"zh_hant"_s), u"x"_s); // map keys are data, not converted
    EXPECT_TRUE(p.extra.isArray());
}

TEST(ApiCoding, DefaultsApplyOnlyToNamedFields)
{
    const Profile absent = apiDecoder.decode<Profile>(minimalProfile());
    EXPECT_TRUE(absent.keepTranscripts);
    EXPECT_FALSE(absent.linkedinLinked);
    EXPECT_FALSE(absent.jobTitle.has_value());
    EXPECT_FALSE(absent.startsAt.has_value());

    const Profile nulls = apiDecoder.decode<Profile>(
        minimalProfile(R"(,"keep_transcripts":null,"linkedin_linked":null,"job_title":null,"starts_at":null)"));
    EXPECT_TRUE(nulls.keepTranscripts);
    EXPECT_FALSE(nulls.linkedinLinked);
    EXPECT_FALSE(nulls.jobTitle.has_value());
    EXPECT_FALSE(nulls.startsAt.has_value());
}

struct StrictCase
{
    const char* name;
    QByteArray body;
    const char* path; // the key the error names
};

TEST(ApiCoding, StrictReadingFailsAndNamesTheKey)
{
    const std::vector<StrictCase> cases = {
        { "missing required", R"({"duration_seconds":5,"score":1,"onboarded":true})", "id" },
        { "null required", minimalProfile().replace(R"("id":"u1")", R"("id":null)"), "id" },
        { "bool as number", minimalProfile().replace("true", "1"), "onboarded" },
        { "integer as string", minimalProfile().replace(R"("duration_seconds":5)", R"("duration_seconds":"5")"),
            "duration_seconds" },
        { "non-integral", minimalProfile().replace(R"("duration_seconds":5)", R"("duration_seconds":61.5)"),
            "duration_seconds" },
        { "wrong type under optional", minimalProfile(R"(,"job_title":7)"), "job_title" },
        { "int out of range", minimalProfile(R"(,"count":4294967296)"), "count" },
        { "bad list element", minimalProfile(R"(,"links":[{"title":"a"},{"url2":"x"}])"), "links[1].title" },
        { "list as object", minimalProfile(R"(,"links":{"title":"a"})"), "links" },
        { "unknown enum text", minimalProfile(R"(,"kind":"Company")"), "kind" },
        { "map value of wrong type", minimalProfile(R"(,"translations":{"de":true})"), "translations.de" },
        { "unreadable optional date", minimalProfile(R"(,"starts_at":"soon")"), "starts_at" },
        { "date as number", minimalProfile(R"(,"starts_at":12)"), "starts_at" },
    };
    for (const StrictCase& c : cases) {
        try {
            (void)apiDecoder.decode<Profile>(c.body);
            ADD_FAILURE() << c.name << ": decoded";
        } catch (const DecodingError& error) {
            EXPECT_EQ(error.codingPath().toStdString(), c.path) << c.name << ": " << error.what();
        }
    }
}

TEST(ApiCoding, UnreadableDateSaysWhatItGot)
{
    try {
        (void)apiDecoder.decode<test_records::Dated>(R"({"at":"yesterday"})");
        FAIL() << "decoded";
    } catch (const DecodingError& error) {
        EXPECT_EQ(error.message(), u"Not an ISO 8601 date: yesterday"_s);
        EXPECT_EQ(error.codingPath(), u"at"_s);
    }
}

TEST(ApiCoding, TopLevelAnswers)
{
    EXPECT_EQ(apiDecoder.decode<std::optional<test_records::Link>>("null"), std::nullopt);
    EXPECT_EQ(apiDecoder.decode<std::optional<test_records::Link>>(R"( {"title":"t"})")->title, u"t"_s);
    EXPECT_EQ(apiDecoder.decode<qint64>(" 3 "), 3);
    EXPECT_EQ(apiDecoder.decode<QString>(R"("x")"), u"x"_s);
    EXPECT_EQ(apiDecoder.decode<QList<test_records::Link>>("[]"), QList<test_records::Link> {});
    const auto flags = apiDecoder.decode<QMap<QString, bool>>(R"({"ok":true,"zh_hant":false})");
    EXPECT_EQ(flags.value(u"ok"_s), true);
    EXPECT_TRUE(flags.contains(u"zh_hant"_s));
    // Empty reads any JSON value, but not bytes that are not JSON.
    for (const QByteArray body : { "null", "3", "\"x\"", "{}", "[1]" })
        EXPECT_NO_THROW((void)apiDecoder.decode<kirun::Empty>(body)) << body.constData();
    for (const QByteArray body : { "", "  ", "nul", "{", "3 4", "{}x" })
        EXPECT_THROW((void)apiDecoder.decode<kirun::Empty>(body), DecodingError) << body.constData();
    // A map whose value is not a boolean, a list that arrives as an object.
    using Flags = QMap<QString, bool>;
    EXPECT_THROW((void)apiDecoder.decode<Flags>(R"({"ok":"yes"})"), DecodingError);
    EXPECT_THROW((void)apiDecoder.decode<QList<test_records::Link>>(R"({"title":"a"})"), DecodingError);
}

TEST(ApiCoding, RawBytesAreNeverDecoded)
{
    try {
        (void)apiDecoder.decode<kirun::RawBytes>("{}");
        FAIL() << "decoded";
    } catch (const DecodingError& error) {
        EXPECT_EQ(error.message(), u"RawBytes are read as they come"_s);
        EXPECT_TRUE(error.codingPath().isEmpty());
    }
}

TEST(ApiCoding, EncodesSnakeCaseKeysAndLeavesAbsentOptionalsOut)
{
    Profile p;
    p.id = u"u1"_s;
    p.jobTitle = u"CTO"_s;
    p.durationSeconds = 61;
    p.redirectURI = u"kirun://x"_s;
    p.kind = test_records::Kind::company;
    p.links = { { u"a"_s, std::nullopt } };
    const QJsonObject o = QJsonDocument::fromJson(apiEncoder.encode(p)).object();
    EXPECT_EQ(o.value(u"job_title"_s).toString(), u"CTO"_s);
    EXPECT_EQ(o.value(u"duration_seconds"_s).toInteger(), 61);
    EXPECT_EQ(o.value(u"redirect_uri"_s).toString(), u"kirun://x"_s);
    EXPECT_EQ(o.value(u"kind"_s).toString(), u"company"_s);
    EXPECT_EQ(o.value(u"links"_s).toArray().at(0).toObject().keys(), QStringList { u"title"_s });
    EXPECT_FALSE(o.contains(u"count"_s));
    EXPECT_FALSE(o.contains(u"starts_at"_s));

    // What the encoder writes, the decoder reads back.
    const Profile back = apiDecoder.decode<Profile>(apiEncoder.encode(p));
    EXPECT_EQ(back.jobTitle, p.jobTitle);
    EXPECT_EQ(back.links, p.links);

    EXPECT_EQ(apiEncoder.encode(kirun::Empty {}), QByteArray("{}"));
    EXPECT_EQ(apiEncoder.encode(kirun::TokenPair { u"a"_s, u"r"_s, 3600 }),
        QByteArray(R"({"access_token":"a","expires_in":3600,"refresh_token":"r"})"));
    // Dates are written as seconds since 1 January 2001 UTC.
    EXPECT_EQ(apiEncoder.encodeValue(QDateTime(QDate(2001, 1, 1), QTime(0, 1), Qt::UTC)).toDouble(), 60.0);
}

TEST(ApiCoding, JsonBodyLeavesAbsentEntriesOut)
{
    const std::optional<QString> password;
    EXPECT_EQ(kirun::jsonBody({ { u"cid"_s, u"a1"_s }, { u"password"_s, password } }), QByteArray(R"({"cid":"a1"})"));
    const QJsonObject o = QJsonDocument::fromJson(
        kirun::jsonBody({ { u"keep"_s, false }, { u"minutes"_s, 30 }, { u"empty"_s, u""_s },
            { u"tags"_s, QStringList { u"x"_s } }, { u"gender"_s, std::optional<QString>(u"f"_s) } }))
                              .object();
    EXPECT_EQ(o.value(u"keep"_s), QJsonValue(false));
    EXPECT_EQ(o.value(u"minutes"_s).toInteger(), 30);
    EXPECT_EQ(o.value(u"empty"_s), QJsonValue(u""_s));
    EXPECT_EQ(o.value(u"tags"_s).toArray().at(0).toString(), u"x"_s);
    EXPECT_EQ(o.value(u"gender"_s).toString(), u"f"_s);
    EXPECT_EQ(kirun::jsonBody({}), QByteArray("{}"));
}

} // namespace
