#pragma once

#include "KirunKit/api/Account.h"

#include <QCoro/QCoroTask>
#include <QObject>

#include <functional>
#include <memory>

namespace kirun {

class MonotonicClock;

// The state of the guest's sign-up buttons: the terms gate with its nudge,
// one sign-in at a time, `busy` only while the proof is being sent, and the
// failure text. It knows nothing of rooms: the sign-in action it is given
// names the invitation.
class GuestSignUp : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool accepted READ accepted WRITE setAccepted NOTIFY acceptedChanged)
    Q_PROPERTY(bool nudge READ nudge NOTIFY nudgeChanged)
    Q_PROPERTY(bool busy READ busy NOTIFY busyChanged)
    Q_PROPERTY(QString error READ error NOTIFY errorChanged)

public:
    enum class Provider { LinkedIn, Apple, Google };
    Q_ENUM(Provider)

    using Routine = std::function<QCoro::Task<SignInEndpoint>(Provider)>;
    using SignIn = std::function<QCoro::Task<>(SignInEndpoint)>;

    explicit GuestSignUp(QObject* parent = nullptr);
    ~GuestSignUp() override;

    bool accepted() const { return m_accepted; }
    void setAccepted(bool accepted);
    bool nudge() const { return m_nudge; }
    bool busy() const { return m_busy; }
    const QString& error() const { return m_error; }

    void setRoutine(Routine routine) { m_routine = std::move(routine); }
    void setSignIn(SignIn signIn) { m_signIn = std::move(signIn); }
    void setTimer(MonotonicClock& timer) { m_timer = &timer; }

    // One sign-in: nothing before the terms are accepted or while one is
    // sent; the provider's own flow first, then the sign-in action.
    QCoro::Task<> run(Provider provider);
    Q_INVOKABLE void runNow(kirun::GuestSignUp::Provider provider);
    // Highlights the terms box for 0.7 s.
    Q_INVOKABLE void nudgeConsent();

Q_SIGNALS:
    void acceptedChanged();
    void nudgeChanged();
    void busyChanged();
    void errorChanged();

private:
    void setNudge(bool nudge);
    void setBusy(bool busy);
    void setError(const QString& error);

    Routine m_routine;
    SignIn m_signIn;
    MonotonicClock* m_timer = nullptr;
    std::unique_ptr<QObject> m_nudgeEnd;
    bool m_accepted = false;
    bool m_nudge = false;
    bool m_busy = false;
    QString m_error;
};

} // namespace kirun
