#pragma once

#include "KirunKit/events/Notifications.h"
#include "KirunKit/shell/HomeTab.h"
#include "KirunKit/shell/LauncherBadge.h"
#include "KirunKit/shell/SectionModel.h"

#include <QCoro/QCoroTask>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>

#include <functional>
#include <memory>
#include <optional>

namespace kirun {

class AccountLiveLine;
class AppModel;

// The signed-in account's session while the signed-in content exists: it
// makes the account's models once (in list order), loads them, starts the
// account's realtime line after the first loads and stops it when the
// content goes, reacts to the app's notifications (a changed topic reloads
// the models that follow it, a section to show is selected), reloads
// everything when the app comes to the front, keeps the unread badge and
// switches sections when a link asks for it. The content creates it when it
// first shows and destroys it when it goes; QML only shows it.
class HomeSession : public QObject
{
    Q_OBJECT
    Q_PROPERTY(kirun::HomeTabs::HomeTab tab READ tab WRITE setTab NOTIFY tabChanged)
    // The unread total shown on the badge (0 before any model has one).
    Q_PROPERTY(int unread READ unread NOTIFY unreadChanged)
    // "KIRUN", with the unread count while there is one.
    Q_PROPERTY(QString windowTitle READ windowTitle NOTIFY unreadChanged)
public:
    // Where the session reaches outside itself; tests replace them. By
    // default the line is the account's AccountLiveLine and the badge the
    // launcher's.
    struct Seams
    {
        std::function<void()> startLive;
        std::function<void()> stopLive;
        std::function<void(int count)> showBadge;
    };

    HomeSession(AppModel& app, QList<SectionModelEntry> models, QObject* parent = nullptr);
    HomeSession(AppModel& app, QList<SectionModelEntry> models, Seams seams, QObject* parent = nullptr);
    // The content goes away: its realtime line stops and the badge clears.
    ~HomeSession() override;

    // The app the content belongs to (screens that make models of their own
    // hand it to them).
    AppModel& app() const { return m_app; }
    HomeTab tab() const { return m_tab; }
    void setTab(HomeTab tab);
    int unread() const { return m_unread; }
    QString windowTitle() const;

    // The model of that name; null before the session has started or for a
    // name nobody registered.
    Q_INVOKABLE QObject* model(const QString& name) const;

    // The start, each time the content is shown.
    QCoro::Task<void> start();
    // The app came to the front.
    Q_INVOKABLE void activated();
    // The link-room cover closed: planned calls may have changed (posted
    // app-wide, as every poster of that notification does).
    Q_INVOKABLE void linkRoomClosed();
    // The realtime line is live again after an outage: every model that
    // follows topics loads once, since the events sent meanwhile were lost.
    void lineCameBack();

Q_SIGNALS:
    void tabChanged();
    void modelsChanged();
    void unreadChanged();

private:
    struct Slot
    {
        SectionModelEntry entry;
        QPointer<QObject> object;
        SectionModel* model = nullptr;
    };
    struct Step
    {
        QPointer<QObject> object; // whether the model still lives
        SectionModel* model = nullptr;
        std::function<QCoro::Task<void>(SectionModel&)> run;
    };

    void makeModels();
    void startLive();
    void refresh(Topic topic);
    void refreshBadge();
    // Runs the steps one after another; a step whose model is gone is
    // skipped. Touches nothing of the session, so it runs to its end even
    // if the content goes meanwhile.
    static QCoro::Task<void> runInTurn(QList<Step> steps);
    void followApp();

    AppModel& m_app;
    Seams m_seams;
    QList<Slot> m_slots;
    std::unique_ptr<AccountLiveLine> m_live;
    LauncherBadge m_badge;
    HomeTab m_tab = HomeTab::Calls;
    bool m_liveStarted = false;
    int m_unread = 0;
    bool m_badgeKnown = false; // a total has been shown since a model has one
    QString m_seenNick;
};

} // namespace kirun
