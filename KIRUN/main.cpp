#include "app/Fonts.h"
#include "app/QmlPlugins.h"
#include "app/StartupProbe.h"

#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QQuickStyle>
#include <QQuickWindow>

int main(int argc, char* argv[])
{
    QGuiApplication app(argc, argv);
    QGuiApplication::setApplicationName(QStringLiteral("KIRUN"));
    QGuiApplication::setOrganizationName(QStringLiteral("KIRUN"));
    QGuiApplication::setDesktopFileName(QStringLiteral("kirun"));
    QQuickStyle::setStyle(QStringLiteral("Basic"));

    kirun::app::loadFonts();

    QQmlApplicationEngine engine;
    engine.addImportPath(QStringLiteral("qrc:/qt/qml"));
    QObject::connect(
        &engine, &QQmlApplicationEngine::objectCreationFailed, &app, [] { QCoreApplication::exit(EXIT_FAILURE); },
        Qt::QueuedConnection);
    engine.load(QUrl(QStringLiteral("qrc:/qt/qml/Kirun/qml/Main.qml")));
    if (!engine.rootObjects().isEmpty())
        kirun::app::watchFirstFrame(qobject_cast<QQuickWindow*>(engine.rootObjects().constFirst()));

    return QGuiApplication::exec();
}
