#pragma once

#include "KirunKit/client/APIError.h"

#include <QCoro/QCoroTask>
#include <QDate>
#include <QDateTime>
#include <QObject>
#include <QPointer>
#include <QTimeZone>
#include <QVariant>

#include <optional>

namespace kirun {

class AppModel;
class ProposalModel;

// The call-proposal card of a first-contact conversation: what it shows
// (the open proposal, the propose form, the "Propose a call" button or
// nothing), the start and length to propose, and one runner for its four
// requests that keeps the card busy while one runs and words a failure.
// Main thread only.
class ProposalCardModel : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QObject* app READ appObject WRITE setApp NOTIFY inputsChanged)
    Q_PROPERTY(QString personId READ personId WRITE setPersonId NOTIFY inputsChanged)
    Q_PROPERTY(QString personName READ personName WRITE setPersonName NOTIFY inputsChanged)
    Q_PROPERTY(bool incoming READ incoming WRITE setIncoming NOTIFY inputsChanged)
    Q_PROPERTY(QDateTime at READ at WRITE setAt NOTIFY atChanged)
    Q_PROPERTY(int minutes READ minutes WRITE setMinutes NOTIFY minutesChanged)
    // The start as the compact picker shows it, in the device's zone.
    Q_PROPERTY(QString dateLabel READ dateLabel NOTIFY atChanged)
    Q_PROPERTY(int hour READ hour NOTIFY atChanged)
    Q_PROPERTY(int minute READ minute NOTIFY atChanged)
    Q_PROPERTY(QDateTime today READ today NOTIFY atChanged)
    Q_PROPERTY(bool choosing READ choosing NOTIFY shownChanged)
    Q_PROPERTY(bool busy READ busy NOTIFY busyChanged)
    Q_PROPERTY(QString problem READ problem NOTIFY problemChanged)
    // "panel", "form", "button" or "" (nothing).
    Q_PROPERTY(QString shows READ shows NOTIFY shownChanged)
    Q_PROPERTY(bool mine READ mine NOTIFY shownChanged)
    Q_PROPERTY(QString title READ title NOTIFY shownChanged)
    Q_PROPERTY(QString whenLine READ whenLine NOTIFY shownChanged)

public:
    // The card is made with the default start: a day from now, moved on to
    // the next full hour in the device's zone.
    explicit ProposalCardModel(QObject* parent = nullptr);
    ~ProposalCardModel() override;

    QObject* appObject() const;
    void setApp(QObject* app);
    const QString& personId() const { return m_personId; }
    void setPersonId(const QString& id);
    const QString& personName() const { return m_personName; }
    void setPersonName(const QString& name);
    bool incoming() const { return m_incoming; }
    void setIncoming(bool incoming);
    QDateTime at() const { return m_at; }
    void setAt(const QDateTime& at);
    int minutes() const { return m_minutes; }
    void setMinutes(int minutes);
    QString dateLabel() const;
    int hour() const;
    int minute() const;
    QDateTime today() const;
    // The picker's date and clock time; the other part stays.
    void chooseDate(const QDate& date);
    // The date as its numbers (month 1–12), as QML hands it over: never as
    // an instant, which reads as the day before west of UTC.
    Q_INVOKABLE void chooseCalendarDate(int year, int month, int day) { chooseDate(QDate(year, month, day)); }
    Q_INVOKABLE void chooseClock(int hour, int minute);
    bool choosing() const { return m_choosing; }
    bool busy() const { return m_busy; }
    const QString& problem() const { return m_problem; }
    QString shows() const;
    bool mine() const;
    QString title() const;
    QString whenLine() const;
    ProposalModel* model() const;

    // The first showing: makes the proposal model of an account person and
    // loads it, once.
    Q_INVOKABLE void appear();
    Q_INVOKABLE void openForm();
    Q_INVOKABLE void cancelForm();
    Q_INVOKABLE void send();
    Q_INVOKABLE void accept();
    // Declines the partner's proposal or takes back the user's own.
    Q_INVOKABLE void decline();

    // A day from `now`, then on to the first time whose minute is 0.
    static QDateTime defaultStart(const QDateTime& now, const QTimeZone& zone);
    // The proposal refusals in words (string table "Planner"); none for others.
    static std::optional<QString> problemText(const APIError& error);
    // The line a refused request leaves: the first-contact texts, then the
    // proposal texts, then the service's own message.
    static QString failureText(const QString& name, const APIError& error);
    // "30 min": a length as the chips and the when line write it.
    static QString minutesLabel(int minutes);
    Q_INVOKABLE QString lengthLabel(int minutes) const { return minutesLabel(minutes); }
    // The date picker's title for the month of `month` (its local date), in
    // the interface language.
    Q_INVOKABLE QString monthTitle(const QDateTime& month) const;

Q_SIGNALS:
    void inputsChanged();
    void atChanged();
    void minutesChanged();
    void shownChanged();
    void busyChanged();
    void problemChanged();
    // A partner's proposal was accepted: the new call's link.
    void accepted(const QVariant& link);

private:
    enum class Work { propose, accept, decline };
    void start(Work work);
    void setBusy(bool busy);
    void setProblem(const QString& problem);
    void setChoosing(bool choosing);
    static QCoro::Task<void> perform(QPointer<ProposalCardModel> self, QPointer<ProposalModel> model, Work work,
        QDateTime at, int minutes, QString name);

    QPointer<AppModel> m_app;
    QString m_personId;
    QString m_personName;
    bool m_incoming = false;
    QDateTime m_at;
    int m_minutes = 30;
    bool m_choosing = false;
    bool m_busy = false;
    QString m_problem;
    QPointer<ProposalModel> m_model;
};

} // namespace kirun
