// The real app's start draws the welcome screen without loading the QML of
// screens it does not show: the signed-in shell, the setup, the unreachable
// screen and a room link's guest screens are loaded when first shown.
#include "KirunKit/app/AppInstance.h"
#include "KirunKit/app/AppModel.h"
#include "Wait.h"
#include "app/DesktopApp.h"

#include <QFile>
#include <QQmlAbstractUrlInterceptor>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// Notes every QML document the engine loads, and changes nothing.
struct LoadedDocuments : QQmlAbstractUrlInterceptor
{
    QStringList urls;
    QUrl intercept(const QUrl& url, DataType type) override
    {
        if (type == QmlFile)
            urls.append(url.toString());
        return url;
    }
    bool loaded(const QString& part) const
    {
        return std::ranges::any_of(urls, [&](const QString& url) { return url.contains(part); });
    }
};

TEST(LazyScreens, TheWelcomeScreenStartsWithoutTheScreensItDoesNotShow)
{
    // A private runtime folder: this app is the only one there.
    QTemporaryDir runtime;
    const QByteArray oldRuntime = qgetenv("XDG_RUNTIME_DIR");
    QFile::setPermissions(runtime.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(runtime.path()));

    LoadedDocuments documents;
    {
        kirun::app::DesktopApp app;
        app.engine().addUrlInterceptor(&documents);
        ASSERT_EQ(app.launch({}), kirun::app::DesktopApp::Launch::Running);
        ASSERT_NE(app.window(), nullptr);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(app.window()));
        // Signed out (nobody is stored in the test session's keyring): the
        // welcome screen, first loading, then signing in.
        ASSERT_TRUE(kirun::test::waitUntil(
            [] { return kirun::appModel().phase() == kirun::AppModel::Phase::SignedOut; }, std::chrono::seconds(30)))
            << "the phase is " << int(kirun::appModel().phase());
        QTest::qWait(100);

        EXPECT_TRUE(documents.loaded(QStringLiteral("/Kirun/qml/Main.qml")));
        EXPECT_TRUE(documents.loaded(QStringLiteral("/Kirun/Welcome/MacWelcome.qml")));
        for (const char* unseen : { "/Kirun/qml/shell/HomeView.qml", "/Kirun/qml/shell/MacShell.qml",
                 "/Kirun/qml/shell/UnreachableView.qml", "/Kirun/Setup/", "/Kirun/Guest/", "/Kirun/Call/" })
            EXPECT_FALSE(documents.loaded(QString::fromLatin1(unseen))) << unseen;
        // Nor any Qt Quick Control (the style's QML of a stack view, check
        // box, busy indicator or menu): the sign-in card's waiting overlay
        // and the language menu are made when first needed.
        EXPECT_FALSE(documents.loaded(QStringLiteral("/QtQuick/Controls/")));
        EXPECT_FALSE(documents.loaded(QStringLiteral("/Kirun/Welcome/SignInWaiting.qml")));
        EXPECT_FALSE(documents.loaded(QStringLiteral("/Kirun/Welcome/MacWelcomeLanguageMenu.qml")));
        // Nor Qt Quick Templates' types, which the import of a single type
        // name registers all at once.
        QFile maps(QStringLiteral("/proc/self/maps"));
        ASSERT_TRUE(maps.open(QIODevice::ReadOnly));
        EXPECT_FALSE(maps.readAll().contains("qtquicktemplates2plugin"));

        // A room link opened while signed out: its guest screen is loaded
        // once the sign-in stage covers the window with it.
        ASSERT_TRUE(kirun::test::waitUntil(
            [] { return kirun::appModel().welcomeStage() == kirun::AppModel::WelcomeStage::SignIn; },
            std::chrono::seconds(30)));
        app.open({ QStringLiteral("kirun://c/kmnpqrstuv") });
        EXPECT_TRUE(
            kirun::test::waitUntil([&] { return documents.loaded(QStringLiteral("/Kirun/Guest/GuestFlowView.qml")); },
                std::chrono::seconds(30)));
        kirun::appModel().setWelcomeRoom(QString());
        QTest::qWait(300);
        app.engine().removeUrlInterceptor(&documents);
    }
    qputenv("XDG_RUNTIME_DIR", oldRuntime);
}

} // namespace
