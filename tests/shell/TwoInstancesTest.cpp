// A second launch of the real app hands its link to the running one, which
// shows its window again; so does a link the desktop opens through the
// registered kirun:// handler.
#include "KirunKit/app/AppInstance.h"
#include "KirunKit/app/AppModel.h"
#include "KirunKit/core/FinishBeforeQuit.h"
#include "Wait.h"
#include "app/DesktopApp.h"
#include "app/HomeContent.h"

#include <QGuiApplication>
#include <QProcess>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <QTimer>

#include <gtest/gtest.h>

#include <csignal>
#include <optional>

namespace {

// Points XDG_RUNTIME_DIR at a private folder for one test: its app is the
// only one there.
class PrivateRuntime
{
public:
    PrivateRuntime()
        : m_old(qgetenv("XDG_RUNTIME_DIR"))
    {
        QFile::setPermissions(m_folder.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        qputenv("XDG_RUNTIME_DIR", QFile::encodeName(m_folder.path()));
    }
    ~PrivateRuntime() { qputenv("XDG_RUNTIME_DIR", m_old); }
    PrivateRuntime(const PrivateRuntime&) = delete;
    PrivateRuntime& operator=(const PrivateRuntime&) = delete;

private:
    QTemporaryDir m_folder;
    QByteArray m_old;
};

// Runs a program to its end with the test's environment (its private XDG
// folders included); true when it exits 0.
bool runToEnd(QProcess& process, const QString& program, const QStringList& arguments)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    process.setProcessEnvironment(environment);
    process.start(program, arguments);
    if (!process.waitForStarted())
        return false;
    if (!kirun::test::waitUntil([&] { return process.state() == QProcess::NotRunning; }, std::chrono::seconds(30)))
        return false;
    return process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
}

TEST(TwoInstances, ALinkOpenedByTheDesktopReachesTheRunningApp)
{
    PrivateRuntime runtime;
    kirun::app::DesktopApp running;
    ASSERT_EQ(running.launch({}), kirun::app::DesktopApp::Launch::Running);

    // The registration a newcomer's scripts/run makes, into this test's own
    // XDG folders; then the desktop's own opener, as a browser would use it.
    QProcess registration;
    ASSERT_TRUE(runToEnd(registration, QStringLiteral(KIRUN_TEST_SOURCE_DIR "/scripts/install-desktop-entry"),
        { QStringLiteral(KIRUN_APP_PATH) }))
        << registration.readAllStandardError().constData();
    QProcess opener;
    ASSERT_TRUE(
        runToEnd(opener, QStringLiteral("gio"), { QStringLiteral("open"), QStringLiteral("kirun://c/kmnpqrstuv") }))
        << opener.readAllStandardError().constData();

    EXPECT_TRUE(kirun::test::waitUntil(
        [] { return kirun::appModel().pendingRoom() == QStringLiteral("kmnpqrstuv"); }, std::chrono::seconds(30)));
}

TEST(TwoInstances, ASecondLaunchHandsItsLinkToTheRunningAppAndEnds)
{
    PrivateRuntime runtime;
    kirun::app::DesktopApp running;
    ASSERT_EQ(running.launch({}), kirun::app::DesktopApp::Launch::Running);
    // After the root model's handler: sees only what that one leaves.
    QStringList routed;
    running.router().addHandler([&](const QString& link) {
        routed.append(link);
        return false;
    });
    ASSERT_NE(running.window(), nullptr);
    EXPECT_TRUE(running.instance().isServing());
    // With a way back, closing the window keeps the app.
    EXPECT_FALSE(QGuiApplication::quitOnLastWindowClosed());
    running.window()->close();
    ASSERT_FALSE(running.window()->isVisible());

    QProcess second;
    EXPECT_TRUE(runToEnd(second, QStringLiteral(KIRUN_APP_PATH), { QStringLiteral("kirun://c/abcdefghjk") }))
        << second.readAllStandardError().constData();

    EXPECT_TRUE(running.window()->isVisible());
    // The root model's link handler took the room (so the recorder, added
    // after it, saw nothing); signed in, the window shows that room.
    EXPECT_TRUE(routed.isEmpty());
    EXPECT_EQ(kirun::appModel().pendingRoom(), QStringLiteral("abcdefghjk"));
}

// The section the signed-in content shows once it exists; none before.
std::optional<kirun::HomeTab> shownSection(const kirun::app::DesktopApp& app)
{
    std::optional<kirun::HomeTab> tab;
    kirun::test::waitUntil([&] {
        const auto contents = app.window()->findChildren<kirun::app::HomeContent*>();
        if (!contents.isEmpty() && contents.constFirst()->session())
            tab = contents.constFirst()->session()->tab();
        return tab.has_value();
    });
    return tab;
}

kirun::User onboardedUser()
{
    kirun::User user;
    user.name = QStringLiteral("Lea");
    user.onboarded = true;
    return user;
}

// A profile link that comes before the signed-in window exists, handed over
// by a second launch or given to the first one, is acted on once that
// window shows: the conversations come forward.
TEST(TwoInstances, ALinkThatComesBeforeTheSignedInWindowIsActedOnWhenItShows)
{
    PrivateRuntime runtime;
    kirun::AppModel& model = kirun::appModel();
    model.apply(std::nullopt);
    {
        kirun::app::DesktopApp running;
        ASSERT_EQ(running.launch({}), kirun::app::DesktopApp::Launch::Running);
        QProcess second;
        EXPECT_TRUE(runToEnd(second, QStringLiteral(KIRUN_APP_PATH), { QStringLiteral("kirun://@lea_martin") }))
            << second.readAllStandardError().constData();
        EXPECT_EQ(model.pendingNick(), QStringLiteral("lea_martin"));
        model.apply(onboardedUser());
        EXPECT_EQ(shownSection(running), kirun::HomeTab::Conversations);
    }
    model.apply(std::nullopt);
    model.setPendingNick(QString());

    // The link on the command line of a cold start.
    kirun::app::DesktopApp cold;
    ASSERT_EQ(cold.launch({ QStringLiteral("kirun://@lea_martin") }), kirun::app::DesktopApp::Launch::Running);
    model.apply(onboardedUser());
    EXPECT_EQ(shownSection(cold), kirun::HomeTab::Conversations);
    model.apply(std::nullopt);
}

// SIGTERM to the running app is a quit that first hurries what is not yet
// sent and waits for it (a settings change waiting for its delay).
TEST(TwoInstances, SigtermLetsUnsentWorkFinishFirst)
{
    PrivateRuntime runtime;
    kirun::app::DesktopApp running;
    ASSERT_EQ(running.launch({}), kirun::app::DesktopApp::Launch::Running);
    QObject owner;
    bool hurried = false;
    bool done = false;
    kirun::FinishBeforeQuit::instance().add(
        &owner, [&] { return !done; },
        [&] {
            hurried = true;
            QTimer::singleShot(200, &owner, [&] { done = true; });
        });
    QTimer::singleShot(0, [] { std::raise(SIGTERM); });
    QTimer::singleShot(20000, [] { QCoreApplication::exit(3); });
    EXPECT_EQ(QCoreApplication::exec(), 0);
    EXPECT_TRUE(hurried);
    EXPECT_TRUE(done);
}

} // namespace
