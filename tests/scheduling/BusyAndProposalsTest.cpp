/*
 * Drives the busy-day cache, the proposal model and the guest endpoints against a local test
 * server. A test queues an answer for a method and path, runs the coroutine that will ask for it,
 * then checks the model's state and the requests the server recorded. Answers have to be queued
 * before the call that uses them, and a held answer has to be released before the task waiting for
 * it is run to its end. Request bodies are read back through readByNode, so the checks look at
 * what another reader finds in them.
 */
#include "KirunKit/api/SchedulingEndpoints.h"
#include "KirunKit/scheduling/BusyCalendar.h"
#include "KirunKit/scheduling/ProposalModel.h"
#include "SchedulingFixture.h"

#include <QJsonObject>
#include <QSignalSpy>

using namespace Qt::StringLiterals;

namespace kirun::test {
namespace {

// Berlin moves its clocks from 02:00 to 03:00 on 2025-03-30, the date most tests here use, so
// local times after that are UTC+2.
const QTimeZone berlin("Europe/Berlin");
// Answer to GET /me/calendar for a linked calendar. refresh() takes the two flags, the client id
// and the scope from it.
const QByteArray connectedState = R"({"available":true,"connected":true,"client_id":"web-client","scope":"cal.read"})";
// An empty busy list is a known, free day, which is a different state from a day that failed to
// load.
const QByteArray freeDay = R"({"day":"2025-03-30","tz":"Europe/Berlin","busy":[]})";

// Gives each test a new BusyCalendar. It starts unlinked and loads no days in that state, so tests
// of loading call connect() first.
class BusyCalendarTest : public SignedInTest
{
protected:
    void SetUp() override
    {
        // The base set-up comes first because the next line dereferences the session.
        SignedInTest::SetUp();
        busy = std::make_unique<BusyCalendar>(*session);
    }

    // Links through a refresh and not by posting a code, so a call in the middle of a test also
    // empties the cache.
    void connect()
    {
        server.answerOnce("GET", "/me/calendar", standin::Answer::json(connectedState));
        run(busy->refresh());
        ASSERT_TRUE(busy->connected());
    }

    // Counts over the whole test. clearAnswers() does not reset it, so later totals include the
    // earlier loads.
    qsizetype busyRequests() const { return server.count("GET", "/me/calendar/busy"); }

    std::unique_ptr<BusyCalendar> busy;
    // A moment, not a date: the calendar works out the day from it and the zone passed along.
    const QDateTime day = utc("2025-03-30T10:00:00Z");
};

// The key joins the local date and the zone id. One moment can therefore give two dates: 03:00 UTC
// on the 6th is still the 5th in New York (UTC-5) but 12:00 on the 6th in Tokyo (UTC+9).
TEST(BusyCalendarKeys, DayKeysAreTheDayInTheZone)
{
    const QDateTime lateInNewYork = utc("2025-03-06T03:00:00Z"); // 22:00 on the 5th there
    EXPECT_EQ(BusyCalendar::cacheKey(lateInNewYork, QTimeZone("America/New_York")), u"2025-03-05|America/New_York"_s);
    EXPECT_EQ(BusyCalendar::cacheKey(lateInNewYork, QTimeZone("Asia/Tokyo")), u"2025-03-06|Asia/Tokyo"_s);
}

TEST_F(BusyCalendarTest, RefreshReadsTheStateAndEmptiesTheCacheFirst)
{
    run(busy->loadDay(day, berlin));
    EXPECT_EQ(busyRequests(), 0); // not connected: nothing asked
    connect();
    EXPECT_EQ(busy->clientID(), u"web-client"_s);
    EXPECT_EQ(busy->scope(), u"cal.read"_s);
    server.answerOnce("GET", "/me/calendar/busy", standin::Answer::json(freeDay));
    run(busy->loadDay(day, berlin));
    // busy({}) shows that the empty answer was stored as a loaded day.
    EXPECT_EQ(busy->dayState(day, berlin), BusyCalendar::DayState::busy({}));

    // A failed refresh still empties the cache and keeps the flags.
    const int generation = busy->generation();
    server.answerOnce("GET", "/me/calendar", standin::Answer::error(500, u"down"_s));
    run(busy->refresh());
    EXPECT_TRUE(busy->days().isEmpty());
    EXPECT_TRUE(busy->connected());
    EXPECT_TRUE(busy->available());
    // The generation marks the emptying, not a successful answer, so it rises even though this
    // refresh got a 500.
    EXPECT_GT(busy->generation(), generation);
}

TEST_F(BusyCalendarTest, OneRequestPerDayAndZoneAndFailuresStayUntilTheCacheEmpties)
{
    connect();
    // A standing answer, not a single one, since two requests are expected. Holding it keeps both
    // in flight while the second load of the same day arrives.
    server.answer("GET", "/me/calendar/busy", standin::Answer::json(freeDay).hold());
    auto first = busy->loadDay(day, berlin);
    // 11:00 UTC is 13:00 in Berlin, the same local day as the first load, so this one joins the
    // running request. The next load has the same local date but another zone, which makes another
    // key.
    auto second = busy->loadDay(day.addSecs(3600), berlin);
    auto tokyo = busy->loadDay(day, QTimeZone("Etc/GMT+3"));
    // Both requests must have reached the server before the release; otherwise the loads might run
    // one after the other and the sharing would go untested.
    ASSERT_TRUE(waitUntil([&] { return server.heldCount() == 2; }));
    server.releaseAll();
    run(std::move(first));
    run(std::move(second));
    run(std::move(tokyo));
    // Three loads, two keys, two requests.
    EXPECT_EQ(busyRequests(), 2);
    // The zone's "+" travels encoded and a web service reads it back whole.
    QProcess node;
    // Node receives the query exactly as it was sent. A bare "+" in a query is read as a space, so
    // the zone would come back as "Etc/GMT 3". The last recorded request is used, which is why the
    // zone with the "+" is loaded last.
    node.start(u"node"_s,
        { QStringLiteral(KIRUN_TEST_SOURCE_DIR "/tests/scheduling/read-query.mjs"),
            u"http://x/?"_s + QString::fromLatin1(server.requests().back().query) });
    ASSERT_TRUE(node.waitForFinished(30000));
    EXPECT_EQ(QJsonDocument::fromJson(node.readAllStandardOutput()).object(),
        QJsonObject({ { u"day"_s, u"2025-03-30"_s }, { u"tz"_s, u"Etc/GMT+3"_s } }));

    // Removes the standing held answer, so the next load gets the 500.
    server.clearAnswers();
    server.answer("GET", "/me/calendar/busy", standin::Answer::error(500, u"down"_s));
    const QDateTime other = day.addDays(1);
    run(busy->loadDay(other, berlin));
    EXPECT_EQ(busy->dayState(other, berlin), BusyCalendar::DayState::failed());
    // A failed day counts as cached, so loading it again sends nothing: two requests from before
    // plus one failure make three.
    run(busy->loadDay(other, berlin));
    EXPECT_EQ(busyRequests(), 3);
}

TEST_F(BusyCalendarTest, NotFoundOrConflictUnlinksTheCalendar)
{
    // Each pass links again, because the one before ended with the calendar unlinked.
    for (int status : { 404, 409 }) {
        connect();
        // Fills one day first, so the empty list checked below shows a removal and not a cache
        // that never held anything.
        server.answerOnce("GET", "/me/calendar/busy", standin::Answer::json(freeDay));
        run(busy->loadDay(day, berlin));
        server.answerOnce("GET", "/me/calendar/busy", standin::Answer::error(status, u"not_linked"_s));
        run(busy->loadDay(day.addDays(1), berlin));
        EXPECT_FALSE(busy->connected()) << status;
        EXPECT_TRUE(busy->days().isEmpty()) << status;
        EXPECT_TRUE(busy->available()) << status;
        // Unlinking clears the connected flag and the days but keeps the client id, which a new
        // connection needs.
        EXPECT_EQ(busy->clientID(), u"web-client"_s) << status;
    }
}

// An answer to a cache that was emptied meanwhile is dropped, and its
// running request does not hold back the day's new one.
TEST_F(BusyCalendarTest, AnswersOfAnEmptiedCacheAreDroppedAndBlockNothing)
{
    connect();
    // Created after connect(), so the count below covers the disconnect and not the refresh that
    // linked the calendar.
    QSignalSpy generations(busy.get(), &BusyCalendar::generationChanged);
    server.answerOnce("GET", "/me/calendar/busy",
        standin::Answer::json(
            R"({"day":"x","tz":"y","busy":[{"start":"2025-03-30T08:00:00Z","end":"2025-03-30T09:00:00Z"}]})")
            .hold());
    auto stale = busy->loadDay(day, berlin);
    ASSERT_TRUE(waitUntil([&] { return server.heldCount() == 1; }));

    server.answerOnce("DELETE", "/me/calendar", standin::Answer::noContent());
    run(busy->disconnect());
    EXPECT_FALSE(busy->connected());
    EXPECT_EQ(generations.count(), 1);
    // Released after the disconnect: the answer now belongs to an older generation of the cache.
    server.releaseAll();
    run(std::move(stale));
    EXPECT_TRUE(busy->days().isEmpty()) << "a day of the unlinked calendar was kept";

    // Refreshed while a fetch runs: the day is asked again at once.
    connect();
    server.answerOnce("GET", "/me/calendar/busy", standin::Answer::json(freeDay).hold());
    auto old = busy->loadDay(day, berlin);
    ASSERT_TRUE(waitUntil([&] { return server.heldCount() == 1; }));
    server.answerOnce("GET", "/me/calendar", standin::Answer::json(connectedState));
    // The refresh empties the cache while the first request is still held, so the day counts as
    // not asked for.
    run(busy->refresh());
    server.answerOnce("GET", "/me/calendar/busy", standin::Answer::json(freeDay));
    run(busy->loadDay(day, berlin));
    // Checked before the held answer is released, so this state can come only from the second
    // request.
    EXPECT_EQ(busy->dayState(day, berlin), BusyCalendar::DayState::busy({}));
    server.releaseAll();
    run(std::move(old));
    // One dropped load before the disconnect, the one overtaken by the refresh, and its repeat.
    EXPECT_EQ(busyRequests(), 3);
}

TEST_F(BusyCalendarTest, ConnectPostsTheCodeOnceAndEmptiesTheCache)
{
    server.answerOnce("POST", "/me/calendar/google", standin::Answer::json(R"({"ok":true})"));
    run(busy->connect(u"server-code"_s));
    EXPECT_TRUE(busy->connected());
    EXPECT_FALSE(busy->available()); // only a refresh says so
    EXPECT_EQ(server.requests().back().json().object().value(u"code"_s), u"server-code"_s);

    server.answerOnce("POST", "/me/calendar/google", standin::Answer::error(409, u"no_scope"_s));
    // A refused code reaches the caller as the service's error; errorOf hands it back as a value.
    const std::optional<APIError> refused = errorOf(busy->connect(u"again"_s));
    ASSERT_TRUE(refused);
    EXPECT_EQ(refused->kind(), APIError::Kind::conflict);
}

// Gives each test a ProposalModel for one partner. The slash in "p/1" shows how the id is encoded
// in a query and in a body.
class ProposalModelTest : public SignedInTest
{
protected:
    void SetUp() override
    {
        SignedInTest::SetUp();
        proposals = std::make_unique<ProposalModel>(*session, u"p/1"_s);
    }

    std::unique_ptr<ProposalModel> proposals;
    // A proposal made by the other side. Its id, "c1", forms the paths of the accept and decline
    // requests below.
    const QByteArray theirs = R"({"id":"c1","mine":false,"starts_at":"2025-03-30T12:00:00Z","minutes":30})";
};

TEST_F(ProposalModelTest, LoadsKeepTheProposalAndTheProblemAsTheAnswerSays)
{
    server.answerOnce("GET", "/call-proposals", standin::Answer::json(theirs));
    run(proposals->load());
    ASSERT_TRUE(proposals->hasProposal());
    // A slash may stand unescaped in a query value, unlike in a path segment, where the room tests
    // expect %2F.
    EXPECT_EQ(server.requests().back().query, "with=p/1");
    EXPECT_TRUE(proposals->loaded());

    server.answerOnce("GET", "/call-proposals", standin::Answer::error(500, u"down"_s));
    run(proposals->load());
    // A server error adds a problem but leaves the last known proposal in place.
    EXPECT_TRUE(proposals->hasProposal());
    EXPECT_EQ(proposals->problem(), APIError::http(500, u"down"_s));

    server.answerOnce("GET", "/call-proposals", standin::Answer::error(404, u"none"_s));
    run(proposals->load());
    EXPECT_FALSE(proposals->hasProposal());
    EXPECT_TRUE(proposals->problem()); // kept by a 404

    // A body of null is a successful answer meaning no proposal, so it also clears the problem
    // that the 404 left standing.
    server.answerOnce("GET", "/call-proposals", standin::Answer::json("null"));
    run(proposals->load());
    EXPECT_FALSE(proposals->hasProposal());
    EXPECT_FALSE(proposals->problem());
}

TEST_F(ProposalModelTest, ProposeAcceptAndDecline)
{
    // With no proposal loaded there is no id to send, so both calls end without a request.
    run(proposals->decline());
    EXPECT_FALSE(run(proposals->accept()));
    EXPECT_TRUE(server.requests().empty());

    // 14:00 Berlin summer time is 12:00 UTC.
    const QDateTime start = QDateTime(QDate(2025, 3, 30), QTime(14, 0), berlin);
    server.answerOnce("POST", "/call-proposals", standin::Answer::json(theirs));
    // The proposal in the answer becomes the current one, which is what the accept and decline
    // below act on.
    run(proposals->propose(start, 30));
    const QJsonArray read = readByNode({ server.requests().back().body });
    ASSERT_EQ(read.size(), 1);
    EXPECT_EQ(read[0].toObject().value(u"value"_s).toObject(),
        QJsonObject({ { u"to"_s, u"p/1"_s }, { u"starts_at"_s, u"2025-03-30T12:00:00Z"_s }, { u"minutes"_s, 30 } }));

    server.answerOnce("POST", "/call-proposals", standin::Answer::error(409, u"proposal_open"_s));
    // A refused proposal is thrown to the caller and does not replace the one already held.
    EXPECT_EQ(errorOf(proposals->propose(start, 30)), APIError::conflict(u"proposal_open"_s));
    EXPECT_TRUE(proposals->hasProposal());

    server.answerOnce("POST", "/call-proposals/c1/decline", standin::Answer::error(409, u"proposal_closed"_s));
    // The failed decline must keep the proposal; without its id the accept that follows would have
    // nothing to send.
    EXPECT_TRUE(errorOf(proposals->decline()));
    EXPECT_TRUE(proposals->hasProposal());
    server.answerOnce("POST", "/call-proposals/c1/accept",
        standin::Answer::json(R"({"room":"r9","url":"https://kirun.example/r/r9"})"));
    const std::optional<RoomLink> link = run(proposals->accept());
    ASSERT_TRUE(link);
    EXPECT_EQ(link->room, u"r9"_s);
    EXPECT_FALSE(proposals->hasProposal());
}

TEST_F(SignedInTest, GuestRepliesAuthoriseOnlySignedInUsersAndLeaveOutAMissingName)
{
    // The answer is registered under the encoded path: "r/1" has to arrive as the single segment
    // r%2F1.
    server.answer("POST", "/rooms/r%2F1/reply", standin::Answer::json(R"({"reply":"cant"})"));
    // The last argument decides whether the Authorization header goes along. The missing name
    // leaves its key out of the body.
    run(session->send(Endpoints::replyToCall(u"r/1"_s, GuestReply::cant, std::nullopt, true)));
    run(session->send(Endpoints::replyToCall(u"r/1"_s, GuestReply::coming, u"Ann"_s, false)));
    const auto& requests = server.requests();
    ASSERT_EQ(requests.size(), 2u);
    EXPECT_TRUE(requests[0].hasHeader("Authorization"));
    EXPECT_FALSE(requests[1].hasHeader("Authorization"));
    const QJsonArray read = readByNode({ requests[0].body, requests[1].body });
    EXPECT_EQ(read[0].toObject().value(u"value"_s).toObject(), QJsonObject({ { u"answer"_s, u"cant"_s } }));
    EXPECT_EQ(read[1].toObject().value(u"value"_s).toObject(),
        QJsonObject({ { u"answer"_s, u"coming"_s }, { u"name"_s, u"Ann"_s } }));

    // An echo without "reply" is a failed request; so is an unauthorised guest.
    server.answerOnce("POST", "/rooms/r2/reply", standin::Answer::json(R"({})"));
    // The status is a success, so this error comes from reading the body.
    EXPECT_TRUE(errorOf(session->send(Endpoints::replyToCall(u"r2"_s, GuestReply::coming, std::nullopt, false))));
    server.answerOnce("POST", "/rooms/r2/reply", standin::Answer::error(403, u"not_invited"_s));
    EXPECT_EQ(errorOf(session->send(Endpoints::replyToCall(u"r2"_s, GuestReply::coming, std::nullopt, false))),
        APIError::forbidden(u"not_invited"_s));
}

TEST_F(SignedInTest, VisitsSendOnlyWhatIsGiven)
{
    server.answer("POST", "/rooms/r1/visit", standin::Answer::json(R"({"status":"scheduled"})"));
    run(session->send(Endpoints::visitRoom(u"r1"_s, std::nullopt, std::nullopt, false)));
    run(session->send(Endpoints::visitRoom(u"r1"_s, u"de"_s, u"Etc/GMT+3"_s, true)));
    const QJsonArray read = readByNode({ server.requests()[0].body, server.requests()[1].body });
    // With neither language nor time zone given, the object has no keys at all, not keys set to
    // null.
    EXPECT_TRUE(read[0].toObject().value(u"keys"_s).toArray().isEmpty());
    EXPECT_EQ(read[1].toObject().value(u"value"_s).toObject(),
        QJsonObject({ { u"lang"_s, u"de"_s }, { u"tz"_s, u"Etc/GMT+3"_s } }));
    EXPECT_FALSE(server.requests()[0].hasHeader("Authorization"));
    EXPECT_TRUE(server.requests()[1].hasHeader("Authorization"));
}

} // namespace
} // namespace kirun::test
