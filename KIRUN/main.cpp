#include "app/DesktopApp.h"
#include "app/PaintThreads.h"
#include "app/ProcessEnd.h"
#include "app/QmlPlugins.h"
#include "app/SceneGraphChoice.h"

#include <QGuiApplication>

#include <vector>

int main(int argc, char* argv[])
{
    // Qt Quick Controls draw in their Basic style whatever the desktop asks
    // for: the style is the last "-style" argument, which Qt reads before
    // the desktop's QT_STYLE_OVERRIDE and QT_QUICK_CONTROLS_STYLE. Given
    // this way, rather than through QQuickStyle, the controls' libraries are
    // loaded only once a screen uses a control, after the first frame.
    std::vector<char*> arguments(argv, argv + argc);
    char style[] = "-style=Basic";
    arguments.push_back(style);
    int count = int(arguments.size());
    arguments.push_back(nullptr);

    int status = EXIT_SUCCESS;
    {
        QGuiApplication app(count, arguments.data());
        QGuiApplication::setApplicationName(QStringLiteral("KIRUN"));
        QGuiApplication::setOrganizationName(QStringLiteral("KIRUN"));
        QGuiApplication::setDesktopFileName(QStringLiteral("kirun"));
        kirun::app::chooseSceneGraph();
        kirun::app::limitPaintThreads();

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
