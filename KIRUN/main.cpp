#include "app/DesktopApp.h"
#include "app/QmlPlugins.h"

#include <QGuiApplication>
#include <QQuickStyle>

int main(int argc, char* argv[])
{
    QGuiApplication app(argc, argv);
    QGuiApplication::setApplicationName(QStringLiteral("KIRUN"));
    QGuiApplication::setOrganizationName(QStringLiteral("KIRUN"));
    QGuiApplication::setDesktopFileName(QStringLiteral("kirun"));
    QQuickStyle::setStyle(QStringLiteral("Basic"));

    kirun::app::DesktopApp desktop;
    switch (desktop.launch(QCoreApplication::arguments().mid(1))) {
    case kirun::app::DesktopApp::Launch::HandedOver:
        return EXIT_SUCCESS;
    case kirun::app::DesktopApp::Launch::Failed:
        return EXIT_FAILURE;
    case kirun::app::DesktopApp::Launch::Running:
        break;
    }
    return QGuiApplication::exec();
}
