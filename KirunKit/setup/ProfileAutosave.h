#pragma once

#include "KirunKit/setup/MonotonicClock.h"

#include <QCoro/QCoroTask>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QUuid>

#include <chrono>
#include <memory>

namespace kirun {

class AppModel;
class ProfileModel;

// Saves the settings on their own: every change of the profile waits 0.7 s
// and a later change starts the wait again, so a burst of changes becomes one
// save of all of them. A save already sent is never abandoned: the service
// may have applied it, and only its answer says what the service now holds.
// A change made meanwhile waits for that answer and then sends what differs
// from it; the superseded save shows nothing.
//
// Its state is what the settings header shows: "Saved" after a save
// succeeded, until one fails; the failure's message until one succeeds.
//
// A save that failed goes again when the service is heard from (a request
// answered, the live line greeted) and on retry() ("Try again"); until then
// its message stays. When the app quits, a save waiting for its delay goes
// at once and the quit waits for it (FinishBeforeQuit).
//
// A save waiting or running when the screen goes still happens: the screen
// calls release(), and the autosave (with its profile model) deletes itself
// once nothing is pending and no failed save waits to go again; one that
// waits is taken up by the next settings screen (takeLeftBehind), and is
// dropped when its account ends.
class ProfileAutosave : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool saved READ saved NOTIFY savedChanged)
    Q_PROPERTY(QString saveError READ saveError NOTIFY saveErrorChanged)
    Q_PROPERTY(bool pending READ pending NOTIFY pendingChanged)

public:
    static constexpr std::chrono::milliseconds delay { 700 };

    // Watches the model's seven fields from now on (their present values are
    // no change). The model must outlive the autosave, or be its child.
    ProfileAutosave(ProfileModel& model, MonotonicClock& clock = MonotonicClock::system(), QObject* parent = nullptr);
    ~ProfileAutosave() override;

    bool saved() const { return m_saved; }
    const QString& saveError() const { return m_saveError; }
    // A save is waiting for its delay, for the answer to an earlier one, or
    // for its own answer.
    bool pending() const { return m_wait || m_queued || m_inFlight; }

    // A save failed and has not gone again yet.
    bool failed() const { return m_failed; }

    // A released autosave whose save failed on the way to the service and
    // waits to go again, handed to the next settings screen of the same
    // account (which then shows that change and its failure); null when
    // there is none.
    static ProfileAutosave* takeLeftBehind(const AppModel& app);

    // Waits the delay again; a save on its way is left to finish.
    void schedule();
    // Sends a failed save again now; nothing otherwise.
    Q_INVOKABLE void retry();
    // Sends a save waiting for its delay now, and a failed one again.
    void flush();
    // The owner is done with it: it deletes itself now or after its pending
    // save.
    void release();

Q_SIGNALS:
    void savedChanged();
    void saveErrorChanged();
    void pendingChanged();

private:
    void waited();
    QCoro::Task<> run();
    void setSaved(bool saved);
    void setSaveError(const QString& error);
    void notePending(bool wasPending);
    void finishIfReleased();

    QPointer<ProfileModel> m_model;
    MonotonicClock& m_clock;
    std::unique_ptr<QObject> m_wait;
    // The delay ran out while a save was on its way: save once it answers.
    bool m_queued = false;
    bool m_inFlight = false;
    // Moves on with every change: a save whose change was followed by
    // another one shows nothing.
    quint64 m_generation = 0;
    bool m_saved = false;
    QString m_saveError;
    bool m_released = false;
    bool m_failed = false;
    // The failure was the way to the service, not a refusal of the values.
    bool m_transient = false;
    // The account the changes belong to: they are never sent for another.
    QUuid m_account;
    QPointer<AppModel> m_app;
};

} // namespace kirun
