#include "app/DesktopApp.h"
#include "app/ProcessEnd.h"
#include "app/QmlPlugins.h"
#include "app/SceneGraphChoice.h"

#include <QGuiApplication>
#include <QQuickStyle>

int main(int argc, char* argv[])
{
    int status = EXIT_SUCCESS;
    {
        QGuiApplication app(argc, argv);
        QGuiApplication::setApplicationName(QStringLiteral("KIRUN"));
        QGuiApplication::setOrganizationName(QStringLiteral("KIRUN"));
        QGuiApplication::setDesktopFileName(QStringLiteral("kirun"));
        QQuickStyle::setStyle(QStringLiteral("Basic"));
        kirun::app::chooseSceneGraph();

        kirun::app::DesktopApp desktop;
        switch (desktop.launch(QCoreApplication::arguments().mid(1))) {
        case kirun::app::DesktopApp::Launch::HandedOver:
            status = EXIT_SUCCESS;
            break;
        case kirun::app::DesktopApp::Launch::Failed:
            status = EXIT_FAILURE;
            break;
        case kirun::app::DesktopApp::Launch::Running:
            status = QGuiApplication::exec();
            break;
        }
    }
    kirun::app::endProcess(status);
}
