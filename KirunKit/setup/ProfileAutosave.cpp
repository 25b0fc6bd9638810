#include "KirunKit/setup/ProfileAutosave.h"

#include "KirunKit/client/APIError.h"
#include "KirunKit/setup/ProfileModel.h"

namespace kirun {

ProfileAutosave::ProfileAutosave(ProfileModel& model, MonotonicClock& clock, QObject* parent)
    : QObject(parent)
    , m_model(&model)
    , m_clock(clock)
{
    connect(&model, &ProfileModel::edited, this, &ProfileAutosave::schedule);
}

ProfileAutosave::~ProfileAutosave() = default;

void ProfileAutosave::cancelPending()
{
    ++m_generation;
    m_wait.reset();
    m_inFlight.reset();
}

void ProfileAutosave::schedule()
{
    const bool wasPending = pending();
    cancelPending();
    const quint64 generation = m_generation;
    m_wait = m_clock.after(delay, [this, generation] {
        // Released by the clock's own signal: drop the handle later.
        if (m_wait)
            m_wait.release()->deleteLater();
        run(generation);
    });
    if (!wasPending)
        Q_EMIT pendingChanged();
}

QCoro::Task<> ProfileAutosave::run(quint64 generation)
{
    if (generation != m_generation || !m_model)
        co_return;
    m_inFlight = std::make_unique<QObject>();
    const QPointer<QObject> context = m_inFlight.get();
    const QPointer<ProfileAutosave> self(this);
    std::optional<APIError> failure;
    try {
        co_await m_model->save(context);
    } catch (const APIError& error) {
        failure = error;
    }
    // Superseded by a newer change (or gone): this save shows nothing.
    if (!self || generation != m_generation)
        co_return;
    m_inFlight.reset();
    if (!failure) {
        setSaved(true);
        setSaveError(QString());
    } else if (!failure->isCancelled()) {
        setSaved(false);
        setSaveError(failure->userMessage());
    }
    Q_EMIT pendingChanged();
    finishIfReleased();
}

void ProfileAutosave::release()
{
    m_released = true;
    finishIfReleased();
}

void ProfileAutosave::finishIfReleased()
{
    if (m_released && !pending())
        deleteLater();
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
