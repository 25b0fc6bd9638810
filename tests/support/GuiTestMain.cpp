#include "IsolatedFolders.h"
#include "app/Fonts.h"
#include "app/ProcessEnd.h"
#include "app/QmlPlugins.h"

#include <QGuiApplication>
#include <QQuickStyle>

#include <gtest/gtest.h>

int main(int argc, char* argv[])
{
    // Tests draw offscreen unless told otherwise (e.g. to watch them under Xvfb).
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    int status = 0;
    {
        const kirun::test::IsolatedFolders folders;
        QGuiApplication app(argc, argv);
        QCoreApplication::setOrganizationName(QStringLiteral("KIRUN-tests"));
        QCoreApplication::setApplicationName(QStringLiteral("kirun-tests"));
        QQuickStyle::setStyle(QStringLiteral("Basic"));
        kirun::app::loadFonts();
        ::testing::InitGoogleTest(&argc, argv);
        status = RUN_ALL_TESTS();
    }
    // Tests play sound: the process ends as the app does (see endProcess).
    kirun::app::endProcess(status);
}
