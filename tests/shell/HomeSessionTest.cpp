// The signed-in window's rhythm against the stand-in service: which requests
// its models send, in which order, when the realtime line runs, and how
// notifications and links switch its section.
#include "KirunKit/shell/HomeSession.h"

#include "KirunKit/app/AppModel.h"
#include "KirunKit/client/AuthSession.h"
#include "KirunKit/client/TokenStore.h"
#include "KirunKit/events/AppNotifier.h"
#include "StandIn.h"
#include "Wait.h"

#include <QCoro/QCoroNetworkReply>
#include <QNetworkAccessManager>
#include <QNetworkReply>

#include <gtest/gtest.h>

#include <memory>

namespace {

using namespace Qt::StringLiterals;
using kirun::AppNotification;
using kirun::HomeSession;
using kirun::HomeTab;
using kirun::SectionModelEntry;
using kirun::Topic;
using Start = SectionModelEntry::Start;

// A model that does what a real one does on the wire: one request per load,
// and fetching only the inbox when notes are waiting.
class ServiceModel : public QObject, public kirun::SectionModel
{
public:
    // The service is kept by reference and must outlive the model; the parent owns the model.
    ServiceModel(kirun::standin::StandIn& service, QString path, QList<Topic> topics, QObject* parent)
        : QObject(parent)
        , m_service(service)
        , m_path(std::move(path))
        , m_topics(std::move(topics))
    { }

    // Empty until setUnread() is called, meaning that this model counts nothing.
    std::optional<int> unreadCount;
    int badgeSyncs = 0;

    QCoro::Task<void> reload() override { return get(m_service.baseUrl(), m_path); }
    QList<Topic> topics() const override { return m_topics; }
    // Notes fetch just the inbox; every other topic falls back to the full load, so the path seen
    // by the service tells the two apart.
    QCoro::Task<void> refresh(Topic topic) override
    {
        return topic == Topic::notes ? get(m_service.baseUrl(), u"/notes/inbox"_s) : reload();
    }
    std::optional<int> unread() const override { return unreadCount; }
    QCoro::Task<void> syncBadge() override
    {
        ++badgeSyncs;
        co_return;
    }
    // The value is stored before the announcement, since whoever listens reads it through
    // unread().
    void setUnread(int count)
    {
        unreadCount = count;
        unreadMayHaveChanged();
    }

private:
    // Static and with its arguments by value, so the coroutine owns all it needs and a model may
    // be deleted during a request. The manager lives in the coroutine until the reply is in, and
    // the reply, declared later, is destroyed before it.
    static QCoro::Task<void> get(QUrl url, QString path)
    {
        QNetworkAccessManager network;
        url.setPath(path);
        std::unique_ptr<QNetworkReply> reply(co_await network.get(QNetworkRequest(url)));
    }

    kirun::standin::StandIn& m_service;
    QString m_path;
    QList<Topic> m_topics;
};

class HomeSessionTest : public ::testing::Test
{
protected:
    void SetUp() override { ASSERT_TRUE(service.start()); }

    // Paths in the order the service received the requests, since the last clearRequests().
    QList<QByteArray> paths() const
    {
        QList<QByteArray> seen;
        for (const auto& request : service.requests())
            seen << request.path;
        return seen;
    }

    // The account's four models as the app lists them, registered here.
    QList<SectionModelEntry> entries()
    {
        // The inner function runs after entries() has returned, so it copies its values. It also
        // holds the fixture, which the sessions in the tests do not outlive.
        const auto entry = [this](QString name, Start start, QString path, QList<Topic> topics) {
            return SectionModelEntry { name, start,
                [this, name, path, topics](
                    kirun::AppModel&, QObject* owner) -> std::pair<QObject*, kirun::SectionModel*> {
                    // Read when a model is made, not when it is listed, so a test must change it
                    // before start().
                    if (!available)
                        return { nullptr, nullptr };
                    made << name;
                    auto* model = new ServiceModel(service, path, topics, owner);
                    // The same object twice, once as the QObject that is owned and once as the
                    // interface the session talks to.
                    return { model, model };
                } };
        };
        // The list covers each way of starting: calls are left to their section, people and
        // requests load one after the other, and the busy calendar does not wait for them. The
        // calendar also has no topics, so topic reloads must pass it by.
        return {
            entry(u"calls"_s, Start::onShow, u"/calls/upcoming"_s, { Topic::calls }),
            entry(u"people"_s, Start::inTurn, u"/people"_s, { Topic::notes }),
            entry(u"busy"_s, Start::alongside, u"/me/calendar"_s, {}),
            entry(u"requests"_s, Start::inTurn, u"/requests"_s, { Topic::requests }),
        };
    }

    // In order: start the realtime line, stop it, set the badge. Each just records its call.
    HomeSession::Seams seams()
    {
        return { [this] { ++liveStarts; }, [this] { ++liveStops; }, [this](int count) { badges << count; } };
    }

    std::unique_ptr<HomeSession> makeSession() { return std::make_unique<HomeSession>(app, entries(), seams()); }

    // The cast holds because every model the fixture makes is a ServiceModel; a missing one stays
    // null.
    ServiceModel* people(HomeSession& session) { return static_cast<ServiceModel*>(session.model(u"people"_s)); }

    kirun::standin::StandIn service;
    kirun::AuthSession auth { QUrl(u"http://127.0.0.1:9"_s), std::make_shared<kirun::MemoryTokenStore>() };
    kirun::AppModel app { auth };
    QStringList made;
    bool available = true;
    int liveStarts = 0;
    int liveStops = 0;
    QList<int> badges;
};

TEST_F(HomeSessionTest, StartCreatesTheModelsInOrderLoadsThenStartsTheLineAfterBothLoads)
{
    // Holding this reply freezes the start midway, where the order can be observed.
    service.answerOnce("GET", "/people", kirun::standin::Answer::json("[]").hold());
    auto session = makeSession();

    const auto started = std::make_shared<bool>(false);
    // The lambda captures nothing and takes parameters instead: the lambda object is gone after
    // this statement, while parameters are copied into the coroutine and last as long as it does.
    [](HomeSession* s, std::shared_ptr<bool> done) -> QCoro::Task<void> {
        co_await s->start();
        *done = true;
    }(session.get(), started);

    // The event loop has not run since the call, so the models must be made before the start first
    // waits for anything.
    EXPECT_EQ(made, (QStringList { u"calls"_s, u"people"_s, u"busy"_s, u"requests"_s }));
    ASSERT_TRUE(kirun::test::waitUntil([&] { return service.heldCount() == 1; }));
    kirun::test::spin(std::chrono::milliseconds(100));
    // The calendar goes alongside; requests wait for the people.
    EXPECT_EQ(service.count("GET", "/requests"), 0);
    EXPECT_EQ(liveStarts, 0);

    service.releaseAll();
    ASSERT_TRUE(kirun::test::waitUntil([&] { return *started; }));
    EXPECT_EQ(service.count("GET", "/me/calendar"), 1);
    const QList<QByteArray> seen = paths();
    EXPECT_LT(seen.indexOf("/people"), seen.indexOf("/requests"));
    EXPECT_EQ(service.count("GET", "/calls/upcoming"), 0); // the Calls section loads it
    EXPECT_EQ(liveStarts, 1);

    // A later showing keeps the models and the running line.
    kirun::test::run(session->start());
    EXPECT_EQ(made.size(), 4);
    EXPECT_EQ(liveStarts, 1);
    EXPECT_EQ(liveStops, 0);

    // The content goes away: its line stops with it, once.
    session.reset();
    EXPECT_EQ(liveStops, 1);
}

TEST_F(HomeSessionTest, ActivationReloadsEverythingOneAfterAnother)
{
    auto session = makeSession();
    kirun::test::run(session->start());
    // The calendar loads alongside, so its request is awaited before the log is cleared; otherwise
    // it could turn up later among the reloads.
    ASSERT_TRUE(kirun::test::waitUntil([&] { return service.count("GET", "/me/calendar") == 1; }));
    service.clearRequests();

    // Every reply is held, so each reload must be released before the next can begin. Two requests
    // at once would show as a held count or a path count that is too high.
    service.answer("GET", "*", kirun::standin::Answer::json("{}").hold());
    session->activated();
    // Not the order of entries(): the two models that load in turn go first, then the calls, then
    // the calendar.
    const QList<QByteArray> order { "/people", "/requests", "/calls/upcoming", "/me/calendar" };
    for (qsizetype i = 0; i < order.size(); ++i) {
        ASSERT_TRUE(kirun::test::waitUntil([&] { return service.heldCount() == 1; })) << i;
        kirun::test::spin(std::chrono::milliseconds(50));
        ASSERT_EQ(paths().size(), i + 1) << "only one reload at a time";
        EXPECT_EQ(paths().constLast(), order[i]);
        service.releaseAll();
    }
    // A pause after the fourth release, to show that no fifth request follows.
    kirun::test::spin(std::chrono::milliseconds(100));
    EXPECT_EQ(paths().size(), order.size());
}

// Every model registered above gets the reloads of its topics.
TEST_F(HomeSessionTest, NotificationsReloadTheirModelsOrSwitchTheSection)
{
    auto session = makeSession();
    kirun::test::run(session->start());
    ASSERT_TRUE(kirun::test::waitUntil([&] { return service.count("GET", "/me/calendar") == 1; }));

    // One session runs through all rows, so the section carries over: it stays on Calls through
    // the reloads, moves to Conversations, and the last row brings it back.
    const struct
    {
        AppNotification notification;
        const char* path; // nullptr: no request
        HomeTab tab;
    } cases[] = {
        { AppNotification::kirunNotesWaiting, "/notes/inbox", HomeTab::Calls },
        { AppNotification::kirunRequestsChanged, "/requests", HomeTab::Calls },
        { AppNotification::kirunCallsChanged, "/calls/upcoming", HomeTab::Calls },
        { AppNotification::kirunShowRequests, nullptr, HomeTab::Conversations },
        { AppNotification::kirunShowCalls, nullptr, HomeTab::Calls },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(kirun::notificationName(c.notification).toStdString());
        service.clearRequests();
        kirun::AppNotifier::instance().post(c.notification);
        if (c.path) {
            ASSERT_TRUE(kirun::test::waitUntil([&] { return !service.requests().empty(); }));
            kirun::test::spin(std::chrono::milliseconds(50));
            EXPECT_EQ(paths(), QList<QByteArray> { c.path });
        } else {
            kirun::test::spin(std::chrono::milliseconds(100));
            EXPECT_TRUE(service.requests().empty());
        }
        EXPECT_EQ(session->tab(), c.tab);
    }

    // A live event reloads every model of its topics (each on its own, so
    // they may reach the service in any order).
    service.clearRequests();
    // This event concerns calls, notes and requests, hence three requests. The people model
    // answers for notes and so asks for the inbox, not its full list. Sorting makes the comparison
    // independent of arrival.
    kirun::liveSignal(u"proposal_accepted"_s);
    ASSERT_TRUE(kirun::test::waitUntil([&] { return service.requests().size() == 3; }));
    QList<QByteArray> seen = paths();
    std::sort(seen.begin(), seen.end());
    EXPECT_EQ(seen, (QList<QByteArray> { "/calls/upcoming", "/notes/inbox", "/requests" }));

    // Once the content is gone, nothing listens.
    session.reset();
    service.clearRequests();
    kirun::AppNotifier::instance().post(AppNotification::kirunCallsChanged);
    kirun::test::spin(std::chrono::milliseconds(100));
    EXPECT_TRUE(service.requests().empty());
}

TEST_F(HomeSessionTest, TheLineComingBackReloadsEachModelThatFollowsTopicsOnce)
{
    auto session = makeSession();
    kirun::test::run(session->start());
    ASSERT_TRUE(kirun::test::waitUntil([&] { return service.count("GET", "/me/calendar") == 1; }));
    service.clearRequests();

    // In contrast to a live event, the people model loads in full here. The three paths are
    // compared unsorted, in the order of entries().
    session->lineCameBack();
    ASSERT_TRUE(kirun::test::waitUntil([&] { return service.requests().size() == 3; }));
    kirun::test::spin(std::chrono::milliseconds(100));
    // Full loads, not just the waiting notes: the busy calendar follows no
    // topic and is left alone.
    EXPECT_EQ(paths(), (QList<QByteArray> { "/calls/upcoming", "/people", "/requests" }));
}

TEST_F(HomeSessionTest, WithoutModelsNothingIsRequestedAndTheLineStillStarts)
{
    // Must be set before start(), which then gets a null pair from each entry; loading, activation
    // and notifications all have to cope with that.
    available = false;
    auto session = makeSession();
    kirun::test::run(session->start());
    kirun::AppNotifier::instance().post(AppNotification::kirunNotesWaiting);
    session->activated();
    kirun::AppNotifier::instance().post(AppNotification::kirunShowRequests);
    kirun::test::spin(std::chrono::milliseconds(200));
    EXPECT_TRUE(service.requests().empty());
    EXPECT_EQ(liveStarts, 1);
    // Switching the section needs no model, so it works even here.
    EXPECT_EQ(session->tab(), HomeTab::Conversations);
    EXPECT_EQ(session->model(u"people"_s), nullptr);
    EXPECT_TRUE(badges.isEmpty()); // no model counts anything, no badge
}

TEST_F(HomeSessionTest, TheBadgeFollowsTheUnreadTotalOnlyWhenItChanges)
{
    auto session = makeSession();
    ServiceModel* peopleModel = nullptr;
    kirun::test::run(session->start());
    peopleModel = people(*session);
    ASSERT_NE(peopleModel, nullptr);
    EXPECT_TRUE(badges.isEmpty()); // nothing counted yet

    peopleModel->setUnread(3);
    // Checked without waiting: the badge is updated within setUnread().
    EXPECT_EQ(badges, QList<int> { 3 });
    EXPECT_EQ(session->unread(), 3);
    EXPECT_EQ(session->windowTitle(), u"KIRUN (3)"_s);

    peopleModel->setUnread(3); // saved, but the total is the same
    // Four calls with 3, 3, 0 and 0 change the total twice, so there are two badge values and two
    // badge syncs.
    peopleModel->setUnread(0);
    peopleModel->setUnread(0);
    EXPECT_EQ(badges, (QList<int> { 3, 0 }));
    EXPECT_EQ(peopleModel->badgeSyncs, 2);
    EXPECT_EQ(session->unread(), 0);
}

TEST_F(HomeSessionTest, EachLinkSwitchesTheSectionOnce)
{
    kirun::User user;
    user.onboarded = true;
    // A nickname that came while signed out (or during the start) switches
    // when the content first shows, and only then.
    app.open(u"kirun://@annabel"_s);
    // The link above was opened before the user was applied, so it has to be kept until a session
    // exists.
    app.apply(user);
    auto session = makeSession();
    EXPECT_EQ(session->tab(), HomeTab::Conversations);
    session.reset();
    // A second session on the same app model starts on Calls: the link has already had its switch,
    // and that is remembered beyond the life of the first session.
    session = makeSession();
    EXPECT_EQ(session->tab(), HomeTab::Calls);

    app.open(u"kirun://@benjamin"_s);
    EXPECT_EQ(session->tab(), HomeTab::Conversations);
    EXPECT_EQ(app.pendingNick(), u"benjamin"_s); // left for the conversations screen

    // A wish for a new link leads to Calls. Like the nickname, it stays set after the switch.
    app.setWantsNewLink(true);
    EXPECT_EQ(session->tab(), HomeTab::Calls);
    EXPECT_TRUE(app.wantsNewLink());

    // Signed out and in again: the new content's first link switches too.
    session.reset();
    // Applying no user signs out. The same user then returns, and the links handled before must
    // not keep the next one from switching.
    app.apply(std::nullopt);
    app.apply(user);
    session = makeSession();
    EXPECT_EQ(session->tab(), HomeTab::Calls);
    app.open(u"kirun://@claudia"_s);
    EXPECT_EQ(session->tab(), HomeTab::Conversations);
}

} // namespace
