// Message requests and the nickname finder over the stand-in service.
#include "KirunKit/app/DeepLink.h"
#include "KirunKit/app/NickRules.h"
#include "KirunKit/people/NickFinder.h"
#include "KirunKit/people/RequestsModel.h"
#include "PeopleFixture.h"
#include "Unreachable.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace kirun;
using namespace kirun::test;
using standin::Answer;

namespace {

// The arguments go into the JSON unescaped, so they must not contain quotes. With a null page the
// page key is left out altogether, which is how a direct request looks; the closing brace is added
// last for both forms.
QByteArray requestJson(const char* id, const char* sender, const char* page = nullptr)
{
    QByteArray json = R"({"id":")" + QByteArray(id) + R"(","from":{"id":")" + sender
        + R"(","name":"S"},"created_at":"2026-12-16T08:00:00Z","count":1)";
    if (page)
        json += R"(,"page":{"id":")" + QByteArray(page) + "\"}";
    return json + "}";
}

// r1 and r2 share the sender s1 and differ only in the page, so a match or removal that overlooks
// the page shows up; r3 is the bystander.
const QByteArray threeRequests
    = "[" + requestJson("r1", "s1") + "," + requestJson("r2", "s1", "p1") + "," + requestJson("r3", "s2") + "]";

QStringList ids(const RequestsModel& model)
{
    QStringList found;
    for (const MessageRequest& r : model.requests())
        found.append(r.id);
    return found;
}

} // namespace

TEST_F(PeopleTest, RequestsLoadIgnoresNotFoundAndKeepsTheListOnOtherFailures)
{
    RequestsModel requests(*app);
    server.answerOnce("GET", "/requests", Answer::error(404, u"none"_s));
    run(requests.load());
    // Not found counts as a finished load with nothing to report.
    EXPECT_TRUE(requests.loaded());
    EXPECT_FALSE(requests.error().has_value());

    server.answerOnce("GET", "/requests", Answer::json(threeRequests));
    run(requests.load());
    server.answerOnce("GET", "/requests", Answer::error(500, u"down"_s));
    run(requests.load());
    EXPECT_EQ(ids(requests), strings({ "r1", "r2", "r3" }));
    EXPECT_EQ(requests.errorText(), u"down"_s);
    // This 404 comes after a real failure: it leaves the earlier error text in place, and only the
    // successful load that follows clears it.
    server.answerOnce("GET", "/requests", Answer::error(404, u"none"_s));
    run(requests.load());
    EXPECT_EQ(requests.errorText(), u"down"_s);
    server.answerOnce("GET", "/requests", Answer::json(threeRequests));
    // The spy is attached just before the last load, so the signal from the first filling of the
    // list is not counted.
    QSignalSpy changed(&requests, &RequestsModel::requestsChanged);
    run(requests.load());
    EXPECT_FALSE(requests.error().has_value());
    EXPECT_EQ(changed.count(), 0); // the same list again
}

TEST_F(PeopleTest, RequestsMatchASenderAndAPage)
{
    RequestsModel requests(*app);
    server.answer("GET", "/requests", Answer::json(threeRequests));
    run(requests.load());
    // No page is a criterion of its own: it finds r1 and not r2, although both come from s1. A
    // page without a request finds nothing, even for a known sender.
    EXPECT_EQ(requests.requestFrom(u"s1"_s, std::nullopt)->id, u"r1"_s);
    EXPECT_EQ(requests.requestFrom(u"s1"_s, u"p1"_s)->id, u"r2"_s);
    EXPECT_FALSE(requests.requestFrom(u"s1"_s, u"p2"_s));
    EXPECT_FALSE(requests.requestFrom(std::nullopt, std::nullopt));

    // Forgetting s1 without a page removes r1 only; the request through p1 stays. The reload after
    // it brings r1 back, since the server still lists all three.
    requests.forget(u"s1"_s, std::nullopt);
    EXPECT_EQ(ids(requests), strings({ "r2", "r3" }));
    run(requests.load());

    server.answer("POST", "/requests/r2/decline", Answer::noContent());
    // After the reload index 1 is r2 again, the request the stubbed decline route belongs to.
    run(requests.decline(requests.requests()[1]));
    EXPECT_EQ(ids(requests), strings({ "r1", "r3" }));

    run(requests.load());
    server.answer("POST", "/people/s1/block", Answer::json(R"({"ok":true})"));
    // Blocking acts on the sender and not on one request: r1 is passed, yet r2 goes too because it
    // also comes from s1.
    run(requests.block(requests.requests()[0]));
    EXPECT_EQ(ids(requests), strings({ "r3" }));

    server.answer("POST", "/requests/r3/decline", Answer::error(404, u"gone"_s));
    // Unlike in load, a 404 here is reported to the caller, and the request stays in the list.
    EXPECT_EQ(errorOf(requests.decline(requests.requests()[0]))->kind(), APIError::Kind::notFound);
    EXPECT_EQ(ids(requests), strings({ "r3" }));
}

TEST_F(PeopleTest, TheNickFinderTurnsEveryOutcomeIntoAState)
{
    using Status = NickFinder::Status;
    NickFinder finder(*app);
    const QByteArray found = R"({"id":"u1","nick":"annabel","name":"Annabel"})";
    struct Case
    {
        const char* name;
        std::optional<Answer> answer;
        Status status;
    };
    // Of the error answers only 429 has a state of its own; 403 and even 500 end as NotFound.
    // Failed is kept for the case further down in which no answer arrives.
    const Case cases[] = {
        { "found", Answer::json(found), Status::Found },
        { "404", Answer::error(404, u"no"_s), Status::NotFound },
        { "403", Answer::error(403, u"no"_s), Status::NotFound },
        { "429", Answer::error(429, u"slow down"_s), Status::TooMany },
        { "500", Answer::error(500, u"down"_s), Status::NotFound },
    };
    // One finder runs through all the cases, so each search must replace the state the previous
    // one left.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        server.answer("GET", "/people/find", *c.answer);
        run(finder.find(u"@AnnaBel"_s));
        EXPECT_EQ(finder.status(), c.status);
    }
    EXPECT_EQ(server.requests().back().query, "nick=annabel");

    // Too short: no request, idle.
    server.clearRequests();
    // Idle must replace the NotFound left by the 500 case, so a short text also resets the finder.
    run(finder.find(u"ab"_s));
    EXPECT_EQ(finder.status(), Status::Idle);
    EXPECT_TRUE(server.requests().empty());

    // A page link of the service gives its nickname.
    server.answer("GET", "/people/find", Answer::json(found));
    run(finder.find(u"  https://"_s + DeepLink::webHost() + u"/@AnnaBel\n"_s));
    EXPECT_EQ(server.requests().back().query, "nick=annabel");
    // The link is recognised without its scheme too, and the nickname is lower-cased with its
    // underscore kept.
    EXPECT_EQ(NickRules::parse(QString(DeepLink::webHost() + u"/@Zed_Nick"_s)), u"zed_nick"_s);
    EXPECT_EQ(NickRules::parse(u" @@Zed "_s), u"zed"_s);

    // No connection: failed with the network's message.
    AuthSession offline(withClosedPort(server.baseUrl()), store);
    AppModel offlineApp(offline);
    NickFinder lost(offlineApp);
    run(lost.find(u"annabel"_s));
    EXPECT_EQ(lost.status(), Status::Failed);
    EXPECT_FALSE(lost.failureText().isEmpty());

    QSignalSpy spy(&finder, &NickFinder::stateChanged);
    // The finder still holds the result of the page link search, so the first clear changes its
    // state; the second finds nothing to change and emits nothing.
    finder.clear();
    finder.clear();
    EXPECT_EQ(spy.count(), 1);
}

TEST(NickFinder, LooksLikeANickname)
{
    // With an @ a single letter is enough, and spaces or tabs may precede it, but a line break may
    // not. Without the @ the test is stricter: anna fails where AnnaBel passes, and so do a
    // leading digit and a text of two words.
    const struct
    {
        const char* text;
        bool expected;
    } cases[] = {
        { "@x", true },
        { " \t@anna", true },
        { "AnnaBel", true },
        { "anna", false },
        { "\n@anna", false },
        { "1annabel", false },
        { "hello world", false },
    };
    for (const auto& c : cases)
        EXPECT_EQ(NickFinder::looksLikeNick(QString::fromUtf8(c.text)), c.expected) << c.text;
}
