// The signed-in window's rhythm against the stand-in service: which requests
// its models send, in which order, and when the realtime line runs.
#include "KirunKit/shell/HomeSession.h"

#include "KirunKit/app/NotificationRoutes.h"
#include "StandIn.h"
#include "Wait.h"

#include <QCoro/QCoroNetworkReply>
#include <QNetworkAccessManager>
#include <QNetworkReply>

#include <gtest/gtest.h>

#include <memory>

namespace {

using kirun::HomeModels;
using kirun::HomeSession;
using Kind = HomeModels::Kind;
namespace Names = kirun::NotificationRoutes;

// Models that do what the real ones do on the wire, one request each.
class ServiceModels : public HomeModels
{
public:
    explicit ServiceModels(kirun::standin::StandIn& service)
        : m_service(service)
    { }

    QStringList made;
    bool available = true;
    int unread = 0;
    int badgeSyncs = 0;

    QObject* make(Kind kind, QObject* owner) override
    {
        if (!available)
            return nullptr;
        auto* model = new QObject(owner);
        model->setObjectName(name(kind));
        made << name(kind);
        return model;
    }
    QCoro::Task<void> load(Kind kind, QObject*) override
    {
        const char* paths[] = { "/calls/upcoming", "/people", "/me/calendar", "/requests" };
        co_await get(paths[static_cast<int>(kind)]);
    }
    QCoro::Task<void> receiveNotes(QObject*) override { co_await get("/notes/inbox"); }
    QCoro::Task<void> syncBadge(QObject*) override
    {
        ++badgeSyncs;
        co_return;
    }
    int unreadTotal(QObject*) override { return unread; }

private:
    static QString name(Kind kind)
    {
        const char* names[] = { "calls", "people", "busy", "requests" };
        return QString::fromLatin1(names[static_cast<int>(kind)]);
    }
    QCoro::Task<void> get(const char* path)
    {
        QUrl url = m_service.baseUrl();
        url.setPath(QString::fromLatin1(path));
        std::unique_ptr<QNetworkReply> reply(co_await m_network.get(QNetworkRequest(url)));
    }

    kirun::standin::StandIn& m_service;
    QNetworkAccessManager m_network;
};

class HomeSessionTest : public ::testing::Test
{
protected:
    void SetUp() override { ASSERT_TRUE(service.start()); }

    QList<QByteArray> paths() const
    {
        QList<QByteArray> seen;
        for (const auto& request : service.requests())
            seen << request.path;
        return seen;
    }

    HomeSession::Hooks hooks()
    {
        return { [this] { ++liveStarts; }, [this] { ++liveStops; }, [this](int count) { badges << count; } };
    }

    kirun::standin::StandIn service;
    int liveStarts = 0;
    int liveStops = 0;
    QList<int> badges;
};

TEST_F(HomeSessionTest, StartCreatesTheModelsInOrderLoadsThenStartsTheLineAfterBothLoads)
{
    ServiceModels models(service);
    service.answerOnce("GET", "/people", kirun::standin::Answer::json("[]").hold());
    auto session = std::make_unique<HomeSession>(models, hooks());

    bool started = false;
    [](HomeSession& s, bool& done) -> QCoro::Task<void> {
        co_await s.start();
        done = true;
    }(*session, started);

    EXPECT_EQ(models.made,
        (QStringList {
            QStringLiteral("calls"), QStringLiteral("people"), QStringLiteral("busy"), QStringLiteral("requests") }));
    ASSERT_TRUE(kirun::test::waitUntil([&] { return service.heldCount() == 1; }));
    kirun::test::spin(std::chrono::milliseconds(100));
    // The calendar goes alongside; requests wait for the people.
    EXPECT_EQ(service.count("GET", "/requests"), 0);
    EXPECT_EQ(liveStarts, 0);

    service.releaseAll();
    ASSERT_TRUE(kirun::test::waitUntil([&] { return started; }));
    EXPECT_EQ(service.count("GET", "/me/calendar"), 1);
    const QList<QByteArray> seen = paths();
    EXPECT_LT(seen.indexOf("/people"), seen.indexOf("/requests"));
    EXPECT_EQ(service.count("GET", "/calls/upcoming"), 0); // the Calls section loads it
    EXPECT_EQ(liveStarts, 1);

    // A later showing keeps the models and the running line.
    kirun::test::run(session->start());
    EXPECT_EQ(models.made.size(), 4);
    EXPECT_EQ(liveStarts, 1);
    EXPECT_EQ(liveStops, 0);

    // The content goes away: its line stops with it, once.
    session.reset();
    EXPECT_EQ(liveStops, 1);
}

TEST_F(HomeSessionTest, ActivationReloadsEverythingOneAfterAnother)
{
    ServiceModels models(service);
    HomeSession session(models, hooks());
    kirun::test::run(session.start());
    ASSERT_TRUE(kirun::test::waitUntil([&] { return service.count("GET", "/me/calendar") == 1; }));
    service.clearRequests();

    service.answer("GET", "*", kirun::standin::Answer::json("{}").hold());
    session.activated();
    const QList<QByteArray> order { "/people", "/requests", "/calls/upcoming", "/me/calendar" };
    for (qsizetype i = 0; i < order.size(); ++i) {
        ASSERT_TRUE(kirun::test::waitUntil([&] { return service.heldCount() == 1; })) << i;
        kirun::test::spin(std::chrono::milliseconds(50));
        ASSERT_EQ(paths().size(), i + 1) << "only one reload at a time";
        EXPECT_EQ(paths().constLast(), order[i]);
        service.releaseAll();
    }
    kirun::test::spin(std::chrono::milliseconds(100));
    EXPECT_EQ(paths().size(), order.size());
}

TEST_F(HomeSessionTest, NotificationsReloadTheirModelOrSwitchTheSection)
{
    ServiceModels models(service);
    HomeSession session(models, hooks());
    kirun::test::run(session.start());
    ASSERT_TRUE(kirun::test::waitUntil([&] { return service.count("GET", "/me/calendar") == 1; }));

    const struct
    {
        QStringView name;
        const char* path; // nullptr: no request
        const char* tab;
    } cases[] = {
        { Names::notesWaiting, "/notes/inbox", "calls" },
        { Names::requestsChanged, "/requests", "calls" },
        { Names::callsChanged, "/calls/upcoming", "calls" },
        { Names::showRequests, nullptr, "conversations" },
        { Names::showCalls, nullptr, "calls" },
    };
    for (const auto& c : cases) {
        service.clearRequests();
        session.notify(c.name.toString());
        if (c.path) {
            ASSERT_TRUE(kirun::test::waitUntil([&] { return !service.requests().empty(); })) << c.path;
            kirun::test::spin(std::chrono::milliseconds(50));
            EXPECT_EQ(paths(), QList<QByteArray> { c.path });
        } else {
            kirun::test::spin(std::chrono::milliseconds(100));
            EXPECT_TRUE(service.requests().empty());
        }
        EXPECT_EQ(session.tab(), QString::fromLatin1(c.tab));
    }
}

TEST_F(HomeSessionTest, WithoutModelsNothingIsRequestedAndTheLineStillStarts)
{
    ServiceModels models(service);
    models.available = false;
    HomeSession session(models, hooks());
    kirun::test::run(session.start());
    session.notify(Names::notesWaiting.toString());
    session.activated();
    session.notify(Names::showRequests.toString());
    kirun::test::spin(std::chrono::milliseconds(200));
    EXPECT_TRUE(service.requests().empty());
    EXPECT_EQ(liveStarts, 1);
    EXPECT_EQ(session.tab(), QStringLiteral("conversations"));
    EXPECT_TRUE(badges.isEmpty()); // no people model, no badge
}

TEST_F(HomeSessionTest, TheBadgeFollowsTheUnreadTotalOnlyWhenItChanges)
{
    ServiceModels models(service);
    models.unread = 3;
    HomeSession session(models, hooks());
    kirun::test::run(session.start());
    EXPECT_EQ(badges, QList<int> { 3 });
    EXPECT_EQ(session.unread(), 3);

    session.refreshBadge(); // saved, but the total is the same
    models.unread = 0;
    session.refreshBadge();
    session.refreshBadge();
    EXPECT_EQ(badges, (QList<int> { 3, 0 }));
    EXPECT_EQ(models.badgeSyncs, 2);
    EXPECT_EQ(session.unread(), 0);
}

} // namespace
