#pragma once

#include <QCoro/QCoroTask>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <memory>

namespace kirun {
class AppModel;
class BusyCalendar;
class GoogleAuthorizer;
} // namespace kirun

namespace kirun::calendar {

// Connecting and disconnecting the Google calendar from a view: the planning
// form's offer or the settings section, each with the window's busy calendar
// (the settings make one of their own when the window has none). It runs one
// attempt at a time and keeps the text of the last failure; each view words
// failures its own way.
class CalendarLink : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    // The root model (QML hands over the `Kirun` module's AppModel): its
    // session's address leads to the web client's calls page.
    Q_PROPERTY(QObject* app READ app WRITE setApp NOTIFY appChanged)
    Q_PROPERTY(QObject* calendar READ calendar WRITE setCalendar NOTIFY calendarChanged)
    Q_PROPERTY(bool working READ working NOTIFY workingChanged)
    Q_PROPERTY(QString problem READ problem NOTIFY problemChanged)
    // The first refresh of load() has finished.
    Q_PROPERTY(bool loaded READ loaded NOTIFY loadedChanged)
public:
    explicit CalendarLink(QObject* parent = nullptr);
    ~CalendarLink() override;

    QObject* app() const;
    void setApp(QObject* app);
    QObject* calendar() const;
    void setCalendar(QObject* calendar);
    bool working() const { return m_working; }
    QString problem() const { return m_problem; }
    bool loaded() const { return m_loaded; }

    // The settings, each time they show: refresh the calendar (one of this
    // view's own when none was given), then `loaded`.
    Q_INVOKABLE void load();
    // The offer's button: connect in place, or open the web client's calls
    // page when this app cannot link the calendar itself.
    Q_INVOKABLE void offerConnect();
    // The settings section's buttons.
    Q_INVOKABLE void settingsConnect();
    Q_INVOKABLE void settingsDisconnect();
    // The web client's calls page in the browser.
    Q_INVOKABLE void openWeb();

    // The Google sign-in to use (tests); the system browser's by default.
    void setAuthorizer(std::shared_ptr<GoogleAuthorizer> authorizer);

Q_SIGNALS:
    void appChanged();
    void calendarChanged();
    void workingChanged();
    void problemChanged();
    void loadedChanged();

private:
    enum class Caller { offer, settings };
    QCoro::Task<void> attempt(Caller caller, bool disconnect);
    void setWorking(bool working);
    void setProblem(const QString& problem);
    void setLoaded();
    std::shared_ptr<GoogleAuthorizer> authorizer();

    QPointer<AppModel> m_app;
    QPointer<BusyCalendar> m_given;
    std::unique_ptr<BusyCalendar> m_own;
    std::shared_ptr<GoogleAuthorizer> m_authorizer;
    bool m_working = false;
    QString m_problem;
    bool m_loaded = false;
};

} // namespace kirun::calendar
