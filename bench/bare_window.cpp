// The smallest Qt Quick window program: one window with one text, for
// comparison with the app's start-up.
#include "app/StartupProbe.h"

#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QQuickWindow>

int main(int argc, char* argv[])
{
    QGuiApplication app(argc, argv);
    QQmlApplicationEngine engine;
    engine.loadData(R"(
        import QtQuick
        Window {
            width: 1180; height: 800; visible: true; color: "#f7f7f9"
            Text { anchors.centerIn: parent; text: "bare"; font.pixelSize: 34 }
        })");
    if (engine.rootObjects().isEmpty())
        return 1;
    kirun::app::watchFirstFrame(qobject_cast<QQuickWindow*>(engine.rootObjects().constFirst()));
    return QGuiApplication::exec();
}
