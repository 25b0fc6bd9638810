#include "app/DesktopApp.h"

#include "KirunKit/app/AppInstance.h"
#include "KirunKit/app/AppModel.h"
#include "KirunKit/core/FinishBeforeQuit.h"
#include "KirunKit/core/FirstFrame.h"
#include "KirunKit/design/MotionPreference.h"
#include "KirunKit/events/AppNotifier.h"
#include "KirunKit/notes/SealedNotesBridge.h"
#include "KirunKit/signin/SignInRedirects.h"
#include "KirunKit/signin/SignInServices.h"
#include "app/Fonts.h"
#include "app/StartupProbe.h"
#include "platform/DesktopBrowser.h"

#include <QGuiApplication>
#include <QQmlComponent>
#include <QQmlError>
#include <QQuickWindow>
#include <QTextStream>

namespace kirun::app {

DesktopApp::DesktopApp(QObject* parent)
    : QObject(parent)
    , m_notices(m_notifications,
          { [this] { return m_window && m_window->isActive(); },
              [](AppNotification notification) { AppNotifier::instance().post(notification); },
              [](const DeepLink::Link& link) { appModel().open(link, AppModel::LinkOrigin::Outside); },
              [this] { raiseWindow(); } })
{
    m_engine.addImportPath(QStringLiteral("qrc:/qt/qml"));
    connect(&m_engine, &QQmlEngine::quit, QCoreApplication::instance(), &QCoreApplication::quit, Qt::QueuedConnection);
    connect(&m_engine, &QQmlEngine::exit, QCoreApplication::instance(), &QCoreApplication::exit, Qt::QueuedConnection);
    connect(&m_instance, &SingleInstance::activated, this, [this](const QStringList& links) {
        open(links);
        raiseWindow();
    });
}

DesktopApp::Launch DesktopApp::launch(const QStringList& arguments)
{
    const QStringList links = DesktopLinks::fromArguments(arguments);
    switch (m_instance.claim(links)) {
    case SingleInstance::Role::Forwarded:
        return Launch::HandedOver;
    case SingleInstance::Role::Unanswered:
        QTextStream(stderr) << "kirun: a running KIRUN did not answer; not starting a second one\n";
        return Launch::Failed;
    case SingleInstance::Role::Primary:
    case SingleInstance::Role::Alone:
        break;
    }

    // Closing the window keeps the app (its session, the realtime line) only
    // while a later launch can bring the window back; otherwise the app would
    // linger with no way to reach it.
    QGuiApplication::setQuitOnLastWindowClosed(!m_instance.isServing());
    // A change not yet sent (the settings' autosave) goes before the process
    // ends, whether the window closed, a quit was asked for or SIGTERM came.
    FinishBeforeQuit::instance().guardQuit(std::chrono::seconds(5));

    // Links go to the root model's link handler first; sign-in redirects
    // register after it.
    AppModel& app = appModel();
    m_router.setLinkHandler([&app](const DeepLink::Link& link) { app.open(link, AppModel::LinkOrigin::Outside); });
    m_router.addHandler([](const QString& link) { return signInRedirects().take(link); });
    setWebBrowser(&platform::desktopBrowser());
    useSealedNotesSync();
    // Events of the realtime line raise desktop notices while the window is
    // not in front.
    connect(&AppNotifier::instance(), &AppNotifier::liveEvent, &m_notices, &DesktopNoticeBridge::liveEvent);

    loadFirstScreenFonts();
    // The welcome screen shows first; the account behind it is looked for
    // in the keychain once it has been drawn.
    FirstFrame::instance().hold(std::chrono::seconds(3));
    QQmlComponent main(&m_engine, QUrl(QStringLiteral("qrc:/qt/qml/Kirun/qml/Main.qml")));
    m_root.reset(main.create());
    if (!m_root) {
        FirstFrame::instance().release();
        for (const QQmlError& error : main.errors())
            QTextStream(stderr) << "kirun: " << error.toString() << '\n';
        return Launch::Failed;
    }
    m_window = qobject_cast<QQuickWindow*>(m_root.get());
    watchFirstFrame(m_window);
    // The desktop's reduced-motion setting is asked for once the window has
    // drawn: the portal the question starts would otherwise compete with the
    // first frame, and its answer is applied whenever it comes.
    if (m_window) {
        connect(
            m_window, &QQuickWindow::frameSwapped, this,
            [] {
                design::MotionPreference::askShared();
                FirstFrame::instance().release();
                loadLaterFonts();
            },
            Qt::SingleShotConnection);
    } else {
        FirstFrame::instance().release();
        loadLaterFonts();
    }
    open(links);
    return Launch::Running;
}

QQuickWindow* DesktopApp::window() const
{
    return m_window.data();
}

QQmlEngine& DesktopApp::engine()
{
    return m_engine;
}

OpenedUrlRouter& DesktopApp::router()
{
    return m_router;
}

const SingleInstance& DesktopApp::instance() const
{
    return m_instance;
}

void DesktopApp::open(const QStringList& links)
{
    for (const QString& link : links)
        m_router.route(link);
}

void DesktopApp::raiseWindow()
{
    if (!m_window)
        return;
    m_window->show();
    m_window->raise();
    m_window->requestActivate();
}

} // namespace kirun::app

#include "moc_DesktopApp.cpp"
