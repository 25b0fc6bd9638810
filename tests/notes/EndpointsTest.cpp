// The sealed-notes requests and the records their answers read as.
#include "KirunKit/api/SealedNotesEndpoints.h"
#include "KirunKit/client/ApiCoding.h"

#include <QJsonDocument>
#include <QJsonObject>

#include <gtest/gtest.h>

using namespace kirun;
using namespace Qt::StringLiterals;

namespace {

// Checks the sealed-notes requests as plain values, without sending them, and decodes sample
// answers into their records. expectShape compares what these requests have in common, such as
// authorization, content type and timeout, along with the given method and path; some bodies and
// queries are then compared separately. body() parses the bytes, so the order of members and the
// spacing of the JSON do not matter.
template<typename T> void expectShape(const APIRequest<T>& request, const char* method, const QString& path)
{
    EXPECT_EQ(request.method, method);
    EXPECT_EQ(request.path, path);
    EXPECT_TRUE(request.authorized);
    EXPECT_EQ(request.contentType, u"application/json");
    EXPECT_EQ(request.timeout, 20);
}

QJsonObject body(const std::optional<QByteArray>& bytes)
{
    // A request without a body gives an empty object, so the comparison with expected members
    // fails cleanly.
    return QJsonDocument::fromJson(bytes.value_or(QByteArray())).object();
}

} // namespace

// An id is escaped before it goes into a path: b/../1 becomes b%2F..%2F1. With bare slashes the
// path could be resolved to /notes/devices/1, which names another device.
TEST(SealedNotesEndpoints, PathsBodiesAndQueries)
{
    expectShape(Endpoints::notesKey(), "GET", u"/notes/key"_s);
    const auto put = Endpoints::putNotesKey(u"KEY"_s, true);
    expectShape(put, "PUT", u"/notes/key"_s);
    // The outer parentheses keep the commas in the braces from splitting the macro's arguments.
    EXPECT_EQ(body(put.body), (QJsonObject { { u"public_key"_s, u"KEY"_s }, { u"replace"_s, true } }));

    const auto first = Endpoints::notesHistory(0, true);
    expectShape(first, "GET", u"/notes/history"_s);
    // Numbers and flags travel as text, true as 1 and false as 0, and the list comparison also
    // fixes their order. The device value comes from notesHistory, not from the caller.
    EXPECT_EQ(first.query,
        (QList<QueryItem> { { u"after"_s, u"0"_s }, { u"recent"_s, u"1"_s }, { u"device"_s, u"iphone"_s } }));
    EXPECT_EQ(Endpoints::notesHistory(57, false).query,
        (QList<QueryItem> { { u"after"_s, u"57"_s }, { u"recent"_s, u"0"_s }, { u"device"_s, u"iphone"_s } }));

    const auto ask = Endpoints::askLink(u"KEY"_s, u"iPhone"_s);
    expectShape(ask, "POST", u"/notes/link"_s);
    EXPECT_EQ(body(ask.body), (QJsonObject { { u"public_key"_s, u"KEY"_s }, { u"label"_s, u"iPhone"_s } }));
    expectShape(Endpoints::linkBox(u"ABCDEFGHJK"_s), "GET", u"/notes/link/ABCDEFGHJK/box"_s);
    expectShape(Endpoints::linkInfo(u"ABCDEFGHJK"_s), "GET", u"/notes/link/ABCDEFGHJK"_s);
    const auto answer = Endpoints::answerLink(u"ABCDEFGHJK"_s, u"Qk9Y"_s);
    expectShape(answer, "POST", u"/notes/link/ABCDEFGHJK"_s);
    EXPECT_EQ(body(answer.body), (QJsonObject { { u"box"_s, u"Qk9Y"_s } }));
    expectShape(Endpoints::linkedBrowsers(), "GET", u"/notes/devices"_s);
    // Ids come from the service: each stays one path segment.
    expectShape(Endpoints::unlinkBrowser(u"b/../1"_s), "DELETE", u"/notes/devices/b%2F..%2F1"_s);
    const auto import = Endpoints::importNotes(QJsonArray { QJsonObject { { u"ref"_s, u"n1"_s } } });
    expectShape(import, "POST", u"/notes/import"_s);
    // The array passed in is wrapped in an object under items.
    EXPECT_EQ(body(import.body)[u"items"_s][0][u"ref"_s], u"n1"_s);
    const auto inbox = Endpoints::transcriptInbox(u"dk-1"_s);
    expectShape(inbox, "GET", u"/history/inbox"_s);
    EXPECT_EQ(inbox.query, (QList<QueryItem> { { u"key_id"_s, u"dk-1"_s } }));
    expectShape(Endpoints::registerDeviceKey(u"KEY"_s), "POST", u"/devices/key"_s);
}

TEST(SealedNotesRecords, AnswersDecode)
{
    EXPECT_EQ(apiDecoder.decode<NotesKey>("{}"), NotesKey {});
    EXPECT_EQ(
        apiDecoder.decode<NotesKey>(R"({"public_key":"K","held_elsewhere":false})"), (NotesKey { u"K"_s, false }));
    EXPECT_EQ(apiDecoder.decode<LinkTaken>("{}"), LinkTaken {});
    // A null box reads the same as a missing one.
    EXPECT_EQ(apiDecoder.decode<LinkTaken>(R"({"box":null})"), LinkTaken {});
    const HistoryPage page = apiDecoder.decode<HistoryPage>(
        R"({"items":[{"id":"h1","seq":5,"ref":"r","person_id":"p","box":"b","page":{"id":"Pg"}}],"next":"5"})");
    // This is an ASSERT because the next lines index the first item and would read past the end of
    // an empty list.
    ASSERT_EQ(page.items.size(), 1);
    EXPECT_EQ(page.items[0].seq, 5);
    EXPECT_EQ(page.items[0].page->id, u"Pg");
    EXPECT_EQ(page.next, u"5"_s);
    // One item without "person_id" fails the whole page.
    EXPECT_THROW(
        apiDecoder.decode<HistoryPage>(R"({"items":[{"id":"h1","seq":5,"ref":"r","box":"b"}]})"), DecodingError);
    // The trailing Z makes the time UTC, so the expected value is built in UTC and not in the zone
    // of the machine.
    EXPECT_EQ(apiDecoder.decode<LinkAsked>(R"({"code":"C","expires_at":"2026-12-16T10:00:00Z"})").expiresAt,
        QDateTime(QDate(2026, 12, 16), QTime(10, 0), Qt::UTC));
    // The key registration answers texts only.
    EXPECT_THROW((apiDecoder.decode<QMap<QString, QString>>(R"({"id":1})")), DecodingError);
}
