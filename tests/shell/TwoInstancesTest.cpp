// A second launch of the real app hands its link to the running one, which
// shows its window again.
#include "KirunKit/app/AppInstance.h"
#include "KirunKit/app/AppModel.h"
#include "Wait.h"
#include "app/DesktopApp.h"

#include <QGuiApplication>
#include <QProcess>
#include <QQuickWindow>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

TEST(TwoInstances, ASecondLaunchHandsItsLinkToTheRunningAppAndEnds)
{
    // A private runtime folder: this test's app is the only one there.
    QTemporaryDir runtime;
    QFile::setPermissions(runtime.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    const QByteArray oldRuntime = qgetenv("XDG_RUNTIME_DIR");
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(runtime.path()));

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
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime.path());
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    second.setProcessEnvironment(environment);
    second.start(QStringLiteral(KIRUN_APP_PATH), { QStringLiteral("kirun://c/abcdefghjk") });
    ASSERT_TRUE(second.waitForStarted());
    ASSERT_TRUE(
        kirun::test::waitUntil([&] { return second.state() == QProcess::NotRunning; }, std::chrono::seconds(30)));
    EXPECT_EQ(second.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(second.exitCode(), 0) << second.readAllStandardError().constData();

    EXPECT_TRUE(running.window()->isVisible());
    // The root model's link handler took the room (so the recorder, added
    // after it, saw nothing); signed in, the window shows that room.
    EXPECT_TRUE(routed.isEmpty());
    EXPECT_EQ(kirun::appModel().pendingRoom(), QStringLiteral("abcdefghjk"));

    qputenv("XDG_RUNTIME_DIR", oldRuntime);
}

} // namespace
