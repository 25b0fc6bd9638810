#pragma once

#include "KirunKit/api/Scheduling.h"
#include "KirunKit/planning/PlanRules.h"
#include "KirunKit/scheduling/ScheduleForm.h"

#include <QCoro/QCoroTask>
#include <QDate>
#include <QDateTime>
#include <QObject>
#include <QPointer>
#include <QVariant>
#include <QVariantList>

#include <optional>

namespace kirun {

// A calendar date as a date picker on screen reads it: noon of that date in
// the process's local time, whose year, month and day are the date's.
QDateTime asScreenDate(const QDate& date);

class AppModel;
class BusyCalendar;
class CallsModel;
class PeopleModel;
class PersonSearch;

// The plan-a-call form behind its screen: the form value, what the screen
// draws of it (the five days, the time label, the zone caption and line, the
// submit title, validity, changes), the requests that plan, move and cancel
// a call, and the two reactions to its values: the draft report (keyed by
// the start and the length) and the busy day load (keyed by the day, the
// calendar's connection and generation and the mode). Main thread only.
//
// The holder sets the inputs, then calls open() once: the form is built
// then, in the zone the device has at that moment, and keeps that zone for
// every label, the grid, the date popup and the strip.
class ScheduleFormModel : public QObject
{
    Q_OBJECT
    // Inputs.
    Q_PROPERTY(QObject* app READ appObject WRITE setApp NOTIFY inputsChanged)
    Q_PROPERTY(QObject* calls READ callsObject WRITE setCalls NOTIFY inputsChanged)
    Q_PROPERTY(QObject* busy READ busyObject WRITE setBusy NOTIFY inputsChanged)
    Q_PROPERTY(QObject* people READ peopleObject WRITE setPeople NOTIFY inputsChanged)
    Q_PROPERTY(QVariant preset READ preset WRITE setPreset NOTIFY inputsChanged)
    // The room of the planned call being changed; empty for a new plan.
    Q_PROPERTY(QString editingRoom READ editingRoom WRITE setEditingRoom NOTIFY inputsChanged)
    Q_PROPERTY(QDateTime initialStart READ initialStart WRITE setInitialStart NOTIFY inputsChanged)
    // The initial start names a day only, not a time on it.
    Q_PROPERTY(bool initialDayOnly READ initialDayOnly WRITE setInitialDayOnly NOTIFY inputsChanged)
    Q_PROPERTY(bool reportsDraft READ reportsDraft WRITE setReportsDraft NOTIFY inputsChanged)
    Q_PROPERTY(bool handsOverNow READ handsOverNow WRITE setHandsOverNow NOTIFY inputsChanged)

    // The form.
    Q_PROPERTY(bool later READ later WRITE setLater NOTIFY formChanged)
    Q_PROPERTY(QDateTime day READ day NOTIFY formChanged)
    Q_PROPERTY(int hour READ hour NOTIFY formChanged)
    Q_PROPERTY(int minute READ minute NOTIFY formChanged)
    Q_PROPERTY(int minutes READ minutes WRITE setMinutes NOTIFY formChanged)
    Q_PROPERTY(QString guestName READ guestName WRITE setGuestName NOTIFY guestNameChanged)
    Q_PROPERTY(QVariant person READ personValue NOTIFY formChanged)
    Q_PROPERTY(QString zoneID READ zoneID NOTIFY formChanged)

    // What the screen draws.
    Q_PROPERTY(bool editing READ editing NOTIFY inputsChanged)
    Q_PROPERTY(QVariantList days READ days NOTIFY formChanged)
    Q_PROPERTY(bool otherDay READ otherDay NOTIFY formChanged)
    Q_PROPERTY(QString otherDayLabel READ otherDayLabel NOTIFY formChanged)
    Q_PROPERTY(QDateTime firstDate READ firstDate NOTIFY formChanged)
    Q_PROPERTY(QDateTime lastDate READ lastDate NOTIFY formChanged)
    Q_PROPERTY(QDateTime laterStart READ laterStart NOTIFY formChanged)
    Q_PROPERTY(QString timeLabel READ timeLabel NOTIFY formChanged)
    Q_PROPERTY(QString zoneCaption READ zoneCaption NOTIFY formChanged)
    Q_PROPERTY(bool theirClockKnown READ theirClockKnown NOTIFY formChanged)
    Q_PROPERTY(QString theirName READ theirName NOTIFY formChanged)
    Q_PROPERTY(QString theirClock READ theirClock NOTIFY formChanged)
    Q_PROPERTY(QString submitTitle READ submitTitle NOTIFY formChanged)
    Q_PROPERTY(bool valid READ valid NOTIFY formChanged)
    Q_PROPERTY(bool hasChanges READ hasChanges NOTIFY formChanged)
    Q_PROPERTY(QString editingName READ editingName NOTIFY inputsChanged)
    Q_PROPERTY(QString editingLang READ editingLang NOTIFY inputsChanged)
    Q_PROPERTY(bool editingGuest READ editingGuest NOTIFY inputsChanged)
    Q_PROPERTY(QVariantList choices READ choices NOTIFY formChanged)
    Q_PROPERTY(QString personDetails READ personDetails NOTIFY formChanged)
    // "strip", "offer" or "" (nothing) under the length chips.
    Q_PROPERTY(QString busyShows READ busyShows NOTIFY busyChanged)
    // The chosen day's busy state as the strip takes it (see BusyCalendar::dayStateFor).
    Q_PROPERTY(QVariant busyDay READ busyDay NOTIFY busyChanged)
    Q_PROPERTY(bool sending READ sending NOTIFY sendingChanged)
    Q_PROPERTY(QString error READ error NOTIFY errorChanged)
    Q_PROPERTY(kirun::PersonSearch* search READ search CONSTANT)

public:
    explicit ScheduleFormModel(QObject* parent = nullptr);
    ~ScheduleFormModel() override;

    QObject* appObject() const;
    void setApp(QObject* app);
    QObject* callsObject() const;
    void setCalls(QObject* calls);
    QObject* busyObject() const;
    void setBusy(QObject* busy);
    QObject* peopleObject() const;
    void setPeople(QObject* people);
    QVariant preset() const;
    void setPreset(const QVariant& preset);
    const QString& editingRoom() const { return m_editingRoom; }
    void setEditingRoom(const QString& room);
    QDateTime initialStart() const { return m_initialStart; }
    void setInitialStart(const QDateTime& start);
    bool initialDayOnly() const { return m_initialDayOnly; }
    void setInitialDayOnly(bool dayOnly);
    bool reportsDraft() const { return m_reportsDraft; }
    void setReportsDraft(bool reports);
    bool handsOverNow() const { return m_handsOverNow; }
    void setHandsOverNow(bool handsOver);

    AppModel* app() const;
    const ScheduleForm& form() const { return m_form; }
    // The call being changed, as the calls model lists it.
    std::optional<UpcomingCall> editedCall() const { return m_edited; }
    bool editing() const { return m_edited.has_value(); }

    bool later() const { return m_form.when == ScheduleForm::When::later; }
    void setLater(bool later);
    QDateTime day() const { return m_form.day; }
    int hour() const { return m_form.hour.value_or(0); }
    int minute() const { return m_form.minute.value_or(0); }
    int minutes() const { return m_form.minutes; }
    void setMinutes(int minutes);
    const QString& guestName() const { return m_form.guestName; }
    // Longer names are cut to the first 80 characters.
    void setGuestName(const QString& name);
    QVariant personValue() const;
    QString zoneID() const { return QString::fromUtf8(m_form.zone.id()); }

    QVariantList days() const;
    bool otherDay() const;
    QString otherDayLabel() const;
    QDateTime firstDate() const;
    QDateTime lastDate() const;
    // The form's start as if it were later; now where none can be formed.
    QDateTime laterStart() const;
    QString timeLabel() const;
    QString zoneCaption() const;
    bool theirClockKnown() const { return theirClockValue().has_value(); }
    QString theirName() const;
    QString theirClock() const;
    QString submitTitle() const { return PlanRules::submitTitle(m_form); }
    bool valid() const;
    bool hasChanges() const;
    QString editingName() const;
    QString editingLang() const;
    bool editingGuest() const;
    QVariantList choices() const;
    const QList<Person>& choiceList() const { return m_choices; }
    QString personDetails() const;
    Q_INVOKABLE QString detailsOf(const QVariant& person) const;
    QString busyShows() const;
    QVariant busyDay() const;
    // A length as the chips word it ("30 min", "1 hr").
    Q_INVOKABLE QString lengthText(int minutes) const;
    // The other-day picker's title for the month of `month` (its local date),
    // in the interface language.
    Q_INVOKABLE QString monthTitle(const QDateTime& month) const;
    bool sending() const { return m_sending; }
    const QString& error() const { return m_error; }
    PersonSearch* search() const { return m_search; }

    // Builds the form from the inputs and runs both reactions once.
    Q_INVOKABLE void open();

    // The fields.
    Q_INVOKABLE void chooseDay(const QDateTime& day);
    // A date of the other-day popup: the start of that date in the form's zone.
    void chooseDate(const QDate& date);
    // The same from QML, as the date's numbers (month 1–12): a QDate reaches
    // JavaScript as an instant, its midnight in UTC, which is the day before
    // west of UTC.
    Q_INVOKABLE void chooseCalendarDate(int year, int month, int day) { chooseDate(QDate(year, month, day)); }
    Q_INVOKABLE void chooseTime(int hour, int minute);
    // A pick on the busy strip: its clock time in the form's zone; the day stays.
    Q_INVOKABLE void pickTime(const QDateTime& at);
    void choosePerson(const std::optional<Person>& person);
    Q_INVOKABLE void removePerson() { choosePerson(std::nullopt); }

    // The submit button (new plan) and "Update" (changing a call).
    Q_INVOKABLE void submit();
    // The destructive button of the cancel confirmation.
    Q_INVOKABLE void cancelCall();
    // Reads the clock again: validity and the days follow it.
    Q_INVOKABLE void tick();

Q_SIGNALS:
    void inputsChanged();
    void formChanged();
    void guestNameChanged();
    void busyChanged();
    void sendingChanged();
    void errorChanged();
    // The draft for the holder's calendar: the start (invalid while now or
    // when none can be formed) and the length.
    void drafted(const QDateTime& start, int minutes);
    // A call now handed to the holder, with the chosen person (or none).
    void nowAsked(const QVariant& person);
    void done(const QVariant& link, const QVariant& person);
    void saved();

private:
    void changed();
    void reactToKeys();
    std::optional<PlanRules::TheirClock> theirClockValue() const;
    QList<UpcomingCall> upcoming() const;
    void setSending(bool sending);
    void setError(const QString& error);
    static QCoro::Task<void> createCall(QPointer<ScheduleFormModel> self, QPointer<CallsModel> calls,
        ScheduleForm::Request request, std::optional<Person> person);
    static QCoro::Task<void> moveCall(QPointer<ScheduleFormModel> self, QPointer<CallsModel> calls, QString room,
        QDateTime start, int minutes, std::optional<QString> guestName);
    static QCoro::Task<void> cancelRoom(QPointer<ScheduleFormModel> self, QPointer<CallsModel> calls, QString room);

    QPointer<AppModel> m_app;
    QPointer<CallsModel> m_calls;
    QPointer<BusyCalendar> m_busy;
    QPointer<PeopleModel> m_people;
    std::optional<Person> m_preset;
    QString m_editingRoom;
    QDateTime m_initialStart;
    bool m_initialDayOnly = false;
    bool m_reportsDraft = false;
    bool m_handsOverNow = false;
    QList<QMetaObject::Connection> m_busyConnections;

    ScheduleForm m_form;
    std::optional<UpcomingCall> m_edited;
    QList<Person> m_choices;
    QDateTime m_now;
    bool m_opened = false;
    bool m_sending = false;
    QString m_error;
    QString m_draftKey;
    QString m_busyKey;
    PersonSearch* m_search = nullptr;
};

} // namespace kirun
