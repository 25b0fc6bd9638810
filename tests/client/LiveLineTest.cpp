// The realtime line against the stand-in's "/live", with a fast clock.
#include "KirunKit/client/LiveLine.h"

#include "SessionFixture.h"
#include "Unreachable.h"

#include <QCoro/QCoroTimer>
#include <QTimer>

namespace {

using namespace kirun;
using namespace kirun::test;
using namespace Qt::StringLiterals;
using namespace std::chrono_literals;
using ms = std::chrono::milliseconds;

// A millisecond's wait on the event loop.
QCoro::Task<> aMillisecond()
{
    QTimer timer;
    timer.setSingleShot(true);
    timer.start(1);
    co_await qCoro(timer).waitForTimeout();
}

class Line : public SessionTest
{
protected:
    void SetUp() override
    {
        SessionTest::SetUp();
        storePair(oldPair);
        server.answer("GET", "/me", standin::Answer::json(userJson()));
    }

    // A line that records its waits and takes a millisecond for each.
    std::unique_ptr<LiveLine> makeLine(AuthSession& s)
    {
        auto line = std::make_unique<LiveLine>(s, [this](const QString& type) { events.append(type); });
        line->setSignedIn([this] { return signedIn; });
        line->setSleeper([this](ms duration) {
            waits.push_back(duration);
            return aMillisecond();
        });
        return line;
    }

    bool signedIn = true;
    QStringList events;
    std::vector<ms> waits;
};

TEST(LiveLineAddress, SchemeFollowsTheBaseAndThePathIsAppended)
{
    const std::vector<std::pair<const char*, const char*>> cases = {
        { "http://127.0.0.1:8000", "ws://127.0.0.1:8000/live" },
        { "https://kirun.app/api", "wss://kirun.app/api/live" },
        { "https://kirun.app/api/", "wss://kirun.app/api/live" },
        { "ftp://kirun.app", "wss://kirun.app/live" },
        // The scheme is compared as the address holds it, and addresses hold
        // schemes in lower case.
        { "HTTP://kirun.app", "ws://kirun.app/live" },
    };
    for (const auto& [base, expected] : cases)
        EXPECT_EQ(LiveLine::socketURL(QUrl(QString::fromUtf8(base))), QUrl(QString::fromUtf8(expected))) << base;
    EXPECT_EQ(LiveLine::socketURL(QUrl()), std::nullopt);
}

TEST_F(Line, SendsTheTokenFirstAndPassesOnEventTypes)
{
    auto line = makeLine(*session);
    line->start();
    line->start(); // a second start changes nothing
    ASSERT_TRUE(waitUntil([&] { return server.liveTextReceived().size() == 1; }));
    EXPECT_EQ(server.liveTextReceived().first(), uR"({"token":"old-access"})"_s);

    server.sendLiveText(uR"({"t":"request"})"_s); // before "hello": passed on all the same
    server.sendLiveText(uR"({"t":"hello"})"_s);
    server.sendLiveText(uR"({"t":"note","id":"n1","extra":{"a":1}})"_s);
    server.sendLiveText(uR"({"t":"p"})"_s);
    server.sendLiveText(uR"({"t":3})"_s);
    server.sendLiveText(uR"({"type":"note"})"_s);
    server.sendLiveText(uR"(["note"])"_s);
    server.sendLiveText(u"not json"_s);
    server.sendLiveBinary(R"({"t":"call"})");
    server.sendLiveBinary("{\"t\":\"x\xff\"}");
    server.sendLiveText(uR"({"t":"read"})"_s);
    ASSERT_TRUE(waitUntil([&] { return events.size() == 5; }));
    spin(50ms);
    EXPECT_EQ(events, (QStringList { u"request"_s, u"note"_s, u"call"_s, u"x\uFFFD"_s, u"read"_s }));
    // Bad frames never close the line.
    EXPECT_EQ(server.liveConnectionCount(), 1);
    EXPECT_EQ(server.liveConnectionsOpened(), 1);
    EXPECT_TRUE(waits.empty());

    line->stop();
    ASSERT_TRUE(waitUntil([&] { return server.liveConnectionCount() == 0; }));
    EXPECT_EQ(server.liveCloseCodes(), QList<quint16> { 1001 });
    spin(100ms);
    EXPECT_EQ(server.liveConnectionsOpened(), 1);
}

TEST_F(Line, BacksOffWhileTheServiceRefuses)
{
    AuthSession unreachable(kirun::test::withClosedPort(server.baseUrl()), store);
    auto line = makeLine(unreachable);
    line->start();
    ASSERT_TRUE(waitUntil([&] { return waits.size() >= 8; }));
    line->stop();
    EXPECT_EQ(
        std::vector<ms>(waits.begin(), waits.begin() + 8), (std::vector<ms> { 1s, 2s, 4s, 8s, 16s, 30s, 30s, 30s }));
}

TEST_F(Line, ALiveConnectionResetsTheWaitToOneSecond)
{
    auto line = makeLine(*session);
    line->start();
    ASSERT_TRUE(waitUntil([&] { return server.liveConnectionCount() == 1; }));
    server.sendLiveText(uR"({"t":"hello"})"_s);
    spin(20ms);
    // From now on every connection ends before "hello".
    server.setLiveCloseOnHello(1000);
    server.closeLive(1000);
    ASSERT_TRUE(waitUntil([&] { return waits.size() >= 3; }));
    line->stop();
    EXPECT_EQ(std::vector<ms>(waits.begin(), waits.begin() + 3), (std::vector<ms> { 1s, 2s, 4s }));
}

TEST_F(Line, WaitsInFiveSecondStepsWhileNobodyIsSignedIn)
{
    signedIn = false;
    auto line = makeLine(*session);
    line->start();
    ASSERT_TRUE(waitUntil([&] { return waits.size() >= 3; }));
    EXPECT_EQ(server.liveConnectionsOpened(), 0);
    EXPECT_TRUE(std::ranges::all_of(waits, [](ms w) { return w == 5s; }));

    // Once someone signs in, the line connects; the back-off starts at 1 s.
    signedIn = true;
    server.setLiveCloseOnHello(1000);
    const std::size_t before = waits.size();
    ASSERT_TRUE(waitUntil([&] { return server.liveConnectionsOpened() >= 1 && waits.size() >= before + 2; }));
    line->stop();
    const std::vector<ms> after(waits.begin() + qsizetype(before), waits.end());
    const auto firstBackOff = std::ranges::find_if(after, [](ms w) { return w != 5s; });
    ASSERT_NE(firstBackOff, after.end());
    EXPECT_EQ(*firstBackOff, 1s);
}

TEST_F(Line, A4001RenewsThenReconnectsAtOnce)
{
    auto line = makeLine(*session);
    // Only the first line is refused: a test that lifted the refusal after
    // seeing the renewal could miss that moment and see a second one.
    server.setLiveCloseOnHello(4001, 1);
    line->start();
    ASSERT_TRUE(waitUntil([&] { return server.liveConnectionCount() == 1 && server.liveConnectionsOpened() == 2; }));
    EXPECT_EQ(server.count("GET", "/me"), 1);
    EXPECT_TRUE(waits.empty());
    line->stop();
}

TEST_F(Line, ARepeated4001KeepsTheBackOff)
{
    auto line = makeLine(*session);
    server.setLiveCloseOnHello(4001);
    line->start();
    ASSERT_TRUE(waitUntil([&] { return waits.size() >= 4; }));
    line->stop();
    spin(50ms);
    // The first refusal reconnects at once; each further one waits its step.
    EXPECT_EQ(std::vector<ms>(waits.begin(), waits.begin() + 4), (std::vector<ms> { 1s, 2s, 4s, 8s }));
    EXPECT_LE(server.liveConnectionsOpened(), qsizetype(waits.size()) + 2);
    EXPECT_EQ(server.count("GET", "/me"), server.liveConnectionsOpened());
}

TEST_F(Line, A4001AfterALiveConnectionAlwaysReconnectsAtOnce)
{
    // Each token expiry: the line was live, then the service asks for a renewal.
    auto line = makeLine(*session);
    server.setLiveCloseAfterHello(4001);
    line->start();
    ASSERT_TRUE(waitUntil([&] { return server.liveConnectionsOpened() >= 8; }));
    EXPECT_EQ(waits, std::vector<ms> {});
    EXPECT_GE(server.count("GET", "/me"), 7);

    // After such a line, refusals before "hello" back off from the start.
    server.setLiveCloseAfterHello(0);
    server.setLiveCloseOnHello(4001);
    ASSERT_TRUE(waitUntil([&] { return waits.size() >= 3; }));
    line->stop();
    EXPECT_EQ(std::vector<ms>(waits.begin(), waits.begin() + 3), (std::vector<ms> { 1s, 2s, 4s }));
}

TEST_F(Line, SaysItCameBackOnlyAfterAnOutageNotAtTheFirstConnectNorAtARenewal)
{
    auto line = makeLine(*session);
    int cameBack = 0;
    QObject::connect(line.get(), &LiveLine::cameBack, [&] { ++cameBack; });
    line->start();
    ASSERT_TRUE(waitUntil([&] { return server.liveConnectionCount() == 1; }));
    server.sendLiveText(uR"({"t":"hello"})"_s);
    spin(20ms);
    EXPECT_EQ(cameBack, 0); // the first connect

    // A token renewal: live again at once, nothing was lost.
    server.closeLive(4001);
    ASSERT_TRUE(waitUntil([&] { return server.liveConnectionsOpened() == 2 && server.liveConnectionCount() == 1; }));
    server.sendLiveText(uR"({"t":"hello"})"_s);
    spin(20ms);
    EXPECT_EQ(cameBack, 0);

    // The line is lost, then refused twice before "hello", then live again:
    // one "came back", and a second "hello" on the same line adds none.
    server.setLiveCloseOnHello(1011, 2);
    server.closeLive(1011);
    ASSERT_TRUE(waitUntil([&] { return server.liveConnectionsOpened() == 5 && server.liveConnectionCount() == 1; }));
    EXPECT_EQ(cameBack, 0);
    server.sendLiveText(uR"({"t":"hello"})"_s);
    server.sendLiveText(uR"({"t":"hello"})"_s);
    ASSERT_TRUE(waitUntil([&] { return cameBack == 1; }));
    spin(20ms);
    EXPECT_EQ(cameBack, 1);
    line->stop();
}

TEST_F(Line, OneLinePerSignedInAccount)
{
    server.answer("POST", "/dev/login",
        standin::Answer::json("{\"tokens\":" + pairJson(newPair) + ",\"user\":" + userJson() + ",\"created\":false}"));
    server.answer("POST", "/auth/logout", standin::Answer::noContent());
    AccountLiveLine owner(*session, [this](const QString& type) { events.append(type); });
    EXPECT_FALSE(owner.line().isRunning());

    const SignInEndpoint dev { SignIn::Dev { u"code"_s, u"Ann"_s } };
    run(session->signIn(dev));
    ASSERT_TRUE(waitUntil([&] { return server.liveConnectionCount() == 1; }));

    run(session->signOut());
    ASSERT_TRUE(waitUntil([&] { return server.liveConnectionCount() == 0; }));
    EXPECT_FALSE(owner.line().isRunning());

    run(session->signIn(dev));
    ASSERT_TRUE(waitUntil([&] { return server.liveConnectionCount() == 1; }));
    spin(200ms);
    EXPECT_EQ(server.liveConnectionCount(), 1);
    EXPECT_EQ(server.liveConnectionsOpened(), 2);
    EXPECT_EQ(server.liveTextReceived().last(), uR"({"token":"new-access"})"_s);
}

} // namespace
