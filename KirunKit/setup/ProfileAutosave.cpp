#include "KirunKit/setup/ProfileAutosave.h"

#include "KirunKit/app/AppModel.h"
#include "KirunKit/client/APIError.h"
#include "KirunKit/client/AuthSession.h"
#include "KirunKit/core/FinishBeforeQuit.h"
#include "KirunKit/setup/ProfileModel.h"

namespace kirun {

namespace {

// A failure of the way to the service, not a refusal of the values: worth
// sending again by itself once the service is heard from. An answer below
// 500 is itself "heard from": retrying on it would never stop.
bool transient(const APIError& error)
{
    switch (error.kind()) {
    case APIError::Kind::network:
    case APIError::Kind::keychainUnavailable:
        return true;
    case APIError::Kind::http:
        return error.status() >= 500;
    default:
        return false;
    }
}

// The one released autosave whose failed save waits to go again.
QPointer<ProfileAutosave> leftBehind;

} // namespace

ProfileAutosave::ProfileAutosave(ProfileModel& model, MonotonicClock& clock, QObject* parent)
    : QObject(parent)
    , m_model(&model)
    , m_clock(clock)
{
    m_app = &model.app();
    if (m_app->user())
        m_account = m_app->user()->id;
    connect(&model, &ProfileModel::edited, this, &ProfileAutosave::schedule);
    // The account ended: what failed is not sent again for whoever comes next.
    connect(&model.app().session(), &AuthSession::accountChanged, this, [this] {
        m_failed = false;
        finishIfReleased();
    });
    // On a later turn: the signal comes from inside another request's answer.
    connect(
        &model.app().session(), &AuthSession::serviceReached, this,
        [this] {
            if (m_transient)
                retry();
        },
        Qt::QueuedConnection);
    FinishBeforeQuit::instance().add(
        this, [this] { return pending(); }, [this] { flush(); });
}

ProfileAutosave::~ProfileAutosave() = default;

void ProfileAutosave::schedule()
{
    const bool wasPending = pending();
    ++m_generation;
    m_failed = false;
    m_queued = false;
    m_wait = m_clock.after(delay, [this] {
        // Released by the clock's own signal: drop the handle later.
        if (m_wait)
            m_wait.release()->deleteLater();
        waited();
    });
    notePending(wasPending);
}

ProfileAutosave* ProfileAutosave::takeLeftBehind(const AppModel& app)
{
    ProfileAutosave* left = leftBehind.data();
    leftBehind.clear();
    if (!left || !left->m_model || left->m_app.data() != &app || !app.user() || app.user()->id != left->m_account)
        return nullptr;
    left->m_released = false;
    return left;
}

void ProfileAutosave::retry()
{
    if (!m_failed || pending())
        return;
    const AppModel* app = m_app.data();
    if (!m_model || !app || !app->user() || app->user()->id != m_account) {
        m_failed = false;
        finishIfReleased();
        return;
    }
    const bool wasPending = pending();
    m_failed = false;
    QCoro::connect(run(), this, [] {});
    notePending(wasPending);
}

void ProfileAutosave::flush()
{
    if (m_wait) {
        m_wait.reset();
        waited();
        return;
    }
    if (m_transient)
        retry();
}

void ProfileAutosave::waited()
{
    if (m_inFlight) {
        m_queued = true;
        return;
    }
    QCoro::connect(run(), this, [] {});
}

QCoro::Task<> ProfileAutosave::run()
{
    if (!m_model)
        co_return;
    const quint64 generation = m_generation;
    m_inFlight = true;
    const QPointer<ProfileAutosave> self(this);
    std::optional<APIError> failure;
    try {
        // The autosave is the request's context: only its own end aborts it.
        co_await m_model->save(this);
    } catch (const APIError& error) {
        failure = error;
    }
    if (!self)
        co_return;
    m_inFlight = false;
    if (m_queued) {
        // A later change waited for this answer; it goes now, measured
        // against what the service confirmed.
        m_queued = false;
        QCoro::connect(run(), this, [] {});
        co_return;
    }
    // Superseded by a newer change still waiting: this save shows nothing.
    if (generation == m_generation) {
        if (!failure) {
            setSaved(true);
            setSaveError(QString());
        } else if (!failure->isCancelled()) {
            setSaved(false);
            setSaveError(failure->userMessage());
            m_failed = true;
            m_transient = transient(*failure);
        }
    }
    notePending(true);
    finishIfReleased();
}

void ProfileAutosave::release()
{
    m_released = true;
    finishIfReleased();
}

void ProfileAutosave::finishIfReleased()
{
    if (!m_released || pending())
        return;
    if (m_failed && m_transient)
        leftBehind = this;
    else
        deleteLater();
}

void ProfileAutosave::notePending(bool wasPending)
{
    if (wasPending != pending())
        Q_EMIT pendingChanged();
}

void ProfileAutosave::setSaved(bool saved)
{
    if (saved == m_saved)
        return;
    m_saved = saved;
    Q_EMIT savedChanged();
}

void ProfileAutosave::setSaveError(const QString& error)
{
    if (error == m_saveError)
        return;
    m_saveError = error;
    Q_EMIT saveErrorChanged();
}

} // namespace kirun

#include "moc_ProfileAutosave.cpp"
