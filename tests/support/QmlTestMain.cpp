// Qt Quick Test main for the app's QML: the app's modules, its fonts, and
// `screens` for review pictures.
#include "IsolatedFolders.h"
#include "Screens.h"
#include "app/Fonts.h"
#include "app/QmlPlugins.h"

#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickStyle>
#include <QtQuickTest>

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
        engine->addImportPath(QStringLiteral("qrc:/qt/qml"));
        engine->rootContext()->setContextProperty(QStringLiteral("screens"), &m_screens);
    }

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
    return quick_test_main_with_setup(argc, argv, KIRUN_QML_TEST_NAME, QUICK_TEST_SOURCE_DIR, &setup);
}

#include "QmlTestMain.moc"
