#pragma once

#include <QCoro/QCoroTask>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringView>

#include <functional>
#include <optional>

namespace kirun {

// The signed-in window's data models as the window drives them. The models
// belong to later parts of the app (people, planned calls, the calendar,
// message requests); each plugs in here as it exists. A model that is not
// available yet is simply absent, and its section shows a placeholder.
class HomeModels
{
public:
    enum class Kind { calls, people, busy, requests };

    virtual ~HomeModels() = default;

    // Creates a model owned by `owner`; nullptr when it is not available.
    virtual QObject* make(Kind kind, QObject* owner) = 0;
    // people: load; requests: load; calls: load; busy: refresh.
    virtual QCoro::Task<void> load(Kind kind, QObject* model) = 0;
    virtual QCoro::Task<void> receiveNotes(QObject* people) = 0;
    // Sends the unread total to the service when it changed.
    virtual QCoro::Task<void> syncBadge(QObject* people) = 0;
    // The unread notes of the people model's history; 0 without a history.
    virtual int unreadTotal(QObject* people) = 0;
};

// What the signed-in window does apart from drawing: creates its models once
// per content (calls, people, calendar, requests, in that order), loads them,
// starts the realtime line after the first loads and stops it when the
// content goes away, reacts to the app's notifications, reloads everything
// when the app comes to the front, and keeps the unread badge.
class HomeSession : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString tab READ tab WRITE setTab NOTIFY tabChanged)
    Q_PROPERTY(QObject* people READ people NOTIFY modelsChanged)
    Q_PROPERTY(QObject* calls READ calls NOTIFY modelsChanged)
    Q_PROPERTY(QObject* busy READ busy NOTIFY modelsChanged)
    Q_PROPERTY(QObject* requests READ requests NOTIFY modelsChanged)
    // The unread total shown on the badge (0 before the people model exists).
    Q_PROPERTY(int unread READ unread NOTIFY unreadChanged)
public:
    struct Hooks
    {
        // The realtime line of the signed-in account.
        std::function<void()> startLive;
        std::function<void()> stopLive;
        // The launcher count and the window title.
        std::function<void(int count)> showBadge;
    };

    HomeSession(HomeModels& models, Hooks hooks, QObject* parent = nullptr);
    // The content goes away: its realtime line stops with it.
    ~HomeSession() override;

    QString tab() const;
    void setTab(const QString& tab);
    QObject* people() const;
    QObject* calls() const;
    QObject* busy() const;
    QObject* requests() const;
    int unread() const;

    // The start task, each time the content is shown.
    QCoro::Task<void> start();
    // One of the app's five notifications ("kirunNotesWaiting", …).
    Q_INVOKABLE void notify(const QString& name);
    // The app came to the front.
    Q_INVOKABLE void activated();
    // The unread total may have changed (the local history was saved).
    Q_INVOKABLE void refreshBadge();

signals:
    void tabChanged();
    void modelsChanged();
    void unreadChanged();

private:
    QCoro::Task<void> reload(std::initializer_list<HomeModels::Kind> kinds);
    QCoro::Task<void> receiveNotes();
    QCoro::Task<void> syncBadge(QPointer<QObject> people);
    QObject* model(HomeModels::Kind kind) const;

    HomeModels& m_models;
    Hooks m_hooks;
    QString m_tab = QStringLiteral("calls");
    QPointer<QObject> m_people;
    QPointer<QObject> m_calls;
    QPointer<QObject> m_busy;
    QPointer<QObject> m_requests;
    bool m_liveStarted = false;
    int m_unread = 0;
    bool m_badgeKnown = false; // a total has been shown since the people model exists
};

} // namespace kirun
