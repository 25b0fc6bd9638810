// The shared JSON codec: key rules, strict reading, writing, jsonBody.
#include "KirunKit/client/ApiCoding.h"

#include "KirunKit/client/JsonBody.h"
#include "KirunKit/client/TokenPair.h"

#include <QJsonDocument>

#include <boost/describe.hpp>
#include <gtest/gtest.h>

namespace test_records {

// The enumerator names are also the wire texts, matched with case: "company" reads, while
// "Company" and the number 0 are refused. Renaming one changes the JSON.
enum class Kind { person, company };
// Boost.Describe sees just the enumerators listed here, so a new one must be added to this list
// too.
BOOST_DESCRIBE_ENUM(Kind, person, company)

struct Link
{
    // Required: Link names no defaults, so an element without a title fails the whole decode, with
    // a path such as links[1].title.
    QString title;
    // The digit tests key conversion, which must leave "url2" as it is and not put an underscore
    // before the 2.
    std::optional<QString> url2;
    bool operator==(const Link&) const = default;
};
// The member list is what reflection can reach; a field left out of it would be invisible to code
// that walks the description.
BOOST_DESCRIBE_STRUCT(Link, (), (title, url2))

struct Profile
{
    QString id;
    std::optional<QString> jobTitle;
    // Needs the full 64-bit range, since tests below send values that a double cannot hold
    // exactly.
    qint64 durationSeconds = 0;
    // The narrow integer of the record: 2147483648, one past the 32-bit maximum, must be refused
    // and not wrapped.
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
    // Passes any JSON through undecoded, so nested lists and objects come back out as they went
    // in.
    QJsonValue extra;

    // Names the fields that may be missing, with the value each then takes. A null counts as
    // missing here too, so "keep_transcripts":null reads as true. Optional fields need no entry,
    // because their absence is already a value.
    static auto apiDefaults()
    {
        return std::tuple { kirun::fallback(&Profile::keepTranscripts, true),
            kirun::fallback(&Profile::linkedinLinked, false),
            kirun::fallback(&Profile::translations, QMap<QString, QString> {}),
            kirun::fallback(&Profile::links, QList<Link> {}), kirun::fallback(&Profile::kind, Kind::person),
            kirun::fallback(&Profile::extra, QJsonValue()) };
    }
    // Needed because the general rule cannot reach this field: redirect_uri converts to
    // redirectUri, which does not match redirectURI. The explicit key serves both reading and
    // writing.
    static auto apiKeys() { return std::tuple { kirun::wireKey(&Profile::redirectURI, "redirect_uri") }; }
};
// Must list each member that apiDefaults and apiKeys refer to, or the codec has no described field
// to apply them to.
BOOST_DESCRIBE_STRUCT(Profile, (),
    (id, jobTitle, durationSeconds, count, score, onboarded, keepTranscripts, linkedinLinked, startsAt, links, kind,
        redirectURI, translations, extra))

struct Dated
{
    // Required, unlike Profile::startsAt, and alone in its record, so an unreadable date gives the
    // short path "at".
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

// Builds the smallest body that decodes as a Profile. extraKeys goes in just before the closing
// brace and so must start with a comma, as in ,"kind":0. Many tests edit the result with
// replace(), which does nothing when its search text is absent; a change to the spelling or
// spacing here would quietly leave those bodies valid.
QByteArray minimalProfile(const QByteArray& extraKeys = {})
{
    return R"({"id":"u1","duration_seconds":5,"score":1.5,"onboarded":true)" + extraKeys + "}";
}

TEST(ApiCoding, KeyConversionBothWays)
{
    // Each capital starts a new word, so googleIosClientId gets three underscores, while a digit
    // starts none.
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

    // Only underscores between words separate them. Leading and trailing ones stay, so _job_title_
    // becomes _jobTitle_, and a doubled inner one counts as a single break. Lower-casing happens
    // just for keys that have an inner underscore; otherwise jobTitle would turn into jobtitle and
    // miss its field.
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
    // The raw strings around the key close and reopen the JSON quotes: job_title gives
    // ,"job_title":"CTO" as the extra text.
    for (const QByteArray key : { "job_title", "jobTitle", "JOB_TITLE", "Job_Title" }) {
        const Profile p = apiDecoder.decode<Profile>(minimalProfile(R"(,")" + key + R"(":"CTO")"));
        EXPECT_EQ(p.jobTitle, u"CTO"_s) << key.constData();
    }
    // Keys that convert to no field are ignored, as are unknown ones.
    const Profile p = apiDecoder.decode<Profile>(minimalProfile(R"(,"_job_title":"x","job_title_":"y","zzz":[1])"));
    // The outer underscores survive conversion, so the two near misses become _jobTitle and
    // jobTitle_, and neither is the field.
    EXPECT_FALSE(p.jobTitle.has_value());
}

TEST(ApiCoding, DecodesAFullRecord)
{
    // The duration is 2^53 + 1, the first whole number a double cannot hold; a detour through
    // double would give 9007199254740992. The score has no fraction, to show that an integer is
    // accepted for a double.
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
    // The text has a space in place of the T and no zone, and is taken as UTC, not local time.
    EXPECT_EQ(p.startsAt, QDateTime(QDate(2024, 5, 1), QTime(10, 0), Qt::UTC));
    // The first link has no url2 and must read as nullopt, not as an empty text.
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

    // An explicit null has to act like a missing key, both for fields with a fallback and for
    // optionals.
    const Profile nulls = apiDecoder.decode<Profile>(
        minimalProfile(R"(,"keep_transcripts":null,"linkedin_linked":null,"job_title":null,"starts_at":null)"));
    EXPECT_TRUE(nulls.keepTranscripts);
    EXPECT_FALSE(nulls.linkedinLinked);
    EXPECT_FALSE(nulls.jobTitle.has_value());
    EXPECT_FALSE(nulls.startsAt.has_value());
}

struct StrictCase
{
    // Printed with a failure, since the rows share one assertion and could not be told apart
    // otherwise.
    const char* name;
    QByteArray body;
    // Uses the wire spelling, not the C++ field name. List positions go in brackets and inner keys
    // follow a dot, as in links[1].title.
    const char* path; // the key the error names
};

TEST(ApiCoding, StrictReadingFailsAndNamesTheKey)
{
    // Most rows spoil one key of an otherwise valid body, so the reported path can only come from
    // that key. An optional excuses absence and null but not a wrong type: "job_title":7 fails.
    // The count 4294967296 is 2^32, which would become 0 if it were cut to 32 bits.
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
        // Only DecodingError is caught, so another exception type ends the test as a failure.
        // ADD_FAILURE, unlike FAIL, lets the remaining rows run.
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
        // message() holds the reason without the place; the place is kept apart in codingPath(),
        // and description() joins the two.
        EXPECT_EQ(error.message(), u"Not an ISO 8601 date: yesterday"_s);
        EXPECT_EQ(error.codingPath(), u"at"_s);
    }
}

TEST(ApiCoding, TopLevelAnswers)
{
    // At the top level null is a valid answer for an optional, while a plain record refuses it.
    EXPECT_EQ(apiDecoder.decode<std::optional<test_records::Link>>("null"), std::nullopt);
    EXPECT_EQ(apiDecoder.decode<std::optional<test_records::Link>>(R"( {"title":"t"})")->title, u"t"_s);
    EXPECT_EQ(apiDecoder.decode<qint64>(" 3 "), 3);
    EXPECT_EQ(apiDecoder.decode<QString>(R"("x")"), u"x"_s);
    EXPECT_EQ(apiDecoder.decode<QList<test_records::Link>>("[]"), QList<test_records::Link> {});
    const auto flags = apiDecoder.decode<QMap<QString, bool>>(R"({"ok":true,"zh_hant":false})");
    EXPECT_EQ(flags.value(u"ok"_s), true);
    // The key keeps its underscore because map keys are data; conversion would have stored zhHant.
    EXPECT_TRUE(flags.contains(u"zh_hant"_s));
    // Empty reads any JSON value, but not bytes that are not JSON.
    for (const QByteArray body : { "null", "3", "\"x\"", "{}", "[1]" })
        EXPECT_NO_THROW((void)apiDecoder.decode<kirun::Empty>(body)) << body.constData();
    // "3 4" and "{}x" begin with a complete value, so these rows check that the bytes after it are
    // looked at too, even when the value itself is thrown away.
    for (const QByteArray body : { "", "  ", "nul", "{", "3 4", "{}x" })
        EXPECT_THROW((void)apiDecoder.decode<kirun::Empty>(body), DecodingError) << body.constData();
    // A map whose value is not a boolean, a list that arrives as an object.
    using Flags = QMap<QString, bool>;
    EXPECT_THROW((void)apiDecoder.decode<Flags>(R"({"ok":"yes"})"), DecodingError);
    EXPECT_THROW((void)apiDecoder.decode<QList<test_records::Link>>(R"({"title":"a"})"), DecodingError);
}

// A leading U+FEFF is a character of a text, in a value or a key, whichever
// parser reads the answer: a zero beside a number too small to be told from
// zero hands the bytes to Qt's.
TEST(ApiCoding, ALeadingByteOrderMarkIsKeptByEitherParser)
{
    // The three bytes are the UTF-8 form of U+FEFF.
    const QByteArray bom = "\xEF\xBB\xBF";
    // The value under extra starts with two marks and the others with one, so a parser that strips
    // a single leading mark is caught in either case.
    const QByteArray body = minimalProfile(",\"extra\":{\"" + bom + "k\":\"" + bom + bom + "v\"}")
                                .replace("\"u1\"", QByteArray("\"" + bom + "u1\""));
    // Same record with a zero score and a tiny number under an unknown key. That key is ignored in
    // the result, so both bodies can share the expectations below.
    const QByteArray slow = QByteArray(body).replace("\"score\":1.5", "\"score\":0.0,\"zzz\":4e-320");
    for (const QByteArray& answer : { body, slow }) {
        const Profile p = apiDecoder.decode<Profile>(answer);
        EXPECT_EQ(p.id, u"\uFEFFu1"_s);
        EXPECT_EQ(p.extra.toObject(), (QJsonObject { { u"\uFEFFk"_s, u"\uFEFF\uFEFFv"_s } }));
    }
    using Texts = QMap<QString, QString>;
    // A text made of nothing but the mark must not turn into an empty one.
    EXPECT_EQ(
        apiDecoder.decode<Texts>("{\"" + bom + "a\":\"" + bom + "\"}"), (Texts { { u"\uFEFFa"_s, u"\uFEFF"_s } }));
}

TEST(ApiCoding, RawBytesAreNeverDecoded)
{
    // The body is valid JSON, so the refusal comes from the requested type and not from the bytes.
    try {
        (void)apiDecoder.decode<kirun::RawBytes>("{}");
        FAIL() << "decoded";
    } catch (const DecodingError& error) {
        EXPECT_EQ(error.message(), u"RawBytes are read as they come"_s);
        // The failure belongs to the whole answer, so there is no key to name.
        EXPECT_TRUE(error.codingPath().isEmpty());
    }
}

TEST(ApiCoding, EncodesSnakeCaseKeysAndLeavesAbsentOptionalsOut)
{
    // count and startsAt stay unset on purpose; their keys must then be missing from the output,
    // not present with null.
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
    // The inner record follows the same rule: without a url2, title is the sole key.
    EXPECT_EQ(o.value(u"links"_s).toArray().at(0).toObject().keys(), QStringList { u"title"_s });
    EXPECT_FALSE(o.contains(u"count"_s));
    EXPECT_FALSE(o.contains(u"starts_at"_s));

    // What the encoder writes, the decoder reads back.
    const Profile back = apiDecoder.decode<Profile>(apiEncoder.encode(p));
    EXPECT_EQ(back.jobTitle, p.jobTitle);
    EXPECT_EQ(back.links, p.links);

    EXPECT_EQ(apiEncoder.encode(kirun::Empty {}), QByteArray("{}"));
    // The keys come out in alphabetical order, not in the order of the initialiser, so expires_in
    // stands before refresh_token. The exact text comparisons further down rely on that order.
    EXPECT_EQ(apiEncoder.encode(kirun::TokenPair { u"a"_s, u"r"_s, 3600 }),
        QByteArray(R"({"access_token":"a","expires_in":3600,"refresh_token":"r"})"));
    // Dates are written as seconds since 1 January 2001 UTC.
    EXPECT_EQ(apiEncoder.encodeValue(QDateTime(QDate(2001, 1, 1), QTime(0, 1), Qt::UTC)).toDouble(), 60.0);
}

TEST(ApiCoding, JsonBodyLeavesAbsentEntriesOut)
{
    // An unset optional drops its whole entry, which differs from sending null.
    const std::optional<QString> password;
    EXPECT_EQ(kirun::jsonBody({ { u"cid"_s, u"a1"_s }, { u"password"_s, password } }), QByteArray(R"({"cid":"a1"})"));
    // False and the empty text are real values and must be written; only an absent optional
    // removes a key. The optional that is set shows that its content is written as a plain string.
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

namespace {

// What a body reads as: the record written back, or the error with its path.
template<typename T> QString outcome(const QByteArray& body)
{
    // Folds success and failure into one text, so a table row can compare either. The value is
    // encoded again because the sorted keys and normalised numbers make the result comparable as a
    // string. Exceptions other than DecodingError pass through and fail the test.
    try {
        return u"ok "_s + QString::fromUtf8(apiEncoder.encode(apiDecoder.decode<T>(body)));
    } catch (const DecodingError& error) {
        // description() carries the reason and, for an error inside the answer, the path as (at
        // "key").
        return u"error "_s + error.description();
    }
}

// Wraps inner in depth lists: nested(2) is [[1]]. The number itself adds no level, so nested(1024)
// sits exactly at the accepted limit and nested(1025) is one past it.
QByteArray nested(int depth, const QByteArray& inner = "1")
{
    return QByteArray(depth, '[') + inner + QByteArray(depth, ']');
}

struct MalformedCase
{
    const char* name;
    // A QByteArray and not a C string, because some rows hold NUL bytes and give their length
    // explicitly.
    QByteArray body;
    // An instance of outcome. The function pointer hides the decoded type, so rows for records,
    // lists and maps fit in one table.
    QString (*read)(const QByteArray&);
    QString expected;
};

// Answers a broken or hostile service might send, each with what it reads
// as. Whatever parses the bytes underneath, these stay as they are.
TEST(ApiCoding, MalformedAnswersReadTheSameWhateverTheParser)
{
    // Shared start of the errors for bytes that fail to parse. Type errors such as "Expected a
    // string" lack it, which keeps the two kinds of failure distinct.
    const QString invalid = u"error The data is not valid JSON: "_s;
    const auto profile = &outcome<Profile>;
    const auto links = &outcome<QList<test_records::Link>>;
    const auto empty = &outcome<kirun::Empty>;
    const auto flags = &outcome<QMap<QString, bool>>;
    // What minimalProfile() becomes after a round trip. Fields with a fallback appear with their
    // values, extra as null, and the absent optionals job_title, count, starts_at and redirect_uri
    // are missing. A new field with a fallback must be added here in key order.
    const QString minimalOut
        = u"ok {\"duration_seconds\":5,\"extra\":null,\"id\":\"u1\",\"keep_transcripts\":true,\"kind\":\"person\","
          "\"linkedin_linked\":false,\"links\":[],\"onboarded\":true,\"score\":1.5,\"translations\":{}}"_s;
    // Takes the literal with its quotes, as it appears in the output. Lone surrogates and control
    // characters come back as escapes, whereas a valid surrogate pair comes back as the UTF-8
    // character itself.
    const auto withId = [&](const char* id) { return QString(minimalOut).replace(u"\"u1\""_s, QString::fromUtf8(id)); };
    // Input and output spelling can differ, hence separate helpers: 1e17 goes in and
    // 100000000000000000 comes out, 42.0 gives 42 and -0 gives 0.
    const auto withSeconds = [&](const char* seconds) {
        return QString(minimalOut)
            .replace(u"\"duration_seconds\":5"_s, u"\"duration_seconds\":"_s + QLatin1String(seconds));
    };
    // Doubles are written in a normal form too, so 99999999999999999999 is expected as 1e+20 and
    // -0.0 as 0.
    const auto withScore = [&](const char* score) {
        return QString(minimalOut).replace(u"\"score\":1.5"_s, u"\"score\":"_s + QLatin1String(score));
    };
    // Integers past 64 bits are judged by their double value. 9223372036854775808 is 2^63 and does
    // not fit, so it fails. -9223372036854775809 rounds to -2^63, which does fit, so it reads as
    // the smallest integer.
    const auto seconds = [](const char* number) {
        return minimalProfile().replace("\"duration_seconds\":5", QByteArray("\"duration_seconds\":").append(number));
    };
    // A number that is not zero but rounds to zero is refused, as 2e-324 shows, while 0e-400 is a
    // true zero and reads as 0. The denormal 4e-320 can still be held and must survive.
    const auto score = [](const char* number) {
        return minimalProfile().replace("\"score\":1.5", QByteArray("\"score\":").append(number));
    };
    // The text replaces the quoted value as raw bytes, so a row can give a broken string, another
    // type, or further keys: "a","id":"b" makes id appear twice.
    const auto id = [](const QByteArray& text) { return minimalProfile().replace("\"u1\"", text); };

    // For duplicates the earlier value is not even checked: replacing "true," turns just the first
    // onboarded into 1, because the second is followed by the brace, and the record still reads.
    // An exact wire key wins over converted spellings wherever it stands. Among converted ones the
    // first in key order wins, and JOB_TITLE sorts before Job_Title, so "x" is kept. chopped(3)
    // leaves the body ending in "tr", inside the literal.
    const std::vector<MalformedCase> cases = {
        // Cut off anywhere.
        { "empty", "", profile, u"error The data is empty"_s },
        { "blank", " \n\t ", profile, u"error The data is empty"_s },
        { "cut in a key", R"({"id":"u1","dur)", profile, invalid + u"unterminated string"_s },
        { "cut after a key", R"({"id":"u1","duration_seconds")", profile, invalid + u"unterminated string"_s },
        { "cut in a literal", minimalProfile().chopped(3), profile, invalid + u"illegal value"_s },
        { "cut in a number", R"({"id":"u1","duration_seconds":5,"score":1.)", profile,
            invalid + u"invalid termination by number"_s },
        { "cut in a list", R"([{"title":"a"},)", links, invalid + u"unterminated array"_s },
        { "cut scalar string", "\"abc", empty, invalid + u"unterminated string"_s },
        { "lone brace", "{", empty, invalid + u"unterminated object"_s },
        // Not JSON at all, or more than one value.
        { "trailing garbage", "{}x", empty, invalid + u"garbage at the end of the document"_s },
        { "two documents", "{} {}", empty, invalid + u"garbage at the end of the document"_s },
        { "two scalars", "3 4", empty, invalid + u"missing value separator"_s },
        { "trailing NUL", QByteArray("{}\0", 3), empty, invalid + u"garbage at the end of the document"_s },
        { "trailing comma", R"([{"title":"a"},])", links, invalid + u"object is missing after a comma"_s },
        { "comment", "/* x */ {}", empty, invalid + u"illegal number"_s },
        { "single quotes", "{'title':'a'}", empty, invalid + u"unterminated object"_s },
        { "NaN", "[NaN]", empty, invalid + u"illegal number"_s },
        { "upper-case literal", "[TRUE]", empty, invalid + u"illegal number"_s },
        { "byte-order mark", "\xEF\xBB\xBF{}", empty, invalid + u"illegal number"_s },
        // Wrong types, at the top and inside.
        { "list for a record", "[]", profile, u"error Expected an object but found an array"_s },
        { "record for a list", R"({"title":"a"})", links, u"error Expected an array but found an object"_s },
        { "scalar for a record", "3", profile, u"error Expected an object but found the number 3"_s },
        { "string for a record", "\"x\"", profile, u"error Expected an object but found a string"_s },
        { "null for a record", "null", profile, u"error Expected an object but found null"_s },
        { "number for a text", id("7"), profile, u"error Expected a string but found the number 7 (at \"id\")"_s },
        { "object for a text", id("{}"), profile, u"error Expected a string but found an object (at \"id\")"_s },
        { "text for a flag", minimalProfile().replace("true", "\"true\""), profile,
            u"error Expected a boolean but found a string (at \"onboarded\")"_s },
        { "text for a number", score("\"1.5\""), profile,
            u"error Expected a number but found a string (at \"score\")"_s },
        { "false for a list", minimalProfile(R"(,"links":false)"), profile,
            u"error Expected an array but found false (at \"links\")"_s },
        { "number for an enum", minimalProfile(R"(,"kind":0)"), profile,
            u"error Expected a string but found the number 0 (at \"kind\")"_s },
        { "list for a map", minimalProfile(R"(,"translations":["de"])"), profile,
            u"error Expected an object but found an array (at \"translations\")"_s },
        { "first bad map value in key order", R"({"zz":1,"aa":"x","mm":true})", flags,
            u"error Expected a boolean but found a string (at \"aa\")"_s },
        { "nested bad element", minimalProfile(R"(,"links":[{"title":"a"},{"title":["b"]}])"), profile,
            u"error Expected a string but found an array (at \"links[1].title\")"_s },
        // Deep nesting: read as far as the parser allows, refused beyond.
        { "deep pass-through value", minimalProfile(",\"extra\":" + nested(200)), profile,
            QString(minimalOut).replace(u"\"extra\":null"_s, u"\"extra\":"_s + QString::fromLatin1(nested(200))) },
        { "nesting at the limit", nested(1024), empty, u"ok {}"_s },
        { "nesting past the limit", nested(1025), empty, invalid + u"too deeply nested document"_s },
        { "very deep nesting", nested(100000), empty, invalid + u"too deeply nested document"_s },
        { "deep objects",
            QByteArray().fill('{', 0) + QByteArray("{\"a\":").repeated(2000) + "1" + QByteArray(2000, '}'), empty,
            invalid + u"too deeply nested document"_s },
        // Text that is not valid UTF-8, or escapes of lone surrogates.
        { "invalid byte", id("\"\xff\""), profile, invalid + u"invalid UTF8 string"_s },
        { "overlong encoding", id("\"\xc0\xaf\""), profile, invalid + u"invalid UTF8 string"_s },
        { "encoded surrogate", id("\"\xed\xa0\x80\""), profile, invalid + u"invalid UTF8 string"_s },
        { "cut sequence", id("\"a\xe2\x82\""), profile, invalid + u"invalid UTF8 string"_s },
        { "invalid byte in a key", minimalProfile(",\"\xfe\":1"), profile, invalid + u"invalid UTF8 string"_s },
        { "escaped lone high surrogate", id(R"("a\ud800b")"), profile, withId("\"a\\ud800b\"") },
        { "escaped lone low surrogate", id(R"("\udc00")"), profile, withId("\"\\udc00\"") },
        { "escaped pair", id(R"("\ud83d\ude00")"), profile, withId("\"\xf0\x9f\x98\x80\"") },
        { "escaped NUL", id(R"("a\u0000b")"), profile, withId("\"a\\u0000b\"") },
        { "raw control character", id("\"a\x01\""), profile, withId("\"a\\u0001\"") },
        { "raw NUL in a string", id(QByteArray("\"a\0b\"", 5)), profile, withId("\"a\\u0000b\"") },
        { "unknown escape", id(R"("\x41")"), profile, withId("\"x41\"") },
        { "short escape", id(R"("\u12")"), profile, invalid + u"invalid escape sequence"_s },
        // Numbers at and past the edges.
        { "largest integer", seconds("9223372036854775807"), profile, withSeconds("9223372036854775807") },
        { "smallest integer", seconds("-9223372036854775808"), profile, withSeconds("-9223372036854775808") },
        { "just past the largest", seconds("9223372036854775808"), profile,
            u"error Expected an integer but found the number 9.2233720368547758e+18 (at \"duration_seconds\")"_s },
        { "just past the smallest", seconds("-9223372036854775809"), profile, withSeconds("-9223372036854775808") },
        { "past 64 bits", seconds("18446744073709551616"), profile,
            u"error Expected an integer but found the number 1.8446744073709552e+19 (at \"duration_seconds\")"_s },
        { "thirty digits", seconds("123456789012345678901234567890"), profile,
            u"error Expected an integer but found the number 1.2345678901234568e+29 (at \"duration_seconds\")"_s },
        { "whole number with exponent", seconds("1e17"), profile, withSeconds("100000000000000000") },
        { "whole number with fraction", seconds("42.0"), profile, withSeconds("42") },
        { "negative zero integer", seconds("-0"), profile, withSeconds("0") },
        { "too large for 32 bits", minimalProfile(R"(,"count":2147483648)"), profile,
            u"error Expected an integer but found the number 2147483648 (at \"count\")"_s },
        { "out of double range", score("1e400"), profile, invalid + u"illegal number"_s },
        { "below double range", score("1e-400"), profile, invalid + u"illegal number"_s },
        { "denormal", score("4e-320"), profile, withScore("4e-320") },
        { "rounds to zero", score("2e-324"), profile, invalid + u"illegal number"_s },
        { "rounds to zero without exponent", score(QByteArray("0." + QByteArray(330, '0') + "1")), profile,
            invalid + u"illegal number"_s },
        { "zero with a large exponent", score("0e-400"), profile, withScore("0") },
        { "zero with a fraction", score("0.0"), profile, withScore("0") },
        { "largest double", score("1.7976931348623157e308"), profile, withScore("1.7976931348623157e+308") },
        { "huge integer as a double", score("99999999999999999999"), profile, withScore("1e+20") },
        { "negative zero double", score("-0.0"), profile, withScore("0") },
        { "leading zero", score("01"), profile, invalid + u"unterminated object"_s },
        { "bare minus", score("-"), profile, invalid + u"illegal number"_s },
        { "plus sign", score("+1"), profile, invalid + u"illegal number"_s },
        // Duplicate keys: the last one counts.
        { "duplicate text", id(R"("a","id":"b")"), profile, withId("\"b\"") },
        { "duplicate ending in null", id(R"("a","id":null)"), profile,
            u"error Expected a value but found null (at \"id\")"_s },
        { "duplicate after null", R"({"id":null,"id":"u1","duration_seconds":5,"score":1.5,"onboarded":true})", profile,
            minimalOut },
        { "duplicate of a bad value", minimalProfile(R"(,"onboarded":true)").replace("true,", "1,"), profile,
            minimalOut },
        { "wire key beats the field name", minimalProfile(R"(,"jobTitle":"b","job_title":"a","jobTitle":"c")"), profile,
            QString(minimalOut).replace(u"\"keep"_s, u"\"job_title\":\"a\",\"keep"_s) },
        { "converted keys in key order", minimalProfile(R"(,"Job_Title":"y","JOB_TITLE":"x")"), profile,
            QString(minimalOut).replace(u"\"keep"_s, u"\"job_title\":\"x\",\"keep"_s) },
        { "duplicate map key", R"({"de":false,"de":true})", flags, u"ok {\"de\":true}"_s },
    };
    // Both sides become std::string so that a mismatch prints as readable text, and the loop goes
    // on to the next row after a failure.
    for (const MalformedCase& c : cases)
        EXPECT_EQ(c.read(c.body).toStdString(), c.expected.toStdString()) << c.name;
}

} // namespace
