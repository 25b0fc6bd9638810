// What the people operations put on the wire: method, raw path, raw query,
// body keys and content type, and the builders' time limits.
#include "KirunKit/api/Endpoints.h"
#include "KirunKit/people/NickFinder.h"
#include "KirunKit/people/RequestsModel.h"
#include "PeopleFixture.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QProcess>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace kirun;
using namespace kirun::test;
namespace E = kirun::Endpoints;

namespace {

// Answers each route the cases below call with a success, so that the tests can judge the request
// alone. An operation added to the table of cases needs an answer here as well.
class PeopleWire : public PeopleTest
{
protected:
    void SetUp() override
    {
        PeopleTest::SetUp();
        const auto ok = standin::Answer::json(R"({"ok":true})");
        const auto sentNote = standin::Answer::json(R"({"id":"n1","kind":"text","created_at":"2026-12-16T10:00:00Z"})");
        server.answer("POST", "/notes", sentNote);
        server.answer("POST", "/notes/voice",
            standin::Answer::json(
                R"({"id":"v1","voice":"0b7e1e5c-1d2a-4c53-9f1e-2a3b4c5d6e7f","secs":3,"created_at":"2026-12-16T10:00:00Z"})"));
        server.answer("POST", "/rooms",
            standin::Answer::json(R"({"room":"abcdefghjk","url":"https://kirun.example/c/abcdefghjk"})"));
        // The wildcard takes ids whatever they hold, such as the escaped ..%2Fx below. Its DELETE
        // counterpart also covers /notes/history, which gets no entry of its own here.
        server.answer("PATCH", "/notes/*", standin::Answer::json(R"({"id":"n1","text":"new"})"));
        server.answer("DELETE", "/notes/*", ok);
        server.answer("PUT", "/people/archive", ok);
        server.answer("DELETE", "/people/guest", ok);
        server.answer("POST", "/people/*", ok);
        server.answer("POST", "/devices/badge", ok);
        server.answer("POST", "/requests/*", standin::Answer::noContent());
        server.answer("GET", "/people/find", standin::Answer::json(R"({"id":"u1","nick":"annabel","name":"Annabel"})"));
    }
};

// Only the id varies, because the edit and delete cases are about how an id travels in the path.
LocalNote ownText(const QString& id)
{
    LocalNote n = stored(id, "2026-12-16T09:00:00Z", true, true, u"old"_s);
    return n;
}

MessageRequest requestWithId(const QString& id)
{
    MessageRequest r;
    r.id = id;
    r.from.id = u"s1"_s;
    return r;
}

} // namespace

TEST_F(PeopleWire, EachOperationSendsItsMethodPathQueryAndBodyKeys)
{
    // This id is made of characters that have a meaning in URLs. In a path all three are escaped,
    // giving a%2Fb%3Fc%23d, so the id stays one segment. In a query / and ? may stand and only #
    // is escaped, giving a/b?c%23d, since a bare # would begin the fragment.
    const Person direct = person("a/b?c#d", "Bo");
    const Person viaPage = person("u1", "Bo", "PageX");
    // An empty page differs from no page: page_id is still sent for it, while direct sends no such
    // key.
    const Person emptyPage = person("u1", "Bo", "");
    // A guest has no id and is addressed by name in the query. The + must become %2B, as many
    // readers take a bare + for a space, and the & must become %26 or it would end the value.
    const Person guest = person(nullptr, "Ann+Bo & Co ü");
    RequestsModel requests(*app);
    NickFinder finder(*app);

    struct Case
    {
        const char* name;
        // A QCoro task starts running when its coroutine is called, so the call is wrapped and
        // made only after the loop has cleared the recorded requests.
        std::function<QCoro::Task<>()> run;
        QByteArray method;
        QByteArray path;
        QByteArray query;
        std::initializer_list<const char*> bodyKeys; // empty: no body at all
    };
    // Queries are compared as whole strings, so the order of their parameters counts too. Body
    // keys must be listed in sorted order, as in page_id, text, to, because the loop sorts the
    // received keys before comparing.
    const Case cases[] = {
        { "sendNote", [&] { return model->sendNote(u" hi "_s, direct); }, "POST", "/notes", "", { "text", "to" } },
        { "sendNote via page", [&] { return model->sendNote(u"hi"_s, viaPage); }, "POST", "/notes", "",
            { "page_id", "text", "to" } },
        { "sendNote via empty page", [&] { return model->sendNote(u"hi"_s, emptyPage); }, "POST", "/notes", "",
            { "page_id", "text", "to" } },
        { "sendVoice", [&] { return model->sendVoice("audio", viaPage); }, "POST", "/notes/voice",
            "to=u1&page_id=PageX", {} },
        { "block", [&] { return model->block(direct); }, "POST", "/people/a%2Fb%3Fc%23d/block", "", {} },
        { "report", [&] { return model->report(direct, u"user_report"_s); }, "POST", "/people/a%2Fb%3Fc%23d/report", "",
            { "reason" } },
        { "editNote", [&] { return model->editNote(ownText(u"../x"_s), u"new"_s, direct); }, "PATCH", "/notes/..%2Fx",
            "", { "text" } },
        { "deleteNote", [&] { return model->deleteNote(ownText(u"n 1"_s), true, direct); }, "DELETE", "/notes/n%201",
            "everyone=true", {} },
        { "deleteChat", [&] { return model->deleteChat(direct, false); }, "DELETE", "/notes/history",
            "person=a/b?c%23d&page=&everyone=false", {} },
        { "deleteChat via page", [&] { return model->deleteChat(viaPage, true); }, "DELETE", "/notes/history",
            "person=u1&page=PageX&everyone=true", {} },
        { "setArchived", [&] { return model->setArchived(direct, true); }, "PUT", "/people/archive", "",
            { "archived", "page", "person" } },
        { "removeGuest", [&] { return model->removeGuest(guest); }, "DELETE", "/people/guest",
            "name=Ann%2BBo%20%26%20Co%20%C3%BC", {} },
        { "syncBadge", [&] { return model->syncBadge(); }, "POST", "/devices/badge", "", { "count" } },
        { "decline", [&] { return requests.decline(requestWithId(u"r/1"_s)); }, "POST", "/requests/r%2F1/decline", "",
            {} },
        { "find", [&] { return finder.find(u"@AnnaBel"_s); }, "GET", "/people/find", "nick=annabel", {} },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        server.clearRequests();
        run(c.run());
        ASSERT_FALSE(server.requests().empty());
        const auto& r = server.requests().back();
        EXPECT_EQ(r.method, c.method);
        EXPECT_EQ(r.path, c.path);
        EXPECT_EQ(r.query, c.query);
        if (c.bodyKeys.size() == 0) {
            // A voice note's body is raw audio without keys to list, so it is let through here;
            // the next test compares its bytes.
            EXPECT_TRUE(r.body.isEmpty() || c.path.endsWith("/voice")) << r.body.constData();
        } else {
            QStringList keys = r.json().object().keys();
            keys.sort();
            EXPECT_EQ(keys, strings(c.bodyKeys)) << r.body.constData();
            EXPECT_EQ(r.header("Content-Type"), "application/json");
        }
        EXPECT_EQ(r.header("Authorization"), "Bearer old-access");
    }
}

TEST_F(PeopleWire, BodiesCarryTheExactValues)
{
    run(model->setArchived(person("u1"), false));
    // Without a page, setArchived sends page as an empty string, whereas sendNote leaves page_id
    // out.
    EXPECT_EQ(server.requests().back().body, R"({"archived":false,"page":"","person":"u1"})");
    run(model->sendNote(u"hi"_s, person("u1", "Bo", "")));
    // A missing key would read as an undefined value, which does not equal an empty string, so
    // this also proves that the key was sent.
    EXPECT_EQ(server.requests().back().json().object().value(u"page_id"_s), u""_s);
    run(model->sendNote(u"hi"_s, person("u1", "Bo", "PageX")));
    EXPECT_EQ(server.requests().back().json().object().value(u"page_id"_s), u"PageX"_s);
    run(model->syncBadge());
    EXPECT_EQ(server.requests().back().body, R"({"count":0})");

    // The length is given because the data starts with a zero byte, at which a plain C string
    // would end. The last byte, 0xFF, is not valid UTF-8, so a detour through text would change
    // the body.
    const QByteArray audio("\x00\x01mp4 bytes\xff", 12);
    run(model->sendVoice(audio, person("u1")));
    EXPECT_EQ(server.requests().back().body, audio);
    EXPECT_EQ(server.requests().back().header("Content-Type"), "audio/mp4");
}

TEST_F(PeopleWire, VoiceWaitsNinetySecondsAndEverythingElseTwenty)
{
    EXPECT_EQ(E::sendVoiceNote(u"u"_s, {}).timeout, 90);
    for (double timeout : { E::editNote(u"n"_s, {}).timeout, E::deleteNote(u"n"_s, true).timeout,
             E::clearConversation(u"u"_s, {}, true).timeout, E::archivedChats().timeout,
             E::setArchived(u"u"_s, {}, true).timeout, E::removeGuest(u"g"_s).timeout,
             E::declineRequest(u"r"_s).timeout, E::sendNote(u"u"_s, {}).timeout })
        EXPECT_EQ(timeout, 20);
    // Dots cannot be protected by percent-encoding: a segment of . or .. is resolved away and the
    // request would reach another path. The builders throw instead, while ../x above passes
    // because its slash is escaped.
    EXPECT_THROW(E::deleteNote(u".."_s, true), APIError);
    EXPECT_THROW(E::declineRequest(u"."_s), APIError);
}

TEST_F(PeopleWire, AGuestNameSurvivesAnIndependentQueryReader)
{
    const QString name = u"Ann+Bo & Co ü"_s;
    run(model->removeGuest(person(nullptr, "Ann+Bo & Co ü")));
    QProcess node;
    node.start(u"node"_s,
        { QString::fromUtf8(KIRUN_TEST_SOURCE_DIR) + u"/tests/client/query-values.mjs"_s,
            u"http://h/people/guest?"_s + QString::fromLatin1(server.requests().back().query) });
    ASSERT_TRUE(node.waitForFinished(30000)) << "node did not run";
    // A bare & in the name would split the query into two pairs, so exactly one pair must come
    // back before its name and value are compared.
    const QJsonArray pairs = QJsonDocument::fromJson(node.readAllStandardOutput()).array();
    ASSERT_EQ(pairs.size(), 1) << node.readAllStandardError().constData();
    EXPECT_EQ(pairs[0].toArray()[0].toString(), u"name"_s);
    EXPECT_EQ(pairs[0].toArray()[1].toString(), name);
}

TEST_F(PeopleWire, NotesAreCutAtFiveHundredCharactersAsNodeCutsThem)
{
    // The 500th character lands inside each kind of cluster.
    const QString fill = QString(499, u'a');
    // Each text but the last has 499 letters and then a cluster of several code points, which
    // counts as one character. In the accent case e and both marks are kept as the 500th and z is
    // dropped, which leaves 502 UTF-16 units. The last text is simply cut from 600 to 500.
    const QStringList texts = { fill + u"👨‍👩‍👧‍👦tail"_s, fill + u"🇺🇦🇩🇪"_s, fill + u"👍🏽x"_s,
        fill + u"e\u0301\u0301z"_s, fill + u"\u1100\u1161\u11A8k"_s, QString(600, u'b') };
    QProcess node;
    node.start(u"node"_s, { QString::fromUtf8(KIRUN_TEST_SOURCE_DIR) + u"/tests/people/first-graphemes.mjs"_s });
    ASSERT_TRUE(node.waitForStarted());
    node.write(QJsonDocument(QJsonArray::fromStringList(texts)).toJson(QJsonDocument::Compact));
    // Closing the channel marks the end of the input, which a script reading its whole input waits
    // for.
    node.closeWriteChannel();
    ASSERT_TRUE(node.waitForFinished(30000));
    const QJsonArray cuts = QJsonDocument::fromJson(node.readAllStandardOutput()).array();
    ASSERT_EQ(cuts.size(), texts.size()) << node.readAllStandardError().constData();
    for (qsizetype i = 0; i < texts.size(); ++i) {
        run(model->sendNote(texts[i], person("u1")));
        EXPECT_EQ(server.requests().back().json().object().value(u"text"_s).toString(), cuts[i].toString()) << i;
        // The local note keeps the whole text.
        EXPECT_EQ(history()->lastNote(u"u1"_s)->text, texts[i]);
        // Prepares the answer for the next text: after i = 0 it is n2 at 10:00:01, following the
        // n1 at 10:00:00 from SetUp. A fresh id and a later time keep the notes apart, so lastNote
        // can return the one just sent. The seconds are built from one digit, so i + 1 must stay
        // below 10 for each answer that is used.
        server.answer("POST", "/notes",
            standin::Answer::json(R"({"id":"n)" + QByteArray::number(i + 2)
                + R"(","kind":"text","created_at":"2026-12-16T10:00:0)" + QByteArray::number(i + 1) + R"(Z"})"));
    }
}
