// The answer of a browser sign-in reaches the app the way the desktop
// delivers it: the browser's redirect to a "kirun:" link starts a second
// `kirun`, which hands the link to the running app over the single-instance
// socket; the router passes it by the root model to the waiting sign-in.
#include "KirunKit/app/AppInstance.h"
#include "KirunKit/signin/SignInFlows.h"
#include "KirunKit/signin/SignInServices.h"
#include "ScopedEnvironment.h"
#include "SignInProviders.h"
#include "StandIn.h"
#include "TestBrowser.h"
#include "Wait.h"
#include "app/DesktopApp.h"

#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace kirun;

namespace {

TEST(SignInThroughASecondProcess, TheCallbackLinkTravelsThroughTheDesktopToTheWaitingSignIn)
{
    standin::StandIn server;
    ASSERT_TRUE(server.start());
    standin::SignInProviders* providers = standin::installSignInProviders(server);
    const QByteArray base = server.baseUrl().toString().toUtf8();

    QTemporaryDir runtime;
    QFile::setPermissions(runtime.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    test::ScopedEnvironment environment { { "XDG_RUNTIME_DIR", QFile::encodeName(runtime.path()) },
        { "KIRUNBaseURL", base },
        { "KIRUNLinkedInAuthorizeURL", base + standin::SignInProviders::linkedInAuthorizePath } };

    app::DesktopApp running;
    ASSERT_EQ(running.launch({}), app::DesktopApp::Launch::Running);
    ASSERT_TRUE(running.instance().isServing());

    // The browser hands each "kirun:" redirect to the desktop, which starts
    // the app's program with it.
    QProcess second;
    test::TestBrowser browser([&](const QString& link) {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(u"XDG_RUNTIME_DIR"_s, runtime.path());
        env.insert(u"QT_QPA_PLATFORM"_s, u"offscreen"_s);
        second.setProcessEnvironment(env);
        second.start(QStringLiteral(KIRUN_APP_PATH), { link });
    });
    setWebBrowser(&browser);

    const SignInEndpoint proof = test::run(signInFlows().linkedIn(u"li-client"_s));
    setWebBrowser(nullptr);
    ASSERT_TRUE(second.waitForFinished(30000));
    EXPECT_EQ(second.exitCode(), 0) << second.readAllStandardError().constData();

    const auto* linkedIn = std::get_if<SignIn::LinkedIn>(&proof.proof);
    ASSERT_NE(linkedIn, nullptr);
    EXPECT_TRUE(providers->linkedInCodes.contains(linkedIn->code));
    EXPECT_EQ(linkedIn->redirectURI, QString::fromUtf8(base) + u"/auth/linkedin/callback"_s);
    EXPECT_EQ(linkedIn->codeVerifier, std::nullopt);
}

} // namespace
