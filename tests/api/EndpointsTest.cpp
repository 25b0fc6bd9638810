// Every request builder: method, path, token, query, content type, time limit
// and body, in one table. Bodies are compared as parsed JSON objects, so a
// member that is absent, null or empty tells apart.
#include "KirunKit/api/Endpoints.h"

#include "KirunKit/client/APIError.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QTimeZone>

#include <gtest/gtest.h>

#include <type_traits>

using namespace Qt::StringLiterals;
using namespace kirun;
namespace E = kirun::Endpoints;

namespace {

// What the builders promise about answers, checked by the compiler.
static_assert(std::is_same_v<decltype(E::signIn({}))::Answer, SignInResponse>);
// Each line here calls the builder only inside decltype, so nothing runs: the empty arguments just
// pick the overload, and the compiler reads the Answer type from the result. A builder whose
// answer type changes stops the build at its own line, before a test can start.
static_assert(std::is_same_v<decltype(E::providers())::Answer, SignInConfig>);
static_assert(std::is_same_v<decltype(E::me())::Answer, User>);
static_assert(std::is_same_v<decltype(E::updateProfile({}))::Answer, User>);
static_assert(std::is_same_v<decltype(E::identities())::Answer, Identities>);
static_assert(std::is_same_v<decltype(E::linkLinkedIn({}, {}))::Answer, LinkedInLinkResponse>);
static_assert(std::is_same_v<decltype(E::room({}))::Answer, RoomInfo>);
static_assert(std::is_same_v<decltype(E::createRoom())::Answer, RoomLink>);
static_assert(std::is_same_v<decltype(E::joinRoom({}, {}))::Answer, JoinResponse>);
static_assert(std::is_same_v<decltype(E::joinRoomAsGuest({}, {}, {}))::Answer, JoinResponse>);
static_assert(std::is_same_v<decltype(E::endRoom({}))::Answer, Empty>);
static_assert(std::is_same_v<decltype(E::calls(20))::Answer, Page<CallRecord>>);
static_assert(std::is_same_v<decltype(E::linkedInContacts())::Answer, LinkedInContacts>);
static_assert(std::is_same_v<decltype(E::importLinkedInContacts({}))::Answer, LinkedInImport>);
static_assert(std::is_same_v<decltype(E::deleteLinkedInContacts())::Answer, LinkedInDeleted>);
static_assert(std::is_same_v<decltype(E::myPage())::Answer, MyPage>);
static_assert(std::is_same_v<decltype(E::saveMyPage({}))::Answer, MyPage>);
static_assert(std::is_same_v<decltype(E::checkNick({}))::Answer, NickCheck>);
static_assert(std::is_same_v<decltype(E::myPages())::Answer, QList<MyPage>>);
static_assert(std::is_same_v<decltype(E::createPage({}))::Answer, MyPage>);
static_assert(std::is_same_v<decltype(E::pageByID({}))::Answer, MyPage>);
static_assert(std::is_same_v<decltype(E::savePage({}, {}))::Answer, MyPage>);
static_assert(std::is_same_v<decltype(E::uploadPageLogo({}, {}))::Answer, PageLogo>);
static_assert(std::is_same_v<decltype(E::deletePage({}))::Answer, Empty>);
static_assert(std::is_same_v<decltype(E::deletePageLogo({}))::Answer, Empty>);
static_assert(std::is_same_v<decltype(E::uploadWorkImage({}, {}))::Answer, WorkImage>);
static_assert(std::is_same_v<decltype(E::deleteWorkImage({}))::Answer, Empty>);
static_assert(std::is_same_v<decltype(E::people())::Answer, QList<Person>>);
static_assert(std::is_same_v<decltype(E::inbox())::Answer, QList<InboxNote>>);
static_assert(std::is_same_v<decltype(E::sendNote({}, {}))::Answer, SentNote>);
static_assert(std::is_same_v<decltype(E::sendRoomNote({}, {}))::Answer, SentNote>);
static_assert(std::is_same_v<decltype(E::sendVoiceNote({}, {}))::Answer, SentVoice>);
static_assert(std::is_same_v<decltype(E::voiceAudio({}))::Answer, RawBytes>);
static_assert(std::is_same_v<decltype(E::blockPerson({}))::Answer, E::Acknowledgement>);
static_assert(std::is_same_v<decltype(E::reportPerson({}, {}))::Answer, E::Acknowledgement>);
static_assert(std::is_same_v<decltype(E::setBadge(0))::Answer, E::Acknowledgement>);
static_assert(std::is_same_v<decltype(E::registerPush({}, {}, {}))::Answer, E::Acknowledgement>);
static_assert(std::is_same_v<decltype(E::findPerson({}))::Answer, FoundPerson>);
static_assert(std::is_same_v<decltype(E::requests())::Answer, QList<MessageRequest>>);

// One request with its answer type erased, for the table.
struct Built
{
    // These fields copy those of APIRequest under the same names; only the template parameter is
    // lost. That lets requests with different answer types sit in one vector or array.
    QByteArray method;
    QString path;
    bool authorized = false;
    QList<QueryItem> query;
    QString contentType;
    double timeout = 0;
    // Having no body and having an empty one are different states here, and the table checks them
    // apart: ending a room must send no body at all, while creating a room with no options must
    // send {}.
    std::optional<QByteArray> body;

    // The constructor is deliberately not explicit. Table rows and the case arrays further down
    // pass an APIRequest<T> straight into a braced list, and that works only while this conversion
    // stays implicit.
    template<typename T>
    Built(const APIRequest<T>& r)
        : method(r.method)
        , path(r.path)
        , authorized(r.authorized)
        , query(r.query)
        , contentType(r.contentType)
        , timeout(r.timeout)
        , body(r.body)
    { }
};

// The body a row expects.
struct Body
{
    // The kind decides how the test compares: none demands that the body be absent, json compares
    // parsed objects, raw compares byte for byte. The default is none, so a Body made from empty
    // braces expects no body.
    enum { none, json, raw } kind = none;
    QByteArray bytes;
};
Body noBody()
{
    return {};
}
Body json(const char* text)
{
    // The text is read up to its first NUL, which is enough for JSON literals. Bytes that may
    // contain a NUL have to go through raw() instead.
    return { Body::json, text };
}
// Takes a QByteArray instead of a C string because the length has to travel with the data: the
// audio and archive samples both contain zero bytes.
Body raw(QByteArray bytes)
{
    return { Body::raw, std::move(bytes) };
}

// An aggregate filled by position, so the field order is the column order of the table. The two
// fields with defaults come last, which lets most rows leave them out; a new field without a
// default belongs before them.
struct Row
{
    const char* name;
    Built request;
    QByteArray method;
    QString path;
    bool authorized;
    QList<QueryItem> query;
    Body body;
    // This default is also expected of requests that have no body, such as the GET of /me. Only
    // the rows sending raw bytes name another type.
    QString contentType = u"application/json"_s;
    // Rows with a different limit must spell out the content type too, since the values go by
    // position. The LinkedIn list does so: it repeats application/json just to reach its 60.
    double timeout = 20;
};

// Parses a body for comparison. Bad JSON, or a top level that is not an object, comes back as an
// empty object, which would equal an expected {}. The two expectations inside are therefore what
// makes a broken body fail in those rows.
QJsonObject object(const QByteArray& bytes)
{
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(bytes, &error);
    // The raw text is added to the message because the parsed object is empty when parsing fails
    // and would show nothing useful.
    EXPECT_EQ(error.error, QJsonParseError::NoError) << bytes.constData();
    EXPECT_TRUE(document.isObject()) << bytes.constData();
    return document.object();
}

// A page with more filled in than a save may send. The expected JSON in the create and save rows
// has no id, logoUrl, url, sourceLang or translations, so a builder that starts to send one of
// them fails there.
MyPage companyPage()
{
    MyPage page;
    // Differs on purpose from the P2 that the save row passes as its argument. The expected path
    // is /me/pages/P2, which proves that the argument wins over the id stored in the page.
    page.id = u"P3"_s;
    // This exact spelling makes the builder send a name. The page's name is left unset here, so
    // the expected JSON ends with "name":"" and shows that an empty name is still sent.
    page.kind = u"company"_s;
    page.nick = u"acme_co"_s;
    page.logoUrl = u"https://p/logo.png"_s;
    page.url = u"https://kirun.app/@acme_co"_s;
    page.sourceLang = u"en"_s;
    page.translations = { { u"de"_s, u"pending"_s } };
    page.tags = { u"rust"_s, u"qt"_s };
    page.links = { { u"https://acme.test"_s } };
    // The last argument is a picture address. Like foundUrl below, it is missing from the expected
    // JSON: a work is sent with its id, title, url and url2 only.
    PageWork saved(u"W1"_s, u"App"_s, u"https://apps.test/1"_s, u""_s, u"https://p/w1.jpg"_s);
    saved.foundUrl = u"https://found/w1.jpg"_s;
    // The second work has no id yet, so its JSON object must lack the id member altogether, while
    // its empty title, url and url2 still go out as empty strings.
    page.works = { saved, PageWork(std::nullopt, u""_s, u""_s, u""_s, std::nullopt) };
    // The opposite of the value a client-made page starts with, so the expected false can only
    // come from this page and not from a default.
    page.published = false;
    return page;
}

// The 987 milliseconds are there to tell cutting from rounding. The rows expect 09:30:00Z;
// rounding to the nearest second would give 09:30:01Z.
const QDateTime nineThirty = QDateTime(QDate(2025, 3, 1), QTime(9, 30, 0, 987), Qt::UTC);

// Builds every request anew on each call. As a function, and not a global, it runs the builders
// inside the test, so an exception from one of them is reported as a failure of that test and not
// thrown before main.
std::vector<Row> rows()
{
    using namespace kirun::SignIn;
    // The length is given because the first byte is zero: without it the array would end up empty.
    // Seven bytes are written out and the eighth is the NUL that ends the literal.
    const QByteArray audio("\x00\x01\xff m4a", 8);
    // Holds a zero byte, a line break and a byte above 127, so a body that was cut at a NUL, had
    // its line ends changed or passed through a text encoding would no longer match.
    const QByteArray archive("PK\x03\x04\x00\r\n\xfe", 8);
    MyPage personal; // a page the client made: published
    // Set so that its absence can be checked: the personal page's expected JSON has no name
    // member, although the page has one.
    personal.name = u"ignored for a person"_s;
    MyPage oddKind = personal;
    // Differs from company only in its capital letter. The expected JSON passes the kind on
    // unchanged but has no name, so the comparison in the builder must respect case.
    oddKind.kind = u"Company"_s;
    // The password of two spaces must arrive as it is: only a missing password is left out of a
    // join, and nothing is trimmed.
    const GuestProfile guest { u"Lea"_s, u"fr"_s, u"f"_s, u"coral"_s, u"  "_s, false };
    // The three missing values are gender, voice and password. Each must drop its member from the
    // JSON instead of sending null; keep is a plain flag and is sent either way.
    const GuestProfile bareGuest { u"Max"_s, u"de"_s, std::nullopt, std::nullopt, std::nullopt, true };

    // An optional value that is present but empty is normally still sent, as with full_name,
    // job_title, before and page_id. Creating a room is the exception: an empty password is
    // dropped there, and minutes count only together with a start, so { password "", minutes 30 }
    // becomes {}. Joining a room does send an empty password. In deleteWorkImage an empty page id
    // still chooses the company path and leaves a double slash in it. The row names say which of
    // these cases a row guards.
    return {
        // Sign-in and account.
        { "apple sign-in, nothing optional", E::signIn({ Apple { u"IT"_s } }), "POST", u"/auth/apple"_s, false, {},
            json(R"({"identity_token":"IT"})") },
        { "apple sign-in, empty full name and an invitation",
            E::signIn({ Apple { u"IT"_s, u""_s, u"AC"_s } }, u"room42"_s), "POST", u"/auth/apple"_s, false, {},
            json(R"({"identity_token":"IT","full_name":"","authorization_code":"AC","invited_via":"room42"})") },
        { "google sign-in", E::signIn({ Google { u"ID"_s } }, u"r"_s), "POST", u"/auth/google"_s, false, {},
            json(R"({"id_token":"ID","invited_via":"r"})") },
        { "linkedin sign-in without verifier", E::signIn({ LinkedIn { u"C"_s, u"kirun://li"_s } }), "POST",
            u"/auth/linkedin"_s, false, {}, json(R"({"code":"C","redirect_uri":"kirun://li"})") },
        { "linkedin sign-in with verifier", E::signIn({ LinkedIn { u"C"_s, u"kirun://li"_s, u"V"_s } }, u"r"_s), "POST",
            u"/auth/linkedin"_s, false, {},
            json(R"({"code":"C","redirect_uri":"kirun://li","code_verifier":"V","invited_via":"r"})") },
        { "tester sign-in never carries the invitation", E::signIn({ Dev { u"1234"_s, u"Tess"_s } }, u"room42"_s),
            "POST", u"/dev/login"_s, false, {}, json(R"({"code":"1234","name":"Tess"})") },
        { "providers", E::providers(), "GET", u"/auth/providers"_s, false, {}, noBody() },
        { "me", E::me(), "GET", u"/me"_s, true, {}, noBody() },
        { "profile patch with only the time zone", E::updateProfile({ .timeZone = u"Europe/Berlin"_s }), "PATCH",
            u"/me"_s, true, {}, json(R"({"time_zone":"Europe/Berlin"})") },
        { "empty profile patch", E::updateProfile({}), "PATCH", u"/me"_s, true, {}, json("{}") },
        { "profile patch with a flag",
            E::updateProfile({ .speakingLang = u"pt-br"_s, .jobTitle = u""_s, .keepTranscripts = false }), "PATCH",
            u"/me"_s, true, {}, json(R"({"speaking_lang":"pt-br","job_title":"","keep_transcripts":false})") },
        { "identities", E::identities(), "GET", u"/me/identities"_s, true, {}, noBody() },
        { "link linkedin", E::linkLinkedIn(u"C"_s, u"https://r"_s), "POST", u"/me/linkedin"_s, true, {},
            json(R"({"code":"C","redirect_uri":"https://r"})") },
        { "link linkedin with verifier", E::linkLinkedIn(u"C"_s, u"https://r"_s, u"V"_s), "POST", u"/me/linkedin"_s,
            true, {}, json(R"({"code":"C","redirect_uri":"https://r","code_verifier":"V"})") },
        { "plain get", E::get<Empty>(u"/x/y"_s, false), "GET", u"/x/y"_s, false, {}, noBody() },
        { "authorized get", E::authorizedGet<Empty>(u"/x/y"_s), "GET", u"/x/y"_s, true, {}, noBody() },

        // Rooms.
        { "room", E::room(u"abc-123"_s), "GET", u"/rooms/abc-123"_s, false, {}, noBody() },
        { "room to talk now", E::createRoom(), "POST", u"/rooms"_s, true, {}, json("{}") },
        { "empty password dropped, minutes without a start dropped",
            E::createRoom({ .password = u""_s, .minutes = 30 }), "POST", u"/rooms"_s, true, {}, json("{}") },
        { "password of spaces sent", E::createRoom({ .password = u"  "_s }), "POST", u"/rooms"_s, true, {},
            json(R"({"password":"  "})") },
        { "planned room without minutes", E::createRoom({ .startsAt = nineThirty }), "POST", u"/rooms"_s, true, {},
            json(R"({"starts_at":"2025-03-01T09:30:00Z"})") },
        { "planned room with everything",
            E::createRoom({ u"pw"_s, nineThirty.toTimeZone(QTimeZone("Asia/Tokyo")), u"U2"_s, u"Lea"_s, 45 }), "POST",
            u"/rooms"_s, true, {},
            json(R"({"password":"pw","starts_at":"2025-03-01T09:30:00Z","invitee_id":"U2","invitee_name":"Lea",
                     "minutes":45})") },
        { "member join", E::joinRoom(u"abc"_s, u"a1"_s), "POST", u"/rooms/abc/join"_s, true, {},
            json(R"({"cid":"a1"})") },
        { "member join with an empty password", E::joinRoom(u"abc"_s, u"a1"_s, u""_s), "POST", u"/rooms/abc/join"_s,
            true, {}, json(R"({"cid":"a1","password":""})") },
        { "guest join", E::joinRoomAsGuest(u"abc"_s, u"a1"_s, guest), "POST", u"/rooms/abc/join"_s, false, {},
            json(
                R"({"cid":"a1","name":"Lea","lang":"fr","gender":"f","voice":"coral","password":"  ","keep":false})") },
        { "guest join without gender, voice or password", E::joinRoomAsGuest(u"abc"_s, u"a1"_s, bareGuest), "POST",
            u"/rooms/abc/join"_s, false, {}, json(R"({"cid":"a1","name":"Max","lang":"de","keep":true})") },
        { "end a room for everyone", E::endRoom(u"abc"_s), "POST", u"/rooms/abc/end"_s, true, {}, noBody() },

        // Call history.
        { "first page", E::calls(20), "GET", u"/calls"_s, true, { { u"limit"_s, u"20"_s } }, noBody() },
        { "next page", E::calls(20, u"abc"_s), "GET", u"/calls"_s, true,
            { { u"limit"_s, u"20"_s }, { u"before"_s, u"abc"_s } }, noBody() },
        { "empty cursor still sent", E::calls(5, u""_s), "GET", u"/calls"_s, true,
            { { u"limit"_s, u"5"_s }, { u"before"_s, u""_s } }, noBody() },

        // LinkedIn.
        { "linkedin list", E::linkedInContacts(), "GET", u"/linkedin/contacts"_s, true, {}, noBody(),
            u"application/json"_s, 60 },
        { "linkedin import", E::importLinkedInContacts(archive), "POST", u"/linkedin/contacts"_s, true, {},
            raw(archive), u"application/octet-stream"_s, 120 },
        { "linkedin delete", E::deleteLinkedInContacts(), "DELETE", u"/linkedin/contacts"_s, true, {}, noBody() },

        // Pages.
        { "my page", E::myPage(), "GET", u"/me/page"_s, true, {}, noBody() },
        { "save a client-made personal page", E::saveMyPage(personal), "PUT", u"/me/page"_s, true, {},
            json(R"({"nick":"","kind":"person","line":"","about":"","place":"","tags":[],"links":[],"works":[],
                     "published":true,"indexable":true,"findable":true,"strangers":true})") },
        { "a kind other than exactly company sends no name", E::saveMyPage(oddKind), "PUT", u"/me/page"_s, true, {},
            json(R"({"nick":"","kind":"Company","line":"","about":"","place":"","tags":[],"links":[],"works":[],
                     "published":true,"indexable":true,"findable":true,"strangers":true})") },
        { "check nick", E::checkNick(u"anna"_s), "GET", u"/nick/check"_s, true, { { u"nick"_s, u"anna"_s } },
            noBody() },
        { "check nick for a page", E::checkNick(u"anna"_s, u"P1"_s), "GET", u"/nick/check"_s, true,
            { { u"nick"_s, u"anna"_s }, { u"page_id"_s, u"P1"_s } }, noBody() },
        { "check nick with an empty page id", E::checkNick(u"a+b c"_s, u""_s), "GET", u"/nick/check"_s, true,
            { { u"nick"_s, u"a+b c"_s }, { u"page_id"_s, u""_s } }, noBody() },
        { "my pages", E::myPages(), "GET", u"/me/pages"_s, true, {}, noBody() },
        { "create a company page", E::createPage(companyPage()), "POST", u"/me/pages"_s, true, {},
            json(R"({"nick":"acme_co","kind":"company","line":"","about":"","place":"","tags":["rust","qt"],
                     "links":[{"url":"https://acme.test"}],
                     "works":[{"id":"W1","title":"App","url":"https://apps.test/1","url2":""},
                              {"title":"","url":"","url2":""}],
                     "published":false,"indexable":true,"findable":true,"strangers":true,"name":""})") },
        { "page by id", E::pageByID(u"P1"_s), "GET", u"/me/pages/P1"_s, true, {}, noBody() },
        { "save page takes the id argument", E::savePage(u"P2"_s, companyPage()), "PUT", u"/me/pages/P2"_s, true, {},
            json(R"({"nick":"acme_co","kind":"company","line":"","about":"","place":"","tags":["rust","qt"],
                     "links":[{"url":"https://acme.test"}],
                     "works":[{"id":"W1","title":"App","url":"https://apps.test/1","url2":""},
                              {"title":"","url":"","url2":""}],
                     "published":false,"indexable":true,"findable":true,"strangers":true,"name":""})") },
        { "delete a page", E::deletePage(u"P1"_s), "DELETE", u"/me/pages/P1"_s, true, {}, noBody() },
        { "delete a logo", E::deletePageLogo(u"P1"_s), "DELETE", u"/me/pages/P1/logo"_s, true, {}, noBody() },
        { "delete a personal work picture", E::deleteWorkImage(u"W1"_s), "DELETE", u"/me/page/works/W1/image"_s, true,
            {}, noBody() },
        { "delete a company work picture", E::deleteWorkImage(u"W1"_s, u"P1"_s), "DELETE",
            u"/me/pages/P1/works/W1/image"_s, true, {}, noBody() },
        { "an empty page id selects the company form", E::deleteWorkImage(u"W1"_s, u""_s), "DELETE",
            u"/me/pages//works/W1/image"_s, true, {}, noBody() },

        // People, notes and devices.
        { "people", E::people(), "GET", u"/people"_s, true, {}, noBody() },
        { "inbox", E::inbox(), "GET", u"/notes/inbox"_s, true, {}, noBody() },
        { "note", E::sendNote(u"U1"_s, u"Hi \"you\"\\\n\u4f60\u597d"_s), "POST", u"/notes"_s, true, {},
            json(R"({"to":"U1","text":"Hi \"you\"\\\n\u4f60\u597d"})") },
        { "note through a page", E::sendNote(u"U1"_s, u"Hi"_s, u"P1"_s), "POST", u"/notes"_s, true, {},
            json(R"({"to":"U1","text":"Hi","page_id":"P1"})") },
        { "note with an empty page id", E::sendNote(u"U1"_s, u"Hi"_s, u""_s), "POST", u"/notes"_s, true, {},
            json(R"({"to":"U1","text":"Hi","page_id":""})") },
        { "room note", E::sendRoomNote(u"U1"_s, u"abc"_s), "POST", u"/notes"_s, true, {},
            json(R"({"to":"U1","room_id":"abc"})") },
        { "voice note", E::sendVoiceNote(u"A"_s, audio, u"P"_s), "POST", u"/notes/voice"_s, true,
            { { u"to"_s, u"A"_s }, { u"page_id"_s, u"P"_s } }, raw(audio), u"audio/mp4"_s, 90 },
        { "voice note without a page", E::sendVoiceNote(u"A"_s, audio), "POST", u"/notes/voice"_s, true,
            { { u"to"_s, u"A"_s } }, raw(audio), u"audio/mp4"_s, 90 },
        { "voice download", E::voiceAudio(u"V-9"_s), "GET", u"/notes/voice/V-9"_s, true, {}, noBody() },
        { "block", E::blockPerson(u"U1"_s), "POST", u"/people/U1/block"_s, true, {}, noBody() },
        { "report without note text", E::reportPerson(u"U1"_s, u"spam"_s), "POST", u"/people/U1/report"_s, true, {},
            json(R"({"reason":"spam"})") },
        { "report with note text", E::reportPerson(u"U1"_s, u"abuse"_s, u"bad"_s), "POST", u"/people/U1/report"_s, true,
            {}, json(R"({"reason":"abuse","note_text":"bad"})") },
        { "badge zero is a number", E::setBadge(0), "POST", u"/devices/badge"_s, true, {}, json(R"({"count":0})") },
        { "push registration", E::registerPush(u"tok"_s, u"prod"_s, u"desktop"_s), "POST", u"/devices/push"_s, true, {},
            json(R"({"token":"tok","env":"prod","app":"desktop"})") },
        { "find person takes the nickname as given", E::findPerson(u" Anna+1 "_s), "GET", u"/people/find"_s, true,
            { { u"nick"_s, u" Anna+1 "_s } }, noBody() },
        { "requests", E::requests(), "GET", u"/requests"_s, true, {}, noBody() },
    };
}

// Walks the table and compares each field on its own, so one wrong builder can show several
// differences at once. A new builder is covered by adding a row; this loop needs no change.
TEST(Endpoints, EveryBuilderMakesTheRequestOfItsOperation)
{
    // The loop keeps the returned vector alive until it ends, so the references to its rows stay
    // valid.
    for (const Row& row : rows()) {
        // Adds the row's name to every failure below. Without it a message would give only the two
        // values, not the builder they came from.
        SCOPED_TRACE(row.name);
        const Built& r = row.request;
        EXPECT_EQ(r.method, row.method);
        EXPECT_EQ(r.path, row.path);
        EXPECT_EQ(r.authorized, row.authorized);
        // List equality includes order, so limit has to come before the before cursor, and to
        // before page_id.
        EXPECT_EQ(r.query, row.query);
        EXPECT_EQ(r.contentType, row.contentType);
        EXPECT_EQ(r.timeout, row.timeout);
        switch (row.body.kind) {
        case Body::none:
            // Checks that the optional holds nothing. A body that is present but has zero bytes
            // fails here.
            EXPECT_FALSE(r.body);
            break;
        case Body::raw:
            // ASSERT and not EXPECT, because the next line dereferences the optional. A failure
            // here leaves the whole test, so the rows after it go unchecked in that run.
            ASSERT_TRUE(r.body);
            EXPECT_EQ(*r.body, row.body.bytes);
            break;
        case Body::json:
            ASSERT_TRUE(r.body);
            // Comparing parsed objects makes member order and spacing irrelevant, which is also
            // why the expected texts may run over several lines. Absent, null and "" remain three
            // different results.
            EXPECT_EQ(object(*r.body), object(row.body.bytes)) << r.body->constData();
            // A line break inside a value is escaped as a backslash and an n, as in the note row,
            // so a real newline byte can come only from indented output.
            EXPECT_FALSE(r.body->contains('\n')) << "bodies are compact";
            break;
        }
    }
}

// These builders are not in the table because their boundary is new in each request: the expected
// body can be put together only after reading the boundary from the content type.
TEST(Endpoints, PictureUploadsCarryAFreshMultipartBody)
{
    // The sample includes a line break followed by --kirun-, the way a real delimiter begins. It
    // must pass through unescaped, since only the full boundary separates the parts.
    const QByteArray jpeg("\xff\xd8\xff\xe0 jpeg \r\n--kirun- \xff\xd9", 22);
    const struct
    {
        Built request;
        QString path;
        // The file name depends on the kind of picture and not on the owner: both forms of
        // uploadWorkImage send work.jpg.
        QByteArray fileName;
    } cases[] = {
        { E::uploadPageLogo(u"P1"_s, jpeg), u"/me/pages/P1/logo"_s, "logo.jpg" },
        { E::uploadWorkImage(u"W1"_s, jpeg), u"/me/page/works/W1/image"_s, "work.jpg" },
        { E::uploadWorkImage(u"W1"_s, jpeg, u"P1"_s), u"/me/pages/P1/works/W1/image"_s, "work.jpg" },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path.toStdString());
        EXPECT_EQ(c.request.method, "POST");
        EXPECT_EQ(c.request.path, c.path);
        EXPECT_TRUE(c.request.authorized);
        EXPECT_TRUE(c.request.query.isEmpty());
        // Three times the 20 that ordinary requests in the table get.
        EXPECT_EQ(c.request.timeout, 60);
        ASSERT_TRUE(c.request.body);
        // Must hold before the next line cuts the text at a fixed position; with another prefix
        // the boundary would be wrong and the body comparison would only confuse.
        ASSERT_TRUE(c.request.contentType.startsWith(u"multipart/form-data; boundary=kirun-"_s));
        // The prefix "multipart/form-data; boundary=" is 30 characters long, so what remains
        // starts at kirun-.
        const QByteArray boundary = c.request.contentType.mid(30).toLatin1();
        // Compares the whole body: delimiter, two header lines, an empty line, the picture
        // untouched, then the closing delimiter with its two extra dashes and a last line break.
        EXPECT_EQ(*c.request.body,
            "--" + boundary + "\r\nContent-Disposition: form-data; name=\"file\"; filename=\"" + c.fileName
                + "\"\r\nContent-Type: image/jpeg\r\n\r\n" + jpeg + "\r\n--" + boundary + "--\r\n");
    }
}

TEST(Endpoints, MultipartLayoutAndLengthFormula)
{
    // The word kirun- and a random UUID in capitals: the fixed 4 is its version digit, and the
    // group after it must start with 8, 9, A or B.
    const QRegularExpression boundaryForm(
        u"^kirun-[0-9A-F]{8}-[0-9A-F]{4}-4[0-9A-F]{3}-[89AB][0-9A-F]{3}-[0-9A-F]{12}$"_s);
    // The sizes cover an empty picture, a single byte and a large one. The third name has a letter
    // outside ASCII, so its length in bytes differs from its length in characters.
    for (const auto& [size, name] : { std::pair { 0, u"logo.jpg"_s }, { 1, u"work.jpg"_s }, { 70000, u"ü.jpg"_s } }) {
        const QByteArray picture(size, '\xab');
        const auto multipart = E::multipartImage(picture, name);
        // Takes everything after the first equals sign. The next check joins it to the fixed
        // prefix again, so any extra parameter or quote would show up.
        const QString boundary = multipart.contentType.section(u'=', 1);
        EXPECT_EQ(multipart.contentType, u"multipart/form-data; boundary="_s + boundary);
        EXPECT_TRUE(boundaryForm.match(boundary).hasMatch()) << boundary.toStdString();
        // Six characters for kirun- and 36 for the UUID.
        EXPECT_EQ(boundary.size(), 42);
        // Counted in UTF-8 bytes: ü.jpg has 5 characters but 6 bytes. A name that was escaped in
        // the header would be longer and break the sum below.
        const qsizetype f = name.toUtf8().size();
        // In order: dashes, boundary, line break, the disposition header up to the opening quote
        // (55), the name, quote and line break (3), the type header with its empty line (28), the
        // picture, line break and dashes (4), boundary, dashes and line break (4). The fixed parts
        // make 182, so an empty logo.jpg gives 190 bytes and 70000 bytes as ü.jpg give 70188.
        EXPECT_EQ(multipart.body.size(), 2 + 42 + 2 + 55 + f + 3 + 28 + size + 4 + 42 + 4);
        // With no picture bytes the empty line after the headers is followed directly by the line
        // break that belongs to the closing delimiter. Both have to be there, hence three line
        // breaks in a row.
        if (size == 0) {
            const QByteArray tail = "Content-Type: image/jpeg\r\n\r\n\r\n--" + boundary.toLatin1() + "--\r\n";
            EXPECT_TRUE(multipart.body.endsWith(tail));
        }
    }

    // Two bodies of one picture differ only in their boundary.
    const auto first = E::multipartImage("abc", u"logo.jpg"_s);
    const auto second = E::multipartImage("abc", u"logo.jpg"_s);
    const QByteArray firstBoundary = first.contentType.section(u'=', 1).toLatin1();
    const QByteArray secondBoundary = second.contentType.section(u'=', 1).toLatin1();
    // The same input gives a new boundary each time, so it is neither a constant nor derived from
    // the picture.
    EXPECT_NE(firstBoundary, secondBoundary);
    // Replaces each boundary with B and compares the rest. The copies are needed because replace
    // changes the array it is called on.
    EXPECT_EQ(QByteArray(first.body).replace(firstBoundary, "B"), QByteArray(second.body).replace(secondBoundary, "B"));
}

// An id becomes exactly one path segment. Characters that would end the segment or start a query
// or fragment have to be percent-encoded, and ids that no encoding can help are refused.
TEST(Endpoints, HostileIdsStayInsideTheirOwnSegment)
{
    const QString hostile = u"../me?x=1#f/%2e"_s;
    // Each slash becomes %2F, the question mark %3F, the equals sign %3D and the hash %23. The
    // percent sign itself becomes %25, so %2e turns into %252e and decodes back to the text %2e,
    // not to a dot. The dots stay as they are.
    const QString segment = u"..%2Fme%3Fx%3D1%23f%2F%252e"_s;
    // Only paths are compared here, so the other arguments are fillers. Where a builder takes both
    // a work id and a page id, both must be encoded, as the uploadWorkImage case shows.
    const std::pair<Built, QString> cases[] = {
        { E::room(hostile), u"/rooms/"_s + segment },
        { E::joinRoom(hostile, u"a1"_s), u"/rooms/"_s + segment + u"/join"_s },
        { E::joinRoomAsGuest(hostile, u"a1"_s, {}), u"/rooms/"_s + segment + u"/join"_s },
        { E::endRoom(hostile), u"/rooms/"_s + segment + u"/end"_s },
        { E::pageByID(hostile), u"/me/pages/"_s + segment },
        { E::savePage(hostile, {}), u"/me/pages/"_s + segment },
        { E::uploadPageLogo(hostile, {}), u"/me/pages/"_s + segment + u"/logo"_s },
        { E::deletePage(hostile), u"/me/pages/"_s + segment },
        { E::deletePageLogo(hostile), u"/me/pages/"_s + segment + u"/logo"_s },
        { E::uploadWorkImage(hostile, {}, hostile), u"/me/pages/"_s + segment + u"/works/"_s + segment + u"/image"_s },
        { E::deleteWorkImage(hostile), u"/me/page/works/"_s + segment + u"/image"_s },
        { E::voiceAudio(hostile), u"/notes/voice/"_s + segment },
        { E::blockPerson(hostile), u"/people/"_s + segment + u"/block"_s },
        { E::reportPerson(hostile, u"spam"_s), u"/people/"_s + segment + u"/report"_s },
        { E::cancelCall(hostile), u"/rooms/"_s + segment + u"/cancel"_s },
        { E::moveCall(hostile, nineThirty, 30, std::nullopt), u"/rooms/"_s + segment },
        { E::visitRoom(hostile, std::nullopt, std::nullopt, true), u"/rooms/"_s + segment + u"/visit"_s },
        { E::replyToCall(hostile, GuestReply::coming, std::nullopt, false), u"/rooms/"_s + segment + u"/reply"_s },
        { E::acceptProposal(hostile), u"/call-proposals/"_s + segment + u"/accept"_s },
        { E::declineProposal(hostile), u"/call-proposals/"_s + segment + u"/decline"_s },
    };
    for (const auto& [request, path] : cases)
        EXPECT_EQ(request.path, path);

    // Dot segments cannot be encoded away; the builders refuse them.
    for (const QString& dots : { u"."_s, u".."_s }) {
        // Left in a path, .. would remove the segment before it: /people/../block would be read as
        // /block. The exception comes while the request is being built, so there is never a
        // request to send.
        EXPECT_THROW(E::room(dots), APIError);
        EXPECT_THROW(E::joinRoom(dots, u"a1"_s), APIError);
        EXPECT_THROW(E::joinRoomAsGuest(dots, u"a1"_s, {}), APIError);
        EXPECT_THROW(E::endRoom(dots), APIError);
        EXPECT_THROW(E::pageByID(dots), APIError);
        EXPECT_THROW(E::savePage(dots, {}), APIError);
        EXPECT_THROW(E::uploadPageLogo(dots, {}), APIError);
        // The work id is fine here and the page id is not; the next line puts the dots in the work
        // id. Each argument has to be checked on its own.
        EXPECT_THROW(E::uploadWorkImage(u"W1"_s, {}, dots), APIError);
        EXPECT_THROW(E::deleteWorkImage(dots), APIError);
        EXPECT_THROW(E::voiceAudio(dots), APIError);
        EXPECT_THROW(E::blockPerson(dots), APIError);
        EXPECT_THROW(E::reportPerson(dots, u"spam"_s), APIError);
        EXPECT_THROW(E::cancelCall(dots), APIError);
        EXPECT_THROW(E::acceptProposal(dots), APIError);
        EXPECT_THROW(E::declineProposal(dots), APIError);
    }
    // EXPECT_THROW does not hand over the exception, so the call is repeated to look inside it.
    // This block passes if nothing is thrown; the blockPerson check in the loop above is what
    // catches that.
    try {
        E::blockPerson(u".."_s);
    } catch (const APIError& error) {
        EXPECT_EQ(error.kind(), APIError::Kind::invalid);
        // Checks only that there is some text to show, so the wording can change without touching
        // this test.
        EXPECT_FALSE(error.userMessage().isEmpty());
    }
}

// The text sent is always in UTC with a Z, whatever zone the time was given in, and fractions of a
// second are cut off.
TEST(Endpoints, StartTimesAreUtcSecondsWithoutFractions)
{
    // Berlin is one hour ahead on that winter day, so 10:30 there is 09:30Z. In the last case five
    // hours are added to 23:59:59.999 on 31 December, which moves the day, month and year; the
    // fraction is then cut, giving 04:59:59Z and not 05:00:00Z.
    const std::pair<QDateTime, QString> cases[] = {
        { nineThirty, u"2025-03-01T09:30:00Z"_s },
        { QDateTime(QDate(2025, 3, 1), QTime(10, 30), QTimeZone("Europe/Berlin")), u"2025-03-01T09:30:00Z"_s },
        { QDateTime(QDate(2024, 12, 31), QTime(23, 59, 59, 999), QTimeZone(-5 * 3600)), u"2025-01-01T04:59:59Z"_s },
    };
    for (const auto& [time, text] : cases)
        EXPECT_EQ(E::serverTimeText(time), text);
}

} // namespace
