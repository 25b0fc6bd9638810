// The stand-in's planner and calendar, as local runs and the planning roads
// use them: read through the app's own models and requests.
#include "Features.h"
#include "KirunKit/api/RoomEndpoints.h"
#include "KirunKit/api/SchedulingEndpoints.h"
#include "KirunKit/app/DeepLink.h"
#include "KirunKit/scheduling/BusyCalendar.h"
#include "KirunKit/scheduling/CalendarConnect.h"
#include "KirunKit/scheduling/CallsModel.h"
#include "KirunKit/scheduling/GoogleAuthorizer.h"
#include "SchedulingFixture.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QRegularExpression>

using namespace Qt::StringLiterals;

namespace kirun::test {
namespace {

const QString sofia = u"7d1c2a3b-1111-4000-8000-000000000009"_s;
const QString olu = u"7d1c2a3b-1111-4000-8000-000000000005"_s;

// Plans calls through the app's model, then checks them against a freshly loaded list. The `run`
// helper waits for a task and passes on its exception, which is what the `EXPECT_THROW` checks
// rely on.
class StandInPlannerTest : public SignedInTest
{
protected:
    void SetUp() override
    {
        // The order matters: the base makes the session and stores its tokens, and the planner has
        // to be installed on the server before `load()` asks it for the calls.
        SignedInTest::SetUp();
        standin::installFeatures(server); // the planner and the fake sign-in providers
        model = std::make_unique<CallsModel>(*session);
        run(calls().load());
    }

    // Loads the list again on each call, so the result is what the service holds now, not what the
    // model kept from an earlier step. The call is returned by value and stays usable after the
    // next load; a room that is not listed gives an empty optional.
    std::optional<UpcomingCall> listed(const QString& room)
    {
        run(calls().load());
        for (const UpcomingCall& call : calls().upcoming()) {
            if (call.room == room)
                return call;
        }
        return std::nullopt;
    }

    // Tomorrow's `hour` o'clock, UTC, on the minute.
    static QDateTime tomorrowAt(int hour)
    {
        // Always in the future, whatever the hour of the run: at 23:30 UTC, `tomorrowAt(9)` is
        // still nine and a half hours away. With no seconds or milliseconds, the time can be
        // compared exactly after a trip through JSON.
        return QDateTime(QDateTime::currentDateTimeUtc().date().addDays(1), QTime(hour, 0), Qt::UTC);
    }

    CallsModel& calls() const { return *model; }

    // Built on the base's session; as a member of the derived class it is destroyed before that
    // session.
    std::unique_ptr<CallsModel> model;
};

TEST_F(StandInPlannerTest, SeededCallsCarryLinksTheAppOpens)
{
    // Stops here when too few calls are seeded, since the loop below would pass without checking
    // anything on an empty list.
    ASSERT_GE(calls().upcoming().size(), 5);
    for (const UpcomingCall& call : calls().upcoming()) {
        SCOPED_TRACE(call.room.toStdString());
        EXPECT_TRUE(DeepLink::isRoomCode(call.room));
        const auto link = DeepLink::parse(call.url);
        // Has to be an ASSERT: the next line dereferences the optional and takes this alternative
        // out of the variant.
        ASSERT_TRUE(link && std::holds_alternative<DeepLink::CallRoomLink>(*link));
        EXPECT_EQ(std::get<DeepLink::CallRoomLink>(*link).code, call.room);
        EXPECT_EQ(
            run(session->send(Endpoints::visitRoom(call.room, u"en"_s, u"Europe/Berlin"_s, true))).status.isEmpty(),
            false);
    }
    // One of them lets people in already, so "Join" shows.
    const QDateTime now = QDateTime::currentDateTimeUtc();
    // The start counts and the end does not: a call open from 10:00 that ends at 10:45 matches at
    // 10:00 but no longer at 10:45.
    EXPECT_TRUE(std::any_of(calls().upcoming().cbegin(), calls().upcoming().cend(),
        [&](const UpcomingCall& call) { return call.opensAt <= now && call.endsAt() > now; }));
}

TEST_F(StandInPlannerTest, APlannedCallIsListedAtItsTimeAndMovesAndCancellationsStick)
{
    const QDateTime start = tomorrowAt(15);
    // The other person is given either by id, as here, or by a guest's name in the third field, as
    // further down; the field not used stays empty.
    const RoomLink link = run(calls().create({ start, sofia, std::nullopt, 45 }));
    EXPECT_TRUE(DeepLink::isRoomCode(link.room)) << link.room.toStdString();
    EXPECT_EQ(link.startsAt, start);
    std::optional<UpcomingCall> call = listed(link.room);
    ASSERT_TRUE(call);
    EXPECT_EQ(call->startsAt, start);
    EXPECT_EQ(call->minutes, 45);
    ASSERT_TRUE(call->other);
    EXPECT_EQ(call->other->name, u"Sofia Rossi"_s);
    EXPECT_EQ(call->role, u"host"_s);

    // A guest invited by name.
    const RoomLink guest = run(calls().create({ tomorrowAt(9), std::nullopt, u"  Guest Bo "_s, 30 }));
    ASSERT_TRUE(listed(guest.room));
    // The spaces around the typed name are gone by the time the call is listed.
    EXPECT_EQ(listed(guest.room)->other->name, u"Guest Bo"_s);
    EXPECT_FALSE(listed(guest.room)->other->hasApp);

    // Moved, then cancelled: the list follows, and the link says it is gone.
    run(calls().move(link.room, start.addDays(1), 60, std::nullopt));
    // `call` is a copy from before the move, so it has to be fetched again to show the new time
    // and length.
    call = listed(link.room);
    ASSERT_TRUE(call);
    EXPECT_EQ(call->startsAt, start.addDays(1));
    EXPECT_EQ(call->minutes, 60);
    run(calls().cancel(link.room));
    EXPECT_FALSE(listed(link.room));
    // A cancelled room still answers a visit, with a flag instead of an error, while cancelling it
    // a second time throws.
    EXPECT_TRUE(run(session->send(Endpoints::visitRoom(link.room, std::nullopt, std::nullopt, true))).cancelled);
    EXPECT_THROW(run(calls().cancel(link.room)), APIError);

    // Someone else's call cannot be moved; a link to talk now is no planned call.
    EXPECT_THROW(run(calls().move(u"meethadd23"_s, start, 30, std::nullopt)), APIError);
    // Without a planned time the room has no start and stays off the list, yet its creator still
    // joins it as host.
    const RoomLink now = run(session->send(Endpoints::createRoom()));
    EXPECT_TRUE(DeepLink::isRoomCode(now.room));
    EXPECT_FALSE(now.startsAt);
    EXPECT_FALSE(listed(now.room));
    EXPECT_EQ(run(session->send(Endpoints::joinRoom(now.room, u"install"_s, std::nullopt))).role, u"host"_s);
}

TEST_F(StandInPlannerTest, OlusProposalIsAcceptedIntoACallAndAnOwnOneWaits)
{
    const std::optional<CallProposal> theirs = run(session->send(Endpoints::callProposal(olu)));
    ASSERT_TRUE(theirs);
    EXPECT_FALSE(theirs->mine);
    // Accepting uses the proposal up: it becomes a room in the list at the proposed time, and
    // asking for the proposal again finds none.
    const RoomLink link = run(session->send(Endpoints::acceptProposal(theirs->id)));
    EXPECT_TRUE(DeepLink::isRoomCode(link.room));
    const std::optional<UpcomingCall> call = listed(link.room);
    ASSERT_TRUE(call);
    EXPECT_EQ(call->startsAt, theirs->startsAt);
    EXPECT_EQ(call->other->name, u"Olu Adeyemi"_s);
    EXPECT_FALSE(run(session->send(Endpoints::callProposal(olu))));

    const QString chen = u"7d1c2a3b-1111-4000-8000-000000000010"_s;
    // Nothing is open with this person beforehand, so the proposal read back below can only be the
    // one sent here.
    EXPECT_FALSE(run(session->send(Endpoints::callProposal(chen))));
    const CallProposal mine = run(session->send(Endpoints::proposeCall(chen, tomorrowAt(10), 30)));
    EXPECT_TRUE(mine.mine);
    EXPECT_EQ(run(session->send(Endpoints::callProposal(chen))), mine);
    // Declining also works on one's own proposal and takes it back.
    run(session->send(Endpoints::declineProposal(mine.id)));
    EXPECT_FALSE(run(session->send(Endpoints::callProposal(chen))));
}

// `scripts/run --standin` points the app's Google endpoints at the fake
// sign-in providers: their code, asked for the service's client, comes with
// the server code that connects the calendar.
TEST_F(StandInPlannerTest, TheFakeGoogleOfLocalRunsConnectsTheCalendar)
{
    BusyCalendar busy(*session);
    run(busy.refresh());
    ASSERT_TRUE(busy.connected());
    run(session->send(Endpoints::disconnectCalendar()));
    run(busy.refresh());
    ASSERT_FALSE(busy.connected());

    // The browser: the provider's page, then its "Continue as Sam Rivera".
    QNetworkAccessManager network;
    // Returns at once, as opening a real browser does; the page is fetched and approved from the
    // event loop while `run` waits below.
    const auto browse = [&network](const QUrl& url) {
        QNetworkReply* page = network.get(QNetworkRequest(url));
        QObject::connect(page, &QNetworkReply::finished, page, [&network, page, url] {
            page->deleteLater();
            const QRegularExpression press(uR"re(id="press" href="([^"]+)")re"_s);
            const QString href = press.match(QString::fromUtf8(page->readAll())).captured(1);
            // The link comes from HTML, so `a=1&amp;b=2` has to become `a=1&b=2` before it is a
            // usable query. Resolving it against the page's address lets the link be relative.
            QNetworkRequest approve(url.resolved(QUrl(QString(href).replace(u"&amp;"_s, u"&"_s))));
            approve.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::NoLessSafeRedirectPolicy);
            QNetworkReply* back = network.get(approve);
            QObject::connect(back, &QNetworkReply::finished, back, &QObject::deleteLater);
        });
        return true;
    };
    GoogleEndpoints endpoints;
    endpoints.authorize = server.baseUrl().resolved(QUrl(u"/fake/google/authorize"_s));
    endpoints.token = server.baseUrl().resolved(QUrl(u"/fake/google/token"_s));
    // The time limit makes a sign-in that never comes back fail the test instead of hanging it.
    auto google = std::make_shared<BrowserGoogleAuthorizer>(endpoints, browse, nullptr, std::chrono::seconds(10));
    run(CalendarConnect::run(&busy, google, u"standin-google"_s));
    // Checked on both sides: `busy` knows without another refresh, and the service itself reports
    // the connection.
    EXPECT_TRUE(busy.connected());
    EXPECT_TRUE(run(session->send(Endpoints::calendarState())).connected);
}

} // namespace
} // namespace kirun::test
