/*
 * Takes a guest through sign-up in two awaited steps: m_routine yields a proof, then m_signIn
 * sends it. run() needs accepted terms and both functions set beforehand, and turns a standard
 * exception from either step into error text. The consent highlight runs apart from this, on its
 * own timer.
 */
#include "KirunKit/guest/GuestSignUp.h"

#include "KirunKit/setup/MonotonicClock.h"
#include "KirunKit/signin/SignInError.h"

#include <QPointer>

using namespace std::chrono_literals;

namespace kirun {

GuestSignUp::GuestSignUp(QObject* parent)
    : QObject(parent)
    , m_timer(&MonotonicClock::system())
{ }

GuestSignUp::~GuestSignUp() = default;

void GuestSignUp::setAccepted(bool accepted)
{
    if (m_accepted == accepted)
        return;
    m_accepted = accepted;
    Q_EMIT acceptedChanged();
}

void GuestSignUp::setNudge(bool nudge)
{
    if (m_nudge == nudge)
        return;
    m_nudge = nudge;
    Q_EMIT nudgeChanged();
}

void GuestSignUp::setBusy(bool busy)
{
    if (m_busy == busy)
        return;
    m_busy = busy;
    Q_EMIT busyChanged();
}

void GuestSignUp::setError(const QString& error)
{
    if (m_error == error)
        return;
    m_error = error;
    Q_EMIT errorChanged();
}

// Repeated nudges do not extend the highlight: with calls at 0 and 500 ms it still ends at 700 ms.
void GuestSignUp::nudgeConsent()
{
    setNudge(true);
    // The first nudge's reset ends any that follow it within its time.
    if (m_nudgeEnd)
        return;
    m_nudgeEnd = m_timer->after(700ms, [this] {
        // Emptied first, since a held handle makes nudgeConsent() skip arming a new reset.
        m_nudgeEnd.reset();
        setNudge(false);
    });
}

QCoro::Task<> GuestSignUp::run(Provider provider)
{
    // A refused start is silent and leaves an earlier error text in place.
    if (!m_accepted || m_busy || !m_routine || !m_signIn)
        co_return;
    setError(QString());
    const QPointer<GuestSignUp> self(this);
    // Kept here: the action may be replaced while this sign-in runs.
    const SignIn signIn = m_signIn;
    SignInEndpoint proof;
    try {
        proof = co_await m_routine(provider);
    } catch (const std::exception&) {
        // Busy has not been raised yet at this point, so only the text needs setting.
        if (self)
            setError(signInFailureText(std::current_exception()));
        co_return;
    }
    if (!self)
        co_return;
    setBusy(true);
    try {
        co_await signIn(std::move(proof));
    } catch (const std::exception&) {
        if (self) {
            // Lowered on failure as well, otherwise every later run() would be refused.
            setBusy(false);
            setError(signInFailureText(std::current_exception()));
        }
        co_return;
    }
    if (self)
        setBusy(false);
}

void GuestSignUp::runNow(Provider provider)
{
    // Passed as parameters so that they live in the coroutine's frame after this call returns.
    [](QPointer<GuestSignUp> signUp, Provider provider) -> QCoro::Task<> {
        if (signUp)
            co_await signUp->run(provider);
    }(this, provider);
}

} // namespace kirun

#include "moc_GuestSignUp.cpp"
