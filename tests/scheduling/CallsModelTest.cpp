/*
 * Covers upcoming calls from the JSON to the list model. The first tests need no server: they
 * decode call lists, group calls into local days, derive what a row shows, and map errors to the
 * planner's problems. The CallsModel tests then queue answers on the local server and check the
 * list, the error, the change signals and the requests sent. Creating, moving or cancelling a call
 * reloads the list when it succeeds, so those tests need an answer for the reload as well as one
 * for the change.
 */
#include "KirunKit/scheduling/CallsModel.h"

#include "KirunKit/api/SchedulingEndpoints.h"
#include "KirunKit/client/ApiCoding.h"
#include "KirunKit/scheduling/CallDays.h"
#include "KirunKit/scheduling/PlannerProblem.h"
#include "SchedulingFixture.h"

#include <QSignalSpy>

using namespace Qt::StringLiterals;

namespace kirun::test {
namespace {

// Builds a host's call that opens five minutes before it starts; without minutes the length is
// left unset.
UpcomingCall call(const char* room, const char* startsAt, std::optional<qint64> minutes = std::nullopt)
{
    UpcomingCall made;
    made.room = QString::fromLatin1(room);
    made.url = u"https://kirun.example/r/"_s + made.room;
    made.startsAt = utc(startsAt);
    made.opensAt = made.startsAt.addSecs(-300);
    made.role = u"host"_s;
    made.minutes = minutes;
    return made;
}

// The good body shows what may be absent or null: the other person's id and the minutes. The bad
// ones each break one required value.
TEST(UpcomingCallCoding, RequiredKeysMakeTheWholeListReadOrFail)
{
    const QByteArray good = "["
        + callJson(
            "a1", "2025-03-05T22:30:00Z", R"(,"other":{"name":"Ann","has_app":false},"minutes":null,"reply":"coming")")
        + "]";
    const QList<UpcomingCall> calls = apiDecoder.decode<QList<UpcomingCall>>(good);
    ASSERT_EQ(calls.size(), 1);
    ASSERT_TRUE(calls[0].other);
    EXPECT_FALSE(calls[0].other->id);
    EXPECT_FALSE(calls[0].minutes);
    // A call without minutes counts as 30 minutes long, so its end lies 1800 seconds after the
    // start.
    EXPECT_EQ(calls[0].length(), 30);
    EXPECT_EQ(calls[0].startsAt.secsTo(calls[0].endsAt()), 1800);
    EXPECT_EQ(calls[0].reply, u"coming"_s);

    // In the second body the first entry is readable and the next one is not. The whole list must
    // still fail, so a damaged entry is never dropped silently.
    const QByteArray bad[] = {
        "[" + callJson("a1", "2025-03-05T22:30:00Z", R"(,"other":{"name":"Ann"})") + "]", // no has_app
        "[" + callJson("a1", "2025-03-05T22:30:00Z")
            + R"(,{"room":"b","url":"u","starts_at":"x","opens_at":"x","role":"host"}])",
        R"([{"room":null,"url":"u","starts_at":"2025-03-05T22:30:00Z","opens_at":"2025-03-05T22:30:00Z","role":"host"}])",
    };
    for (const QByteArray& body : bad)
        EXPECT_THROW(apiDecoder.decode<QList<UpcomingCall>>(body), DecodingError) << body.constData();
}

TEST(CallDays, GroupsByTheDaysOfTheZoneWithTodayAndTomorrow)
{
    // The calls are out of order on purpose, "late" before "early", to show that grouping sorts
    // them by start.
    const QList<UpcomingCall> calls = { call("late", "2025-03-05T23:30:00Z"), call("early", "2025-03-05T22:30:00Z"),
        call("same1", "2025-03-07T10:00:00Z"), call("same2", "2025-03-07T10:00:00Z"),
        call("past", "2025-03-01T10:00:00Z") };
    const QDateTime now = utc("2025-03-05T12:00:00Z");
    const auto rooms = [](const CallDay& day) {
        QStringList names;
        for (const UpcomingCall& c : day.calls)
            names << c.room;
        return names.join(u',');
    };

    // Berlin: 23:30 and 00:30 fall on two days.
    const QList<CallDay> berlin = callDays(calls, now, QTimeZone("Europe/Berlin"));
    ASSERT_EQ(berlin.size(), 4);
    // Only today and tomorrow get a word; a day in the past is titled by its date like a later
    // one.
    EXPECT_EQ(berlin[0].title, DayTitle::on(berlin[0].id));
    EXPECT_EQ(rooms(berlin[0]), u"past"_s);
    EXPECT_EQ(berlin[1].title, DayTitle::today());
    EXPECT_EQ(rooms(berlin[1]), u"early"_s);
    EXPECT_EQ(berlin[2].title, DayTitle::tomorrow());
    EXPECT_EQ(rooms(berlin[2]), u"late"_s);
    // A day is identified by its local midnight: 00:00 on 7 March in Berlin (UTC+1) is 23:00 UTC
    // on the 6th.
    EXPECT_EQ(berlin[3].title, DayTitle::on(utc("2025-03-06T23:00:00Z")));
    EXPECT_EQ(rooms(berlin[3]), u"same1,same2"_s); // the service's order for equal starts

    // London: both evening calls on one day; Tokyo: both on the 6th.
    EXPECT_EQ(rooms(callDays(calls, now, QTimeZone("Europe/London"))[1]), u"early,late"_s);
    // In Tokyo (UTC+9) the two calls start at 07:30 and 08:30 on the 6th, while now is 21:00 on
    // the 5th, so their day is tomorrow.
    const QList<CallDay> tokyo = callDays(calls, now, QTimeZone("Asia/Tokyo"));
    EXPECT_EQ(rooms(tokyo[1]), u"early,late"_s);
    EXPECT_EQ(tokyo[1].title, DayTitle::tomorrow());
    EXPECT_TRUE(callDays({}, now, QTimeZone("UTC")).isEmpty());

    // Across Berlin's spring change the days are consecutive local midnights.
    const QList<CallDay> spring = callDays(
        { call("a", "2025-03-29T10:00:00Z"), call("b", "2025-03-30T10:00:00Z"), call("c", "2025-03-31T10:00:00Z") },
        utc("2025-03-29T09:00:00Z"), QTimeZone("Europe/Berlin"));
    ASSERT_EQ(spring.size(), 3);
    EXPECT_EQ(spring[0].id.secsTo(spring[1].id), 24 * 3600);
    // The 30th loses an hour to summer time and lasts 23 hours. Adding a fixed 24 hours would land
    // at 01:00 on the 31st instead of midnight.
    EXPECT_EQ(spring[1].id.secsTo(spring[2].id), 23 * 3600);
    EXPECT_EQ(spring[2].id.toTimeZone(QTimeZone("Europe/Berlin")).time(), QTime(0, 0));
}

TEST(RowState, JoinFromTheOpeningSoonWithinTheHourLaterAfter)
{
    const QDateTime now = utc("2025-03-05T12:00:00Z");
    struct Case
    {
        // Both offsets count from now, so a negative start means the call should already have
        // begun.
        qint64 startInMs;
        qint64 opensInMs;
        RowState expected;
    };
    using K = RowState::Kind;
    // An opened call is joinable however far off its start is. Otherwise a start within 3,600,000
    // ms is soon, and half a second more is later. Minutes are rounded up: 61,000 ms gives 2,
    // 1,000 gives 1, -30,000 gives 0 and -61,000 gives -1.
    const Case cases[] = {
        { 3'600'000, 60'000, { K::soon, 60 } },
        { 3'600'500, 60'000, { K::later, 0 } },
        { 61'000, 60'000, { K::soon, 2 } },
        { 1'000, 500, { K::soon, 1 } },
        { qint64 { 3'600'000 } * 5, 0, { K::join, 0 } }, // opens now, whatever the start
        { -30'000, 60'000, { K::soon, 0 } },
        { -61'000, 60'000, { K::soon, -1 } },
    };
    for (const Case& c : cases) {
        UpcomingCall planned = call("r", "2025-03-05T12:00:00Z");
        planned.startsAt = now.addMSecs(c.startInMs);
        planned.opensAt = now.addMSecs(c.opensInMs);
        const RowState state = RowState::of(planned, now);
        EXPECT_EQ(state.kind, c.expected.kind) << c.startInMs;
        EXPECT_EQ(state.minutes, c.expected.minutes) << c.startInMs;
    }
}

TEST(PlannerProblem, ServiceCodesMapExactly)
{
    struct Case
    {
        APIError error;
        PlannerProblem expected;
    };
    // A problem needs both the kind of error and the exact code. "started" counts in a conflict
    // but not in a 500, and "Started" does not count at all. A network error is offline whatever
    // its text says.
    const Case cases[] = {
        { APIError::notFound(u"not_found"_s), PlannerProblem::gone },
        { APIError::notFound(u""_s), PlannerProblem::other },
        { APIError::forbidden(u"not_host"_s), PlannerProblem::notHost },
        { APIError::conflict(u"started"_s), PlannerProblem::started },
        { APIError::conflict(u"Started"_s), PlannerProblem::other },
        { APIError::conflict(u"cancelled"_s), PlannerProblem::cancelled },
        { APIError::invalid(u"starts_at_out_of_range"_s), PlannerProblem::outOfRange },
        { APIError::network(u"whatever"_s), PlannerProblem::offline },
        { APIError::http(500, u"started"_s), PlannerProblem::other },
        { APIError::linkGone(u"not_found"_s), PlannerProblem::other },
        { APIError::signedOut(), PlannerProblem::other },
    };
    for (const Case& c : cases)
        EXPECT_EQ(plannerProblem(c.error), c.expected) << c.error.debugDescription().toStdString();
    EXPECT_EQ(plannerProblem(std::make_exception_ptr(std::runtime_error("disk"))), PlannerProblem::other);
    // An APIError inside an exception pointer is mapped just as if it had been passed directly.
    EXPECT_EQ(plannerProblem(std::make_exception_ptr(APIError::network(u""_s))), PlannerProblem::offline);
    // Not every throw is an exception class; none gets out.
    EXPECT_EQ(plannerProblem(std::make_exception_ptr(42)), PlannerProblem::other);
    EXPECT_EQ(plannerProblem(std::make_exception_ptr(u"text"_s)), PlannerProblem::other);
    // A null pointer holds no exception, and rethrowing one is undefined behaviour, so this case
    // must be handled before any rethrow.
    EXPECT_EQ(plannerProblem(std::exception_ptr()), PlannerProblem::other);
}

// Gives each test a new CallsModel that has not loaded anything yet.
class CallsModelTest : public SignedInTest
{
protected:
    void SetUp() override
    {
        SignedInTest::SetUp();
        model = std::make_unique<CallsModel>(*session);
    }

    std::unique_ptr<CallsModel> model;
};

TEST_F(CallsModelTest, LoadKeepsTheListTheErrorAndLoadedAsTheOutcomeSays)
{
    // The spies count notifications, to show that signals follow real changes and not each load.
    QSignalSpy upcoming(model.get(), &CallsModel::upcomingChanged);
    QSignalSpy errors(model.get(), &CallsModel::errorChanged);
    QSignalSpy loaded(model.get(), &CallsModel::loadedChanged);
    const QByteArray list = "[" + callJson("a1", "2025-03-05T22:30:00Z") + "]";

    server.answerOnce("GET", "/calls/upcoming", standin::Answer::json(list));
    run(model->load());
    EXPECT_EQ(model->count(), 1);
    EXPECT_TRUE(model->loaded());
    EXPECT_EQ(upcoming.count(), 1);
    EXPECT_EQ(loaded.count(), 1);

    // The same list again: nobody hears of it.
    server.answerOnce("GET", "/calls/upcoming", standin::Answer::json(list));
    run(model->load());
    EXPECT_EQ(upcoming.count(), 1);
    EXPECT_EQ(errors.count(), 0);

    // A failure keeps the list and shows the error; the same error twice notifies once.
    server.answerOnce("GET", "/calls/upcoming", standin::Answer::error(500, u"boom"_s));
    // Queued twice because each of the two loads below uses up one answer.
    server.answerOnce("GET", "/calls/upcoming", standin::Answer::error(500, u"boom"_s));
    run(model->load());
    run(model->load());
    // The list from the last successful load stays visible beside the error.
    EXPECT_EQ(model->count(), 1);
    ASSERT_TRUE(model->error());
    EXPECT_EQ(*model->error(), APIError::http(500, u"boom"_s));
    EXPECT_EQ(errors.count(), 1);

    // A 404 means no calls and no error.
    server.answerOnce("GET", "/calls/upcoming", standin::Answer::error(404, u"not_found"_s));
    run(model->load());
    EXPECT_EQ(model->count(), 0);
    // The 404 also clears the error left by the 500. ProposalModel differs here: it keeps its
    // problem through a 404.
    EXPECT_FALSE(model->error());
    // Loaded changed once, with the first answer, and neither the failures nor the 404 set it
    // back.
    EXPECT_EQ(loaded.count(), 1);

    // An unreadable answer is an error of its own.
    server.answerOnce("GET", "/calls/upcoming", standin::Answer::json(R"([{"room":"x"}])"));
    run(model->load());
    // The entry lacks its required keys, so the failure comes from decoding a successful answer.
    // It is kept as an error with its own message prefix.
    ASSERT_TRUE(model->error());
    EXPECT_TRUE(model->error()->message().startsWith(u"Unexpected response: "_s));
}

TEST_F(CallsModelTest, ALoadStartedEarlierCannotHideTheListOfALaterOne)
{
    const QByteArray before = "[" + callJson("old", "2025-03-05T22:30:00Z") + "]";
    const QByteArray after
        = "[" + callJson("old", "2025-03-05T22:30:00Z") + "," + callJson("new", "2025-03-06T10:00:00Z") + "]";
    // The two list answers are used in the order they are queued: the held one goes to the first
    // load, the other to the reload after create().
    server.answerOnce("GET", "/calls/upcoming", standin::Answer::json(before).hold());
    server.answerOnce("POST", "/rooms", standin::Answer::json(R"({"room":"new","url":"https://kirun.example/r/new"})"));
    server.answerOnce("GET", "/calls/upcoming", standin::Answer::json(after));

    auto stale = model->load(); // answered last
    // The first request must be at the server before create() runs, or the reload could take the
    // held answer and never finish.
    ASSERT_TRUE(waitUntil([&] { return server.heldCount() == 1; }));
    const RoomLink link = run(model->create({ utc("2025-03-06T10:00:00Z"), std::nullopt, u"Ann"_s, 45 }));
    EXPECT_EQ(link.room, u"new"_s);
    // Two calls, though the first load is still waiting: create() did its own reload and did not
    // join the running one.
    EXPECT_EQ(model->count(), 2);
    server.releaseAll();
    // Runs the older load to its end, so its answer has really been handled before the list is
    // checked again.
    run(std::move(stale));
    EXPECT_EQ(model->count(), 2) << "the older answer must not win";
    EXPECT_TRUE(model->loaded());
}

TEST_F(CallsModelTest, ChangesSendTheirRequestsReloadAndRaiseFailuresUnchanged)
{
    // A standing answer, because each successful change asks for the list once more.
    server.answer("GET", "/calls/upcoming", standin::Answer::json("[]"));
    server.answerOnce("POST", "/rooms", standin::Answer::json(R"({"room":"r1","url":"https://kirun.example/r/r1"})"));
    server.answerOnce(
        "PATCH", "/rooms/r1", standin::Answer::json(R"({"room":"r1","url":"https://kirun.example/r/r1"})"));
    server.answerOnce("POST", "/rooms/r1/cancel", standin::Answer::json("{}"));

    // 14:00 in Berlin on 2025-03-30 (summer time from 03:00) is 12:00 UTC.
    ScheduleForm form;
    // Only the date of this moment matters; the time comes from the hour and minute below, read in
    // the form's zone.
    form.day = utc("2025-03-30T10:00:00Z");
    form.zone = QTimeZone("Europe/Berlin");
    form.hour = 14;
    form.minute = 0;
    // The spaces are trimmed: the body checked below carries "Ann".
    form.guestName = u"  Ann  "_s;
    run(model->create(form.request()));
    // The 750 ms are cut off when the start is written, so the body says 12:00:00Z. The two absent
    // values must not appear as keys.
    run(model->move(u"r1"_s, utc("2025-03-30T12:00:00.750Z"), std::nullopt, std::nullopt));
    run(model->cancel(u"r1"_s));
    // One reload each for the create, the move and the cancel.
    EXPECT_EQ(server.count("GET", "/calls/upcoming"), 3);

    QList<QByteArray> bodies;
    for (const auto& r : server.requests()) {
        // Leaves out the reloads and the cancel, whose body is empty, so two bodies remain.
        if (r.method != "GET" && !r.body.isEmpty())
            bodies << r.body;
    }
    const QJsonArray read = readByNode(bodies);
    ASSERT_EQ(read.size(), 2);
    // The minutes are sent although the test never set them, so the form supplies a length of its
    // own.
    EXPECT_EQ(
        read[0].toObject().value(u"keys"_s).toArray(), QJsonArray({ u"invitee_name"_s, u"minutes"_s, u"starts_at"_s }));
    EXPECT_EQ(read[0].toObject().value(u"value"_s).toObject().value(u"starts_at"_s), u"2025-03-30T12:00:00Z"_s);
    EXPECT_EQ(read[0].toObject().value(u"value"_s).toObject().value(u"invitee_name"_s), u"Ann"_s);
    EXPECT_EQ(read[1].toObject().value(u"keys"_s).toArray(), QJsonArray({ u"starts_at"_s }));
    EXPECT_EQ(read[1].toObject().value(u"value"_s).toObject().value(u"starts_at"_s), u"2025-03-30T12:00:00Z"_s);
    for (const QJsonValue& body : read)
        EXPECT_TRUE(body.toObject().value(u"nulls"_s).toArray().isEmpty());

    // A refused change raises the service's error and does not reload.
    server.answerOnce("POST", "/rooms/r1/cancel", standin::Answer::error(409, u"started"_s));
    const std::optional<APIError> refused = errorOf(model->cancel(u"r1"_s));
    ASSERT_TRUE(refused);
    EXPECT_EQ(plannerProblem(*refused), PlannerProblem::started);
    // Still three: a refused change leaves the list as it is.
    EXPECT_EQ(server.count("GET", "/calls/upcoming"), 3);
}

TEST_F(CallsModelTest, HostileRoomCodesStayOneSegment)
{
    server.answer("GET", "/calls/upcoming", standin::Answer::json("[]"));
    // The slashes in the code are escaped, so "../me/calendar" stays one segment and cannot climb
    // to another endpoint.
    server.answerOnce("POST", "/rooms/..%2Fme%2Fcalendar/cancel", standin::Answer::json("{}"));
    run(model->cancel(u"../me/calendar"_s));
    EXPECT_EQ(server.count("POST", "/rooms/..%2Fme%2Fcalendar/cancel"), 1);
    EXPECT_EQ(server.count("DELETE", "/me/calendar"), 0);
    // Two dots contain nothing to escape, and URL handling may resolve them as a step up, so such
    // a code is refused as invalid.
    const std::optional<APIError> dots = errorOf(model->cancel(u".."_s));
    ASSERT_TRUE(dots);
    EXPECT_EQ(dots->kind(), APIError::Kind::invalid);

    // The base address keeps its own path, /app/, while the slashes, "?" and "#" of the room code
    // are escaped.
    const QUrl file = Endpoints::calendarFile(QUrl(u"https://kirun.example/app/"_s), u"a/../b?x#y"_s, u"de"_s);
    EXPECT_EQ(file.toString(QUrl::FullyEncoded),
        u"https://kirun.example/app/rooms/a%2F..%2Fb%3Fx%23y/calendar.ics?lang=de"_s);
    EXPECT_EQ(
        Endpoints::calendarFile(QUrl(u"https://kirun.example"_s), u"r1"_s, u"pt-BR"_s).toString(QUrl::FullyEncoded),
        u"https://kirun.example/rooms/r1/calendar.ics?lang=pt-BR"_s);
    // This function returns an address, so a refused code shows as an empty URL, not as an error.
    EXPECT_TRUE(Endpoints::calendarFile(QUrl(u"https://kirun.example"_s), u".."_s, u"de"_s).isEmpty());
}

} // namespace
} // namespace kirun::test
