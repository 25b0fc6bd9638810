// Reading the service's answers into records: for each record a valid answer,
// its required, optional and defaulted keys, and mutations generated from them
// (missing, null, wrong JSON type, unknown keys, one bad list element).
#include "KirunKit/api/Account.h"
#include "KirunKit/api/CallHistory.h"
#include "KirunKit/api/LinkedIn.h"
#include "KirunKit/api/NoteChanges.h"
#include "KirunKit/api/PageEndpoints.h"
#include "KirunKit/api/PeopleEndpoints.h"
#include "KirunKit/api/PeopleSearch.h"
#include "KirunKit/api/Rooms.h"
#include "KirunKit/api/Scheduling.h"
#include "KirunKit/api/SealedNotes.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <set>

using namespace Qt::StringLiterals;
using namespace kirun;

namespace {

using Decode = std::function<void(const QByteArray&)>;

// The lambda drops the decoded record, so a caller learns only whether decoding threw. Erasing the
// record type this way lets unrelated records share one vector in families() and one map of
// readers in the seeded-answers test. Checks on decoded values have to name the type and call the
// decoder themselves.
template<typename T> Decode decoder()
{
    return [](const QByteArray& bytes) { (void)apiDecoder.decode<T>(bytes); };
}

// Turns a JSON literal into an object that a test can copy and mutate key by key.
QJsonObject parse(const char* json)
{
    const QJsonDocument document = QJsonDocument::fromJson(json);
    // This is an EXPECT because ASSERT macros need a function that returns void. After a failure
    // an empty object is still returned, so the caller runs on and has to notice the missing keys
    // itself.
    EXPECT_TRUE(document.isObject()) << json;
    return document.object();
}

// Writes a value back to JSON text for the decoder. An object converts to QJsonValue implicitly,
// so callers pass objects and arrays alike. Anything that is not an array goes through toObject(),
// which yields an empty object for a string, number, null or undefined value, so these are all
// written as {}.
QByteArray bytes(const QJsonValue& value)
{
    return value.isArray() ? QJsonDocument(value.toArray()).toJson() : QJsonDocument(value.toObject()).toJson();
}

// A value of another JSON type than the one given.
QJsonValue wrongType(const QJsonValue& value)
{
    // The replacements stay close to the original where they can: a string becomes the number 7, a
    // number the text "7", a boolean the text "true". A decoder that quietly converted between
    // such types would accept them, and the test would then fail.
    switch (value.type()) {
    case QJsonValue::String:
        return 7;
    case QJsonValue::Double:
        return u"7"_s;
    case QJsonValue::Bool:
        return u"true"_s;
    case QJsonValue::Array:
        return QJsonObject();
    case QJsonValue::Object:
        return u"{}"_s;
    default:
        // Null and undefined have no counterpart here and come back as null. The fixtures hold no
        // null at their top level, and the test asserts that each listed key exists, so this
        // branch is not reached from there.
        return QJsonValue();
    }
}

// One row of the table that drives the key test. The three key lists together must name exactly
// the top-level keys of the valid JSON, and the test asserts this in both directions before it
// mutates anything. The char pointers refer to string literals, so nothing here owns or frees
// them.
struct Family
{
    const char* name;
    Decode decode;
    Decode decodeList; // a JSON array of such objects
    const char* valid; // every listed key present
    QStringList required; // missing or null fails
    QStringList optional; // missing or null reads as absent
    // The key test treats defaulted keys like optional ones, as both may be missing or null. Which
    // value the record then holds is checked in DefaultsAndNotableFields.
    QStringList defaulted; // missing or null reads as the decode default
};

// Builds a row with both decoders from one type. T appears in no parameter, so it must be given
// explicitly at each call. The name is only a label for failure output and need not match the
// type: FoundOwner is listed as "FoundPerson.Owner".
template<typename T>
Family family(
    const char* name, const char* valid, QStringList required, QStringList optional = {}, QStringList defaulted = {})
{
    // The order must follow the members of Family. The three key lists have the same type, so
    // swapping two of them would still compile and would only show as failing expectations.
    return { name, decoder<T>(), decoder<QList<T>>(), valid, std::move(required), std::move(optional),
        std::move(defaulted) };
}

// Shared by the key table, the account id checks, the default checks and the encoding test. Both
// flags are the opposite of their defaults, linked true and transcripts false, so reading them
// back shows that sent values win. The id has capital hex digits, which lets the encoding test
// show that it is written in lower case.
constexpr const char* userJson = R"({"id":"6F1C2A3B-0000-4000-8000-00000000000a","name":"Ann","email":"a@b.c",
    "photo_url":"https://p/a.jpg","speaking_lang":"de","ui_lang":"en","gender":"f","voice":"coral","job_title":"CTO",
    "onboarded":true,"linkedin_linked":true,"keep_transcripts":false,"time_zone":"Europe/Berlin","nick":"ann_b"})";

// The table behind the key test. A new key in a record needs both an entry in the fixture and a
// place in one of the lists. The order within a list matters only for the first entry, which is
// used to spoil a list element. Mutations touch top-level keys only, so nested records such as the
// sender of a note have rows of their own.
std::vector<Family> families()
{
    // Some fixtures also cover forms of values: opens_at in RoomInfo has a fraction and a +01:00
    // offset, starts_at in RoomLink has a blank instead of the T, and last_at in Person has six
    // fraction digits. The empty strings in LinkedInContact show that a required key may be empty
    // as long as it is present.
    return {
        family<TokenPair>("TokenPair", R"({"access_token":"a","refresh_token":"r","expires_in":3600})",
            { u"access_token"_s, u"refresh_token"_s, u"expires_in"_s }),
        family<User>("User", userJson, { u"id"_s, u"name"_s, u"ui_lang"_s, u"onboarded"_s },
            { u"email"_s, u"photo_url"_s, u"speaking_lang"_s, u"gender"_s, u"voice"_s, u"job_title"_s, u"time_zone"_s,
                u"nick"_s },
            { u"linkedin_linked"_s, u"keep_transcripts"_s }),
        family<SignInConfig>("SignInConfig", R"({"linkedin_client_id":"l","google_ios_client_id":"g"})", {},
            { u"linkedin_client_id"_s, u"google_ios_client_id"_s }),
        family<Identity>("Identity", R"({"provider":"apple","email":"a@b.c","linked_at":"2024-05-01T10:00:00Z"})",
            { u"provider"_s }, { u"email"_s, u"linked_at"_s }),
        family<Identities>("Identities", R"({"identities":[{"provider":"google"}]})", { u"identities"_s }),
        family<RoomLink>("RoomLink",
            R"({"room":"abc","url":"https://kirun.app/c/abc","starts_at":"2025-03-01 09:30:00","invite_text":"Join"})",
            { u"room"_s, u"url"_s }, { u"starts_at"_s, u"invite_text"_s }),
        family<RoomInfo>("RoomInfo",
            R"({"status":"open","host_name":"Ann","host_lang":"de","needs_password":false,
                "starts_at":"2025-03-01T09:30:00Z","opens_at":"2025-03-01T09:25:00.5+01:00","host_tz":"Europe/Berlin",
                "you_invitee":true,"cancelled":false,"reply":"coming","you_host":false})",
            { u"status"_s },
            { u"host_name"_s, u"host_lang"_s, u"needs_password"_s, u"starts_at"_s, u"opens_at"_s, u"host_tz"_s,
                u"you_invitee"_s, u"cancelled"_s, u"reply"_s, u"you_host"_s }),
        family<JoinResponse>("JoinResponse", R"({"url":"wss://m","token":"t","identity":"me","role":"host"})",
            { u"url"_s, u"token"_s, u"identity"_s, u"role"_s }),
        family<Page<CallRecord>>("Page", R"({"items":[],"next":"c2"})", { u"items"_s }, { u"next"_s }),
        family<CallRecord>("CallRecord",
            R"({"id":"1","room_id":"abc","role":"host","partner_name":"Lea","partner_lang":"fr","my_lang":"de",
                "started_at":"2024-05-01T10:00:00Z","ended_at":"2024-05-01T10:05:00Z","duration_seconds":300,
                "status":"ended"})",
            { u"id"_s, u"room_id"_s, u"role"_s, u"started_at"_s, u"duration_seconds"_s, u"status"_s },
            { u"partner_name"_s, u"partner_lang"_s, u"my_lang"_s, u"ended_at"_s }),
        family<LinkedInContacts>("LinkedInContacts",
            R"({"imported_at":"2024-05-01T10:00:00Z","invite_url":"https://kirun.app/i/x","contacts":[]})",
            { u"invite_url"_s, u"contacts"_s }, { u"imported_at"_s }),
        family<LinkedInContact>("LinkedInContact",
            R"({"id":"c1","first_name":"Ada","last_name":"","company":"Acme","position":"CTO","email":"",
                "url":"","connected_on":"01 May 2024","on_kirun":{"id":"U1","name":"Ada"}})",
            { u"id"_s, u"first_name"_s, u"last_name"_s, u"company"_s, u"position"_s, u"email"_s, u"url"_s },
            { u"connected_on"_s, u"on_kirun"_s }),
        family<LinkedInAccount>("LinkedInContact.Account",
            R"({"id":"U1","name":"Ada","photo_url":"https://p","lang":"en","nick":"ada_l"})", { u"id"_s, u"name"_s },
            { u"photo_url"_s, u"lang"_s, u"nick"_s }),
        family<LinkedInImport>("LinkedInImport", R"({"added":1,"updated":2,"kept":3,"total":6})",
            { u"added"_s, u"updated"_s, u"kept"_s, u"total"_s }),
        family<LinkedInDeleted>("LinkedInDeleted", R"({"ok":true,"deleted":4})", { u"ok"_s, u"deleted"_s }),
        family<NickCheck>("NickCheck", R"({"ok":false,"reason":"taken"})", { u"ok"_s }, { u"reason"_s }),
        family<PageLink>("PageLink", R"({"url":"https://a"})", { u"url"_s }),
        family<PageWork>("PageWork",
            R"({"id":"W1","title":"App","url":"https://a","url2":"https://b","image_url":"https://i",
                "found_url":"https://f"})",
            {}, { u"id"_s, u"image_url"_s, u"found_url"_s }, { u"title"_s, u"url"_s, u"url2"_s }),
        family<MyPage>("MyPage",
            R"({"id":"P1","name":"Acme","logo_url":"https://l","nick":"acme_co","kind":"company","line":"l",
                "about":"a","place":"p","tags":["x"],"links":[{"url":"https://a"}],"works":[{"title":"t"}],
                "published":true,"indexable":false,"findable":false,"strangers":false,"url":"https://kirun.app/@acme_co",
                "source_lang":"en","translations":{"de":"pending"}})",
            {}, { u"id"_s, u"name"_s, u"logo_url"_s, u"url"_s, u"source_lang"_s },
            { u"nick"_s, u"kind"_s, u"line"_s, u"about"_s, u"place"_s, u"tags"_s, u"links"_s, u"works"_s,
                u"published"_s, u"indexable"_s, u"findable"_s, u"strangers"_s, u"translations"_s }),
        family<WorkImage>("WorkImage", R"({"image_url":"https://i"})", { u"image_url"_s }),
        family<PageLogo>("PageLogo", R"({"logo_url":"https://l"})", { u"logo_url"_s }),
        family<PageRef>("PageRef",
            R"({"id":"P1","nick":"n","name":"N","logo_url":"https://l","owner_id":"U1","mine":false})", { u"id"_s },
            { u"nick"_s, u"name"_s, u"logo_url"_s, u"owner_id"_s, u"mine"_s }),
        family<FoundPerson>("FoundPerson",
            R"({"id":"U1","nick":"acme_co","name":"Acme","photo_url":"https://l","line":"We","lang":"de",
                "page_url":"https://kirun.app/@acme_co","page_id":"P1","kind":"company",
                "person":{"name":"Max","photo_url":"https://m"}})",
            { u"id"_s, u"nick"_s, u"name"_s },
            { u"photo_url"_s, u"line"_s, u"lang"_s, u"page_url"_s, u"page_id"_s, u"kind"_s, u"person"_s }),
        family<FoundOwner>(
            "FoundPerson.Owner", R"({"name":"Max","photo_url":"https://m"})", { u"name"_s }, { u"photo_url"_s }),
        family<MessageRequest>("MessageRequest",
            R"({"id":"R1","from":{"id":"U2","name":"Lea"},"created_at":"2024-05-01T10:00:00Z","count":2,
                "last_text":"Hi","page":{"id":"P1"},"proposal":{"id":"X","starts_at":"2024-05-02T10:00:00Z","minutes":30}})",
            { u"id"_s, u"from"_s, u"created_at"_s, u"count"_s }, { u"last_text"_s, u"page"_s, u"proposal"_s }),
        family<RequestSender>("MessageRequest.Sender",
            R"({"id":"U2","name":"Lea","photo_url":"https://p","lang":"fr","nick":"lea_x"})", { u"id"_s, u"name"_s },
            { u"photo_url"_s, u"lang"_s, u"nick"_s }),
        family<RequestProposal>("MessageRequest.Proposal",
            R"({"id":"X","starts_at":"2024-05-02T10:00:00Z","minutes":30})", { u"id"_s, u"starts_at"_s, u"minutes"_s }),
        family<Person>("Person",
            R"({"id":"U1","name":"Ann","lang":"de","photo_url":"https://p","calls":3,"seconds":600,
                "first_at":"2024-01-01T00:00:00Z","last_at":"2024-05-01T10:00:00.123456Z","tz":"Europe/Berlin",
                "nick":"ann_b","request":"sent","page":{"id":"P1","mine":true}})",
            { u"name"_s, u"calls"_s, u"seconds"_s, u"first_at"_s, u"last_at"_s },
            { u"id"_s, u"lang"_s, u"photo_url"_s, u"tz"_s, u"nick"_s, u"request"_s, u"page"_s }),
        family<InboxNote>("InboxNote",
            R"({"id":"N1","kind":"text","text":"Hallo","original":"Hello","lang_from":"en","room_url":"https://r",
                "created_at":"2024-05-01T10:00:00Z","from":{"id":"U2","name":"Lea","lang":"fr"},"page":{"id":"P1"}})",
            { u"id"_s, u"kind"_s, u"created_at"_s, u"from"_s },
            { u"text"_s, u"original"_s, u"lang_from"_s, u"room_url"_s, u"page"_s }),
        family<InboxSender>(
            "InboxNote.Sender", R"({"id":"U2","name":"Lea","lang":"fr"})", { u"id"_s, u"name"_s }, { u"lang"_s }),
        family<SentNote>("SentNote",
            R"({"id":"N2","kind":"text","translated":"Hallo","created_at":"2024-05-01T10:00:00Z","request":true})",
            { u"id"_s, u"kind"_s, u"created_at"_s }, { u"translated"_s, u"request"_s }),
        family<SentVoice>("SentVoice",
            R"({"id":"N3","voice":"V1","secs":12,"original":"Hi","translated":"Hallo",
                "created_at":"2024-05-01T10:00:00Z"})",
            { u"id"_s, u"voice"_s, u"secs"_s, u"created_at"_s }, { u"original"_s, u"translated"_s }),
    };
}

// Each row is taken through the same steps: the valid object, unknown keys, a check of the fixture
// itself, three mutations of each key, and lists. Only acceptance or refusal is judged here, not
// the values read.
TEST(Decoding, EveryRecordFollowsItsRequiredOptionalAndDefaultKeys)
{
    for (const Family& f : families()) {
        // The assertions below are the same for each record, so the trace is what tells which row
        // failed.
        SCOPED_TRACE(f.name);
        const QJsonObject valid = parse(f.valid);
        const auto accepts = [&](const QJsonObject& object, const std::string& what) {
            EXPECT_NO_THROW(f.decode(bytes(object))) << what << ": " << bytes(object).constData();
        };
        // Refusal means a DecodingError. An exception of another type fails the expectation just
        // as acceptance does.
        const auto refuses = [&](const QJsonObject& object, const std::string& what) {
            EXPECT_THROW(f.decode(bytes(object)), DecodingError) << what << ": " << bytes(object).constData();
        };

        accepts(valid, "valid");
        // One unknown key holds an array of mixed types, the other is null and starts with a
        // capital. Neither may disturb the decode. The object is used again below as a list
        // element.
        QJsonObject extra = valid;
        extra.insert(u"unknown_key"_s, QJsonArray { 1, u"x"_s });
        extra.insert(u"Another"_s, QJsonValue());
        accepts(extra, "unknown keys");

        const QStringList listed = f.required + f.optional + f.defaulted;
        // Removing a key that is not there changes nothing, so a misspelt name in a list would
        // have the "missing" case decode the plain valid object. The ASSERT ends the whole test,
        // and the rows after this one are then not run.
        for (const QString& key : listed)
            ASSERT_TRUE(valid.contains(key)) << "fixture lacks " << key.toStdString();
        // The opposite direction: a fixture key in none of the lists would never be mutated, and a
        // misspelt one would pass as an unknown key.
        for (const QString& key : valid.keys())
            ASSERT_TRUE(listed.contains(key)) << "fixture key not classified: " << key.toStdString();

        // Each mutation starts from a fresh copy of the valid object and changes one key, so a
        // refusal can be traced to that key alone.
        for (const QString& key : listed) {
            const std::string k = key.toStdString();
            QJsonObject missing = valid;
            missing.remove(key);
            // Null is tested apart from missing because the key is then present and the decoder
            // meets an actual value.
            QJsonObject null = valid;
            null.insert(key, QJsonValue());
            QJsonObject mistyped = valid;
            // For example, "expires_in":3600 becomes "expires_in":"7" and "access_token":"a"
            // becomes "access_token":7.
            mistyped.insert(key, wrongType(valid.value(key)));
            if (f.required.contains(key)) {
                refuses(missing, "missing " + k);
                refuses(null, "null " + k);
            } else {
                accepts(missing, "missing " + k);
                accepts(null, "null " + k);
            }
            // Defaulted keys are held to this too: "linkedin_linked":"true" has to be refused and
            // must not fall back to the default.
            refuses(mistyped, "wrong type " + k); // also under an optional key
        }

        // Lists: one bad element fails the whole list.
        QJsonObject bad = valid;
        // Removing a required key is the simplest way to spoil an element. SignInConfig, PageWork
        // and MyPage have no required keys, so their first optional key gets [[]] instead, which
        // does not fit the string expected there. The first defaulted key is the fallback for a
        // row without optional keys.
        if (!f.required.isEmpty())
            bad.remove(f.required.first());
        else
            bad.insert(f.optional.value(0, f.defaulted.value(0)), QJsonArray { QJsonArray() });
        // The middle element carries the unknown keys, so they are tolerated inside lists as well.
        EXPECT_NO_THROW(f.decodeList(bytes(QJsonArray { valid, extra, valid })));
        // The spoiled element stands between two valid ones, so a decoder that looked only at the
        // first or last element, or that skipped bad ones, would be caught.
        EXPECT_THROW(f.decodeList(bytes(QJsonArray { valid, bad, valid })), DecodingError);
        EXPECT_THROW(f.decodeList(bytes(valid)), DecodingError) << "an object where a list belongs";
        // With no elements there is nothing to lack a required key, so an empty list is valid for
        // each record.
        EXPECT_NO_THROW(f.decodeList("[]"));
    }
}

// LinkedInImport serves as a record of four plain integers, and RoomLink as one with a date under
// an optional key.
TEST(Decoding, IntegersAndDatesAreStrict)
{
    // Each case spoils only the first number: a fraction, a value far beyond the 64-bit range, and
    // a boolean. None of them may be rounded, clamped or converted.
    const char* cases[] = {
        R"({"added":1.5,"updated":0,"kept":0,"total":0})",
        R"({"added":1e30,"updated":0,"kept":0,"total":0})",
        R"({"added":true,"updated":0,"kept":0,"total":0})",
    };
    for (const char* json : cases)
        EXPECT_THROW(apiDecoder.decode<LinkedInImport>(json), DecodingError) << json;
    // 9007199254740993 is 2^53 + 1, the first whole number a double cannot hold. Read through a
    // double it would come out as 9007199254740992, so the expectation shows that integers keep
    // all 64 bits. A negative number is accepted, and 2.0 counts as an integer because nothing is
    // lost.
    EXPECT_EQ(apiDecoder.decode<LinkedInImport>(R"({"added":9007199254740993,"updated":-1,"kept":0,"total":2.0})"),
        (LinkedInImport { 9007199254740993LL, -1, 0, 2 }));

    // A present but unreadable date fails, also under an optional key.
    for (const char* json : { R"({"room":"a","url":"u","starts_at":"yesterday"})",
             R"({"room":"a","url":"u","starts_at":"2024-05-01"})", R"({"room":"a","url":"u","starts_at":1714557600})" })
        EXPECT_THROW(apiDecoder.decode<RoomLink>(json), DecodingError) << json;
    // The loop above has already shown that this input throws, so this block looks only at the
    // message.
    try {
        apiDecoder.decode<RoomLink>(R"({"room":"a","url":"u","starts_at":"yesterday"})");
    } catch (const DecodingError& error) {
        // Only the start is compared, which leaves the decoder free to append more, such as where
        // in the JSON the date was found.
        EXPECT_TRUE(error.description().startsWith(u"Not an ISO 8601 date: yesterday"_s))
            << error.description().toStdString();
    }

    // The account id is a UUID in its 36-character form, nothing looser.
    QJsonObject user = parse(userJson);
    // In order: braces, no hyphens, a digit that is not hexadecimal, an empty string and a
    // trailing blank. The string constructor of QUuid takes the braced form, so the decoder has to
    // be stricter than that class.
    for (const char* id : { "{6f1c2a3b-0000-4000-8000-00000000000a}", "6f1c2a3b00004000800000000000000a",
             "6f1c2a3b-0000-4000-8000-00000000000g", "", "6f1c2a3b-0000-4000-8000-00000000000a " }) {
        // Inserting under an existing key replaces its value, so one object serves all the cases
        // and only the id differs between them.
        user.insert(u"id"_s, QString::fromLatin1(id));
        EXPECT_THROW(apiDecoder.decode<User>(bytes(user)), DecodingError) << id;
    }
}

// The counterpart of the key test: it looks at the values that come out when keys are missing,
// null or unusual.
TEST(Decoding, DefaultsAndNotableFields)
{
    // The account's two flags take defaults; the rest is read as sent.
    User user = apiDecoder.decode<User>(R"({"id":"6f1c2a3b-0000-4000-8000-00000000000a","name":"Ann","ui_lang":"en",
        "onboarded":false,"linkedin_linked":null})");
    EXPECT_EQ(user.id, QUuid(u"6f1c2a3b-0000-4000-8000-00000000000a"_s));
    // This flag was sent as null and the next one was left out. Both take their defaults, and the
    // defaults differ: false here, true for the transcripts.
    EXPECT_FALSE(user.linkedinLinked);
    EXPECT_TRUE(user.keepTranscripts);
    // The email is optional, so this asks whether a value is there and not whether the text is
    // empty.
    EXPECT_FALSE(user.email);
    user = apiDecoder.decode<User>(userJson);
    EXPECT_TRUE(user.linkedinLinked);
    EXPECT_FALSE(user.keepTranscripts);
    EXPECT_EQ(user.jobTitle, u"CTO"_s);
    // A key without an inner underscore is matched as it is.
    EXPECT_EQ(apiDecoder.decode<SignInConfig>(R"({"linkedinClientId":"L"})").linkedinClientId, u"L"_s);

    // An empty object is a page with the decode defaults, unlike a page the client makes.
    const MyPage decoded = apiDecoder.decode<MyPage>("{}");
    // A page made by the client starts out published. Once that one flag is turned off it must
    // equal the decoded page, so the other compared fields have the same defaults on both routes.
    // A new field whose decode default differs from its initial value would break this comparison
    // if equality covers it.
    MyPage expected;
    expected.published = false;
    EXPECT_EQ(decoded, expected);
    EXPECT_FALSE(decoded.published);
    EXPECT_TRUE(MyPage().published);
    EXPECT_EQ(decoded.kind, u"person"_s);
    // Null takes the decode default, false, and not the true of a newly made page. The next line
    // shows the other direction: a null indexable reads as true.
    EXPECT_FALSE(apiDecoder.decode<MyPage>(R"({"published":null})").published);
    EXPECT_TRUE(apiDecoder.decode<MyPage>(R"({"indexable":null})").indexable);
    // The underscore in zh_hant is the point: if map keys were converted like record keys, the
    // entry could not be found under the name it was sent with.
    const MyPage translated = apiDecoder.decode<MyPage>(R"({"translations":{"zh_hant":"failed","pt-BR":"pending"}})");
    EXPECT_EQ(translated.translations.value(u"zh_hant"_s), u"failed"_s) << "map keys are data";
    // PageLink requires its url, so the failure of one nested element fails the page, although
    // links itself may be missing.
    EXPECT_THROW(apiDecoder.decode<MyPage>(R"({"links":[{}]})"), DecodingError);
    // The values of the map must be strings, and one number among them fails the whole page.
    EXPECT_THROW(apiDecoder.decode<MyPage>(R"({"translations":{"de":1}})"), DecodingError);

    // Works: an empty work reads with defaults and a fresh local identity each time.
    const auto works = apiDecoder.decode<QList<PageWork>>(R"([{},{}])");
    // The two works are equal although their local identities differ, as the next line shows, so
    // equality has to leave the identity out.
    EXPECT_EQ(works[0], works[1]);
    EXPECT_NE(works[0].localID, works[1].localID);
    // A UUID without braces has 32 hex digits and 4 hyphens.
    EXPECT_EQ(works[0].localID.size(), 36);
    // Missing title and addresses read as empty strings, while the id and the image address stay
    // absent.
    EXPECT_EQ(works[0], PageWork(std::nullopt, u""_s, u""_s, u""_s, std::nullopt));
    // The local identity belongs to this process only and must not be written into the JSON.
    EXPECT_FALSE(apiEncoder.encodeValue(works[0]).toObject().contains(u"local_id"_s));

    // A room's absent flags stay absent; a blank date without zone is UTC.
    const RoomInfo room = apiDecoder.decode<RoomInfo>(R"({"status":"scheduled","starts_at":"2025-03-01 09:30:00"})");
    // The flags are optional booleans, so EXPECT_FALSE passes only when no value is present. A
    // decoded false would count as a value and fail here.
    EXPECT_FALSE(room.needsPassword);
    EXPECT_FALSE(room.cancelled);
    // The expected time is built in UTC. A decoder that took the text as local time would pass
    // only on a machine whose zone matches UTC on that day.
    EXPECT_EQ(room.startsAt, QDateTime(QDate(2025, 3, 1), QTime(9, 30), Qt::UTC));

    // The owner of a company page travels under "person"; "owner" is not read.
    FoundPerson found
        = apiDecoder.decode<FoundPerson>(R"({"id":"U1","nick":"n","name":"N","owner":{"name":"Not read"}})");
    // The record's member is called owner, yet the JSON key of that name is skipped like an
    // unknown key.
    EXPECT_FALSE(found.owner);
    found = apiDecoder.decode<FoundPerson>(
        R"({"id":"U1","nick":"n","name":"N","person":{"name":"Max","photo_url":null}})");
    EXPECT_EQ(found.owner, (FoundOwner { u"Max"_s, std::nullopt }));
    // Writing uses the same key as reading, so a found person survives a round trip with its
    // owner.
    EXPECT_EQ(apiEncoder.encodeValue(found).toObject().value(u"person"_s).toObject().value(u"name"_s), u"Max"_s);

    // A page reference's "mine": false is false, not absent; persons and notes carry pages.
    EXPECT_EQ(apiDecoder.decode<PageRef>(R"({"id":"P","mine":false})").mine, false);
    // A partner without an account: no id, no calls, and null for the optional keys.
    const auto people = apiDecoder.decode<QList<Person>>(R"([{"name":"Gus","calls":0,"seconds":0,
        "first_at":"2024-01-01T00:00:00Z","last_at":"2024-01-01T00:00:00Z","tz":null,"page":null}])");
    EXPECT_FALSE(people[0].hasAccount());
    // Without an id the chat key is made from the name, lower-cased behind a prefix: Gus gives
    // guest:gus.
    EXPECT_EQ(people[0].chatKey(), u"guest:gus"_s);
    EXPECT_TRUE(apiDecoder.decode<QList<MessageRequest>>("[]").isEmpty());

    // A call history page with a null cursor is the last page.
    EXPECT_FALSE(apiDecoder.decode<Page<CallRecord>>(R"({"items":[],"next":null})").next);
}

// Two kinds of answer without a record behind them: Done asks only for well-formed JSON,
// Acknowledgement for a certain shape.
TEST(Decoding, AcknowledgementsAndDone)
{
    // Any JSON answer is a Done, an empty or broken body is not.
    for (const char* json : { "{}", R"({"ok":true,"n":[1]})", "null", "3", "\"x\"", "[]" })
        EXPECT_NO_THROW(apiDecoder.decode<Done>(json)) << json;
    // The bare word ok is not JSON, since a string would need quotes, so it is refused like the
    // empty and the cut-off body.
    for (const char* json : { "", "{", "ok" })
        EXPECT_THROW(apiDecoder.decode<Done>(json), DecodingError) << json;
    EXPECT_EQ(apiEncoder.encode(Done {}), "{}");

    // Acknowledgements are strict: an object of booleans and nothing else.
    EXPECT_EQ(apiDecoder.decode<Endpoints::Acknowledgement>(R"({"ok":true,"blocked":false})").size(), 2);
    // A number is not taken for a boolean and a null is not dropped. The empty array, which passes
    // as a Done above, is refused here.
    for (const char* json : { R"({"ok":true,"n":1})", "[]", "true", R"({"ok":null})" })
        EXPECT_THROW(apiDecoder.decode<Endpoints::Acknowledgement>(json), DecodingError) << json;
}

// The writing side: keys go out in the spelling of the wire, and an absent optional produces no
// key at all.
TEST(Encoding, RecordsWriteTheirOwnKeysAndLeaveAbsentOptionalsOut)
{
    const User user = apiDecoder.decode<User>(userJson);
    // Decoding the encoded text must give an equal record, so a compared field that was written
    // wrongly or left out would show.
    EXPECT_EQ(apiDecoder.decode<User>(apiEncoder.encode(user)), user);
    EXPECT_EQ(apiEncoder.encodeValue(user).toObject().value(u"id"_s), u"6f1c2a3b-0000-4000-8000-00000000000a"_s);

    const QJsonObject info = apiEncoder.encodeValue(RoomInfo { .status = u"open"_s }).toObject();
    // The whole object is compared, so an absent member written as null would fail as well.
    EXPECT_EQ(info, (QJsonObject { { u"status"_s, u"open"_s } }));

    PageRef ref { u"P"_s, std::nullopt, u"N"_s, std::nullopt, u"U"_s, false };
    // Of the optionals, nick and logo address have no value and vanish, while mine is false and is
    // written. Dropping false would make it look absent to the reader.
    EXPECT_EQ(apiEncoder.encodeValue(ref).toObject(),
        (QJsonObject { { u"id"_s, u"P"_s }, { u"name"_s, u"N"_s }, { u"owner_id"_s, u"U"_s }, { u"mine"_s, false } }));
}

} // namespace

namespace {

// The local stand-in's seeded answers must read as the records the app asks for.
TEST(Decoding, SeededStandInAnswersReadAsTheirRecords)
{
    // seed.json and each feature's seeds/*.json, as kirun-standin serves them.
    // (The planner's answers change with the run: tests/scheduling reads them
    // through the app's models.)
    const QDir standin(QStringLiteral(KIRUN_TEST_SOURCE_DIR "/tests/standin"));
    // The directory comes from a macro that the build must define as a string literal, since it is
    // joined to the rest of the path at compile time.
    QStringList seedFiles { standin.filePath(u"seed.json"_s) };
    // entryList returns bare file names, so the path is put in front of each. Seeds added to the
    // directory are picked up without a change here.
    for (const QString& name : QDir(standin.filePath(u"seeds"_s)).entryList({ u"*.json"_s }, QDir::Files))
        seedFiles << standin.filePath(u"seeds/"_s + name);
    QJsonArray routes;
    for (const QString& seedFile : std::as_const(seedFiles)) {
        QFile file(seedFile);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << seedFile.toStdString();
        const QJsonDocument seed = QJsonDocument::fromJson(file.readAll());
        ASSERT_TRUE(seed.isObject()) << seedFile.toStdString();
        // A seed file without a routes key yields an empty array and adds nothing.
        for (const QJsonValue& route : seed.object().value(u"routes"_s).toArray())
            routes.append(route);
    }
    const std::map<std::pair<QString, QString>, Decode> readers {
        { { u"GET"_s, u"/auth/providers"_s }, decoder<SignInConfig>() },
        { { u"GET"_s, u"/people"_s }, decoder<QList<Person>>() },
        { { u"GET"_s, u"/notes/inbox"_s }, decoder<QList<InboxNote>>() },
        { { u"GET"_s, u"/requests"_s }, decoder<QList<MessageRequest>>() },
        { { u"GET"_s, u"/people/archive"_s }, decoder<ArchivedChats>() },
        { { u"GET"_s, u"/calls"_s }, decoder<Page<CallRecord>>() },
        { { u"GET"_s, u"/me/page"_s }, decoder<MyPage>() },
        { { u"GET"_s, u"/me/pages"_s }, decoder<QList<MyPage>>() },
        { { u"GET"_s, u"/nick/check"_s }, decoder<NickCheck>() },
        { { u"GET"_s, u"/linkedin/contacts"_s }, decoder<LinkedInContacts>() },
        { { u"POST"_s, u"/linkedin/contacts"_s }, decoder<LinkedInImport>() },
        { { u"DELETE"_s, u"/linkedin/contacts"_s }, decoder<LinkedInDeleted>() },
        { { u"POST"_s, u"/rooms"_s }, decoder<RoomLink>() },
        { { u"GET"_s, u"/rooms/*"_s }, decoder<RoomInfo>() },
        { { u"POST"_s, u"/rooms/standin-room/join"_s }, decoder<JoinResponse>() },
        { { u"GET"_s, u"/notes/link/UEDPVXV7HV"_s }, decoder<LinkInfo>() },
        { { u"POST"_s, u"/rooms/meetnaw234/join"_s }, decoder<JoinResponse>() },
        { { u"POST"_s, u"/rooms/hstmeet234/join"_s }, decoder<JoinResponse>() },
        { { u"GET"_s, u"/rooms/guestnaw23"_s }, decoder<RoomInfo>() },
        { { u"GET"_s, u"/rooms/guestpwd23"_s }, decoder<RoomInfo>() },
        { { u"POST"_s, u"/rooms/guestnaw23/join"_s }, decoder<JoinResponse>() },
    };
    // A set, because the seeds may hold the same method and path more than once and such a route
    // must count once.
    std::set<std::pair<QString, QString>> checked;
    for (const QJsonValue& value : routes) {
        const QJsonObject route = value.toObject();
        const auto reader = readers.find({ route.value(u"method"_s).toString(), route.value(u"path"_s).toString() });
        // A route without a reader is skipped silently. A new seed is decoded here only after an
        // entry for it has been added to the map.
        if (reader == readers.end())
            continue;
        SCOPED_TRACE(route.value(u"path"_s).toString().toStdString());
        const QJsonValue body = route.value(u"body"_s);
        // A body that is missing or is a plain value reaches the reader as {}, because bytes()
        // writes such values that way.
        EXPECT_NO_THROW(reader->second(bytes(body)));
        // This runs even when the decode above has failed, so the set records which routes were
        // found, not which were readable. The failed decode is reported on its own.
        checked.insert(reader->first);
    }
    // Entries come only from the map's own keys, so equal sizes mean equal sets. A route renamed
    // or removed in the seeds fails here.
    EXPECT_EQ(checked.size(), readers.size()); // every reader found its seeded answer
}

} // namespace
