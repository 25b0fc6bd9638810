// The signed-in shell as the app draws it (root view in the home phase, over
// a stand-in root model), for start-up and idle-memory figures against the
// bare window.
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
    // Has to come before any QML that uses Qt Quick Controls is loaded, since the style cannot be
    // changed afterwards.
    QQuickStyle::setStyle(QStringLiteral("Basic"));
    kirun::app::loadFonts();
    QQmlApplicationEngine engine;
    // Lets the `import Kirun` below resolve from the resources built into the program, so it must
    // precede the load.
    engine.addImportPath(QStringLiteral("qrc:/qt/qml"));
    // The `account` object offers the root view its properties and functions. The functions are
    // empty, so calling one changes nothing.
    engine.loadData(R"(
        import QtQuick
        import Kirun
        Window {
            width: 1180; height: 800; visible: true; color: "#ffffff"
            QtObject {
                id: account
                property string phase: "home"
                property var user: ({ name: "Anna Lee", email: "anna.lee@example.com", photoUrl: "",
                                      uiLang: "en", onboarded: true })
                property string choosingLanguage: ""
                property string pendingRoom: ""
                property string homeRoom: ""
                property string homeNick: ""
                function start() {}
                function signOut() {}
                function callsChanged() {}
            }
            RootView { anchors.fill: parent; app: account; language: ShellLanguage {} }
            MacStageView { anchors.fill: parent }
        })");
    // A failed load shows only as an empty list of root objects. Leaving here also keeps
    // constFirst() below from being called on an empty list.
    if (engine.rootObjects().isEmpty())
        return 1;
    // The root element is a Window, so the cast finds a QQuickWindow. The watch is set up before
    // the event loop starts.
    kirun::app::watchFirstFrame(qobject_cast<QQuickWindow*>(engine.rootObjects().constFirst()));
    return QGuiApplication::exec();
}
