#include "app/DesktopApp.h"

#include "app/Fonts.h"
#include "app/StartupProbe.h"

#include <QGuiApplication>
#include <QQuickWindow>
#include <QTextStream>

namespace kirun::app {

DesktopApp::DesktopApp(QObject* parent)
    : QObject(parent)
{
    m_engine.addImportPath(QStringLiteral("qrc:/qt/qml"));
    connect(&m_instance, &SingleInstance::activated, this, [this](const QList<QUrl>& urls) {
        open(urls);
        raiseWindow();
    });
}

QList<QUrl> DesktopApp::urlsFromArguments(const QStringList& arguments)
{
    QList<QUrl> urls;
    for (const QString& argument : arguments) {
        if (argument.startsWith(u'-'))
            continue;
        const QUrl url(argument, QUrl::StrictMode);
        if (url.isValid() && !url.scheme().isEmpty() && !url.isLocalFile())
            urls.append(url);
    }
    return urls;
}

DesktopApp::Launch DesktopApp::launch(const QStringList& arguments)
{
    const QList<QUrl> urls = urlsFromArguments(arguments);
    switch (m_instance.claim(urls)) {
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

    loadFonts();
    m_engine.load(QUrl(QStringLiteral("qrc:/qt/qml/Kirun/qml/Main.qml")));
    if (m_engine.rootObjects().isEmpty())
        return Launch::Failed;
    m_window = qobject_cast<QQuickWindow*>(m_engine.rootObjects().constFirst());
    watchFirstFrame(m_window);
    open(urls);
    return Launch::Running;
}

QQuickWindow* DesktopApp::window() const
{
    return m_window.data();
}

QQmlApplicationEngine& DesktopApp::engine()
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

void DesktopApp::open(const QList<QUrl>& urls)
{
    for (const QUrl& url : urls)
        m_router.route(url);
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
