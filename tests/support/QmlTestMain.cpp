// Qt Quick Test main for the app's QML: the app's modules, its fonts, and
// `screens` for review pictures. A warning of the QML engine (a TypeError,
// a binding loop, a component that cannot be made) fails the run as it fails
// a screen test: each is a fault a person would meet.
#include "IsolatedFolders.h"
#include "Screens.h"
#include "app/Fonts.h"
#include "app/QmlPlugins.h"

#include <QQmlContext>
#include <QQmlEngine>
#include <QQmlError>
#include <QQuickStyle>
#include <QtQuickTest>

#include <cstdio>

class Setup : public QObject
{
    Q_OBJECT
public Q_SLOTS:
    void applicationAvailable()
    {
        QQuickStyle::setStyle(QStringLiteral("Basic"));
        kirun::app::loadFonts();
    }
    void qmlEngineAvailable(QQmlEngine* engine)
    {
        // From the engine itself: the test log takes over the message
        // handler once the first case runs, and would not pass them on.
        connect(engine, &QQmlEngine::warnings, this, [this](const QList<QQmlError>& warnings) {
            for (const QQmlError& warning : warnings)
                qmlWarnings.append(warning.toString());
        });
        engine->addImportPath(QStringLiteral("qrc:/qt/qml"));
        engine->rootContext()->setContextProperty(QStringLiteral("screens"), &m_screens);
    }

public:
    QStringList qmlWarnings;

private:
    kirun::test::ScreensHelper m_screens;
};

int main(int argc, char** argv)
{
    // Tests draw offscreen unless told otherwise (e.g. to watch them under Xvfb).
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    const kirun::test::IsolatedFolders folders;
    QTEST_SET_MAIN_SOURCE_PATH
    Setup setup;
    const int failed = quick_test_main_with_setup(argc, argv, KIRUN_QML_TEST_NAME, QUICK_TEST_SOURCE_DIR, &setup);
    for (const QString& warning : std::as_const(setup.qmlWarnings))
        std::fprintf(stderr, "FAIL!  : the QML engine said: %s\n", qPrintable(warning));
    return failed != 0 || !setup.qmlWarnings.isEmpty() ? 1 : 0;
}

#include "QmlTestMain.moc"
