#pragma once

#include "KirunKit/shell/DesktopNoticeBridge.h"
#include "KirunKit/shell/DesktopNotifications.h"
#include "KirunKit/shell/OpenedUrlRouter.h"
#include "KirunKit/shell/SingleInstance.h"
#include "platform/DesktopOpener.h"

#include <QObject>
#include <QPointer>
#include <QQmlEngine>
#include <QStringList>

#include <memory>

class QQuickWindow;

namespace kirun::app {

// The running desktop app: its one window, the single-instance socket
// through which later launches hand over their links, and the routing of
// every URL the app is given.
class DesktopApp : public QObject
{
    Q_OBJECT
public:
    enum class Launch {
        Running, // this process shows the window
        HandedOver, // a running instance took the launch: end with success
        Failed, // a running instance did not answer: end with failure
    };

    explicit DesktopApp(QObject* parent = nullptr);

    // `arguments` are the program's arguments after its name.
    Launch launch(const QStringList& arguments);

    QQuickWindow* window() const;
    QQmlEngine& engine();
    OpenedUrlRouter& router();
    const SingleInstance& instance() const;

    // Routes links handed to the app, in order.
    void open(const QStringList& links);
    // Shows the window again (it may have been closed) and brings it forward.
    void raiseWindow();

private:
    // A plain engine: an application engine would also look for
    // "+selector" variants of every file and image it loads (a walk through
    // every resource tree each time) and for Qt's own translations, and the
    // app has neither.
    QQmlEngine m_engine;
    std::unique_ptr<QObject> m_root; // the window, gone before the engine
    SingleInstance m_instance;
    OpenedUrlRouter m_router;
    QPointer<QQuickWindow> m_window;
    platform::DesktopOpener m_opener;
    DesktopNotifications m_notifications;
    DesktopNoticeBridge m_notices;
};

} // namespace kirun::app
