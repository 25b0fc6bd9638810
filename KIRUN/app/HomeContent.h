#pragma once

#include "KirunKit/shell/AppHomeModels.h"
#include "KirunKit/shell/HomeSession.h"
#include "KirunKit/shell/LauncherBadge.h"

#include <QObject>
#include <QQmlEngine>
#include <QQmlParserStatus>

#include <functional>
#include <memory>

namespace kirun {
class AccountLiveLine;
}

namespace kirun::app {

// The signed-in content's session in QML: lives as long as the content,
// starts when it is shown, reloads when the app comes to the front, and puts
// the unread count on the launcher and into the window title.
class HomeContent : public QObject, public QQmlParserStatus
{
    Q_OBJECT
    Q_INTERFACES(QQmlParserStatus)
    QML_ELEMENT
    Q_PROPERTY(QString tab READ tab WRITE setTab NOTIFY tabChanged)
    Q_PROPERTY(int unread READ unread NOTIFY unreadChanged)
    Q_PROPERTY(QString windowTitle READ windowTitle NOTIFY unreadChanged)
public:
    explicit HomeContent(QObject* parent = nullptr);
    ~HomeContent() override;

    QString tab() const;
    void setTab(const QString& tab);
    int unread() const;
    QString windowTitle() const;

    // One of the app's five notifications.
    Q_INVOKABLE void notify(const QString& name);

    void classBegin() override { }
    void componentComplete() override;

    HomeSession& session() { return *m_session; }

    // Every event type of the signed-in account's realtime line also goes
    // here (the desktop notices); set once by the app.
    static void setLiveEventListener(std::function<void(const QString& eventType)> listener);

signals:
    void tabChanged();
    void unreadChanged();

private:
    AppHomeModels m_models;
    LauncherBadge m_badge;
    std::unique_ptr<AccountLiveLine> m_live;
    std::unique_ptr<HomeSession> m_session;
};

} // namespace kirun::app
