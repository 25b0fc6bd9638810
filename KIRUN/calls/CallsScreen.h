#pragma once

#include "KirunKit/api/People.h"
#include "KirunKit/calls/MinuteTicker.h"
#include "KirunKit/calls/PlanRecords.h"

#include <QCoro/QCoroTask>
#include <QDateTime>
#include <QObject>
#include <QPointer>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

#include <optional>

namespace kirun {

class BusyCalendar;
class CallsModel;
class PeopleModel;
struct UpcomingCall;

// What the calls section shows, worked out in C++ from the calls model, the
// busy calendar, the chosen day and the minute ticker: the upcoming lines,
// the next call, the month page and the four-day grid. The section keeps its
// own state (mode, panels, draft) and hands the draft and the hidden call
// in; QML computes no dates.
class CallsScreen : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QObject* calls READ calls WRITE setCalls NOTIFY callsChanged)
    Q_PROPERTY(QObject* busy READ busy WRITE setBusy NOTIFY busyChanged)
    Q_PROPERTY(QObject* people READ people WRITE setPeople NOTIFY peopleChanged)
    Q_PROPERTY(QDateTime day READ day WRITE setDay NOTIFY dayChanged)
    Q_PROPERTY(QDateTime month READ month WRITE setMonth NOTIFY monthChanged)
    Q_PROPERTY(QVariant draft READ draft WRITE setDraft NOTIFY draftChanged)
    Q_PROPERTY(QString hiding READ hiding WRITE setHiding NOTIFY hidingChanged)
    Q_PROPERTY(double hour READ hour CONSTANT)
    Q_PROPERTY(QDateTime now READ now NOTIFY linesChanged)
    Q_PROPERTY(bool empty READ empty NOTIFY linesChanged)
    // Where the list stands: "loading" (the first load, or a retry after a
    // failure), "failed" (`errorText` says why) or "ready". A failed load
    // never reads as an empty list.
    Q_PROPERTY(QString listState READ listState NOTIFY listStateChanged)
    Q_PROPERTY(QString errorText READ errorText NOTIFY listStateChanged)
    Q_PROPERTY(QVariantList lines READ lines NOTIFY linesChanged)
    Q_PROPERTY(QVariant next READ next NOTIFY nextChanged)
    Q_PROPERTY(QVariantMap monthPage READ monthPage NOTIFY monthPageChanged)
    Q_PROPERTY(QVariantMap week READ week NOTIFY weekChanged)
public:
    explicit CallsScreen(QObject* parent = nullptr);

    QObject* calls() const;
    void setCalls(QObject* calls);
    QObject* busy() const;
    void setBusy(QObject* busy);
    QObject* people() const;
    void setPeople(QObject* people);
    QDateTime day() const { return m_day; }
    void setDay(const QDateTime& day);
    QDateTime month() const { return m_month; }
    void setMonth(const QDateTime& month);
    QVariant draft() const;
    void setDraft(const QVariant& draft);
    QString hiding() const { return m_hiding; }
    void setHiding(const QString& hiding);
    double hour() const { return 48; }
    QDateTime now() const { return m_ticker.now(); }
    bool empty() const { return m_lines.isEmpty(); }
    const QVariantList& lines() const { return m_lines; }
    QString listState() const;
    QString errorText() const;
    const QVariant& next() const { return m_next; }
    const QVariantMap& monthPage() const { return m_monthPage; }
    const QVariantMap& week() const { return m_week; }

    // Loads the planned calls (the section does so each time it is shown).
    Q_INVOKABLE void load();
    // A call by room as the views pass it around; undefined when gone.
    Q_INVOKABLE QVariant call(const QString& room) const;
    // A click on a call: its change panel when the user hosts it and it has
    // not started, otherwise its link.
    Q_INVOKABLE bool opensChange(const QString& room) const;
    // Where a new plan starts, for no day (undefined) or a chosen one.
    Q_INVOKABLE QDateTime defaultStart(const QVariant& day) const;
    // A click `y` points down the column of `day`: the half hour's start, or
    // undefined when it has begun.
    Q_INVOKABLE QVariant pickSlot(const QDateTime& day, double y) const;
    // Where a slot shows on the grid: { index (of the four columns), y }, or
    // undefined when it lies on none of the shown days.
    Q_INVOKABLE QVariant slotPlace(const QVariant& slot) const;
    Q_INVOKABLE void shiftDays(int days);
    Q_INVOKABLE void showToday();
    Q_INVOKABLE void pageMonth(int months);
    // The hour the grid scrolls to first: the hour before now when today is
    // shown, else 8.
    Q_INVOKABLE int firstHour() const;
    // The change panel's length and guest name for a call ({ minutes, guestName }).
    Q_INVOKABLE QVariantMap changeSeed(const QString& room) const;
    // Starts a call now with one of the user's people ({ id, name }); the
    // room's address comes back through roomReady. A failure is dropped.
    Q_INVOKABLE void callNow(const QVariant& person);
    // A call was planned: its "scheduled" note goes into the conversation.
    Q_INVOKABLE void postScheduledNote(const QVariant& link, const QVariant& person);
    // Reads the clock again (tests that move it).
    Q_INVOKABLE void tick() { m_ticker.tick(); }

Q_SIGNALS:
    void listStateChanged();
    void callsChanged();
    void busyChanged();
    void peopleChanged();
    void roomReady(const QString& url);
    void dayChanged();
    void monthChanged();
    void draftChanged();
    void hidingChanged();
    void linesChanged();
    void nextChanged();
    void monthPageChanged();
    void weekChanged();

private:
    void refresh();
    void refreshWeek();
    void loadShownDays();
    QCoro::Task<void> loadDays(QList<QDateTime> days, quint64 run);
    QCoro::Task<void> startCall(Person person);
    QList<UpcomingCall> upcoming() const;

    QPointer<CallsModel> m_calls;
    QPointer<BusyCalendar> m_busy;
    QPointer<PeopleModel> m_people;
    QList<QMetaObject::Connection> m_callsConnections;
    QList<QMetaObject::Connection> m_busyConnections;
    MinuteTicker m_ticker;
    QDateTime m_day;
    QDateTime m_month;
    std::optional<MacDraft> m_draft;
    QString m_hiding;
    QVariantList m_lines;
    QVariant m_next;
    QVariantMap m_monthPage;
    QVariantMap m_week;
    QString m_loadKey; // first shown day and busy generation of the last busy load
    quint64 m_loadRun = 0;
};

// A planned call as the views read it.
QVariantMap callToVariant(const UpcomingCall& call);

} // namespace kirun
