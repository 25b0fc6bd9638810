#include "KirunKit/app/AppInstance.h"

#include "KirunKit/app/AppModel.h"
#include "KirunKit/app/Catalog.h"
#include "KirunKit/client/AuthSession.h"
#include "Printers.h"

#include <QCoreApplication>
#include <QProcess>

#include <gtest/gtest.h>

#include <cstdio>

using namespace Qt::StringLiterals;
using namespace kirun;

namespace {

TEST(AppInstance, ServiceAddressFallsBackToTheBuiltInOrigin)
{
    const QUrl builtIn = Catalog::defaultBaseURL();
    const struct
    {
        QString configured;
        QUrl used;
    } cases[] = {
        { QString(), builtIn }, { u"https://service.example"_s, QUrl(u"https://service.example"_s) },
        { u"https://service.example/api/v2"_s, QUrl(u"https://service.example/api/v2"_s) },
        { u"http://127.0.0.1:8123"_s, QUrl(u"http://127.0.0.1:8123"_s) },
        { u"http://[::1]:8123"_s, QUrl(u"http://[::1]:8123"_s) },
        { u"http://localhost:8123"_s, QUrl(u"http://localhost:8123"_s) },
        // Bearer tokens never travel in the clear over a network.
        { u"http://service.example"_s, builtIn }, { u"http://10.0.0.5:8080"_s, builtIn },
        { u"http://127.0.0.1.example"_s, builtIn }, { u"ftp://service.example"_s, builtIn },
        { u"service.example"_s, builtIn }, { u"https://"_s, builtIn }, { u"https://bad host"_s, builtIn },
        { u"\nhttps://service.example"_s, builtIn }, // line breaks are not trimmed
    };
    for (const auto& c : cases)
        EXPECT_EQ(serviceBaseURL(c.configured), c.used) << c.configured.toStdString();
}

TEST(AppInstance, OneRootModelPerProcessOverTheConfiguredService)
{
    AppModel& first = appModel();
    EXPECT_EQ(&first, &appModel());
    EXPECT_EQ(first.session().baseURL(), serviceBaseURL());
    EXPECT_EQ(first.phase(), AppModel::Phase::Launching);
}

// Runs as the child of TheRootModelEndsWhileTheApplicationStands: its
// process's application goes as its main returns, after this.
TEST(AppInstance, ChildSaysWhenTheRootModelEnds)
{
    if (qEnvironmentVariableIsEmpty("KIRUN_APP_INSTANCE_CHILD"))
        GTEST_SKIP() << "runs only as the child of TheRootModelEndsWhileTheApplicationStands";
    QObject::connect(&appModel(), &QObject::destroyed, [] {
        std::fputs(
            QCoreApplication::instance() ? "model ended, application there\n" : "model ended, application gone\n",
            stdout);
        std::fflush(stdout);
    });
}

// The model and its session's network go before the application lets go of
// itself: after that, an event the network's thread still delivers reads an
// application that is gone, and the process crashes as it ends.
TEST(AppInstance, TheRootModelEndsWhileTheApplicationStands)
{
    QProcess child;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(u"KIRUN_APP_INSTANCE_CHILD"_s, u"1"_s);
    child.setProcessEnvironment(environment);
    child.setProcessChannelMode(QProcess::MergedChannels);
    child.start(
        QCoreApplication::applicationFilePath(), { u"--gtest_filter=AppInstance.ChildSaysWhenTheRootModelEnds"_s });
    ASSERT_TRUE(child.waitForFinished(60000));
    const QByteArray output = child.readAll();
    EXPECT_EQ(child.exitCode(), 0) << output.constData();
    EXPECT_TRUE(output.contains("model ended, application there")) << output.constData();
}

} // namespace
