#pragma once

#include "KirunKit/app/AppModel.h"
#include "KirunKit/setup/MonotonicClock.h"
#include "KirunKit/setup/ProfileAutosave.h"
#include "KirunKit/setup/ProfileModel.h"

#include <QObject>
#include <QPointer>
#include <QString>

namespace kirun {

// The settings section while it is shown: the profile being edited and its
// autosave, the tab to open first, and the two account actions. Made when the
// section is first shown and dropped when another section is chosen; an
// edit still waiting then is saved all the same (the autosave outlives it).
//
// Showing the settings also loads the sign-in configuration, so linking
// LinkedIn works after a session that was restored at launch (the welcome
// card that loads it otherwise never showed).
class SettingsModel : public QObject
{
    Q_OBJECT
    // The root model (QML hands over the `Kirun` module's AppModel).
    Q_PROPERTY(QObject* app READ app WRITE setAppObject NOTIFY appChanged)
    Q_PROPERTY(kirun::ProfileModel* profile READ profile NOTIFY appChanged)
    Q_PROPERTY(bool saved READ saved NOTIFY savedChanged)
    Q_PROPERTY(QString saveError READ saveError NOTIFY saveErrorChanged)
    Q_PROPERTY(int initialTab READ initialTab CONSTANT)
    Q_PROPERTY(QString deleteError READ deleteError NOTIFY deleteErrorChanged)
    Q_PROPERTY(bool deleting READ deleting NOTIFY deletingChanged)
    // The web host whose "/terms" and "/privacy" the account pane opens.
    Q_PROPERTY(QString webBase READ webBase NOTIFY appChanged)

public:
    // For QML: starts once `app` is set.
    explicit SettingsModel(QObject* parent = nullptr);
    SettingsModel(AppModel& app, MonotonicClock& clock, qint64 initialTab, QObject* parent = nullptr);
    ~SettingsModel() override;

    AppModel* app() const { return m_app; }
    void setApp(AppModel* app);
    void setAppObject(QObject* app) { setApp(qobject_cast<AppModel*>(app)); }
    ProfileModel* profile() const;
    ProfileAutosave* autosave() const { return m_autosave; }
    bool saved() const;
    QString saveError() const;
    // "KIRUN_DEV_SETTINGS" as read when the section was made; a value
    // outside 0 to 3 marks no tab.
    int initialTab() const { return m_initialTab; }
    const QString& deleteError() const { return m_deleteError; }
    bool deleting() const { return m_deleting; }
    QString webBase() const { return m_app ? m_app->webBase() : QString(); }

    // The pane a tab position shows: 1 to 3 their own, anything else the first.
    Q_INVOKABLE static int paneOf(int tab) { return tab >= 1 && tab <= 3 ? tab : 0; }

    // "Try again" after a failed save: sends it again now.
    Q_INVOKABLE void retrySave();

    // Both run to their end even when the section goes meanwhile.
    Q_INVOKABLE void signOut();
    // A refusal shows its message under the button; the account stays.
    Q_INVOKABLE void deleteAccount();

Q_SIGNALS:
    void appChanged();
    void savedChanged();
    void saveErrorChanged();
    void deleteErrorChanged();
    void deletingChanged();

private:
    void start(MonotonicClock& clock);
    void setDeleteError(const QString& error);
    void setDeleting(bool deleting);

    QPointer<AppModel> m_app;
    QPointer<ProfileAutosave> m_autosave; // owns the profile model
    int m_initialTab = 0;
    QString m_deleteError;
    bool m_deleting = false;
};

} // namespace kirun
