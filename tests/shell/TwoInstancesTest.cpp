// A second launch of the real app hands its link to the running one, which
// shows its window again.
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
    QList<QUrl> routed;
    running.router().addHandler([&](const QUrl& url) {
        routed.append(url);
        return true;
    });
    ASSERT_EQ(running.launch({}), kirun::app::DesktopApp::Launch::Running);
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

    EXPECT_EQ(routed, QList<QUrl> { QUrl(QStringLiteral("kirun://c/abcdefghjk")) });
    EXPECT_TRUE(running.window()->isVisible());

    qputenv("XDG_RUNTIME_DIR", oldRuntime);
}

} // namespace
