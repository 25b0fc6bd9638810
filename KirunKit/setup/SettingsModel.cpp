/*
 * Ties the settings screen to an autosave and a profile model that can outlive it. start() runs
 * once, from the constructor or from setApp(), and takes over an autosave left behind or makes a
 * new pair, then forwards its signals. The destructor releases the autosave instead of deleting
 * it. Sign-out and deletion run as detached coroutines holding guarded pointers.
 */
#include "KirunKit/setup/SettingsModel.h"

#include "KirunKit/client/APIError.h"
#include "KirunKit/core/InfoKeys.h"
#include "KirunKit/setup/ProfileAutosave.h"
#include "KirunKit/setup/ProfileModel.h"

namespace kirun {

namespace {

int clampedTab(qint64 tab)
{
    // Any value outside the four tabs marks none; -1 keeps that meaning.
    return tab >= 0 && tab <= 3 ? int(tab) : -1;
}

std::optional<QString> configured(const char* key)
{
    const QString value = infoString(key);
    return value.isEmpty() ? std::nullopt : std::optional(value);
}

} // namespace

SettingsModel::SettingsModel(QObject* parent)
    : QObject(parent)
    , m_initialTab(clampedTab(devSettingsTab()))
{ }

SettingsModel::SettingsModel(AppModel& app, MonotonicClock& clock, qint64 initialTab, QObject* parent)
    : QObject(parent)
    , m_app(&app)
    , m_initialTab(clampedTab(initialTab))
{
    start(clock);
}

SettingsModel::~SettingsModel()
{
    if (m_autosave)
        m_autosave->release();
}

void SettingsModel::setApp(AppModel* app)
{
    // The first app stays for good; null and later calls are ignored, so start() cannot connect
    // twice.
    if (m_app || !app)
        return;
    m_app = app;
    // Comes before the signal, so that whoever rereads `profile` on appChanged finds it there.
    start(MonotonicClock::system());
    Q_EMIT appChanged();
}

void SettingsModel::start(MonotonicClock& clock)
{
    // A change an earlier screen could not save is shown again, with its
    // failure, rather than the service's older value.
    m_autosave = ProfileAutosave::takeLeftBehind(*m_app);
    if (!m_autosave) {
        auto* profile = new ProfileModel(*m_app);
        // Made without a parent, or it would be destroyed with the screen and lose a waiting save.
        // The profile becomes its child next, which ties their lifetimes and lets profile() find
        // it.
        m_autosave = new ProfileAutosave(*profile, clock);
        profile->setParent(m_autosave);
    }
    connect(m_autosave, &ProfileAutosave::savedChanged, this, &SettingsModel::savedChanged);
    connect(m_autosave, &ProfileAutosave::saveErrorChanged, this, &SettingsModel::saveErrorChanged);
    m_app->requestSignInConfig(configured(InfoKey::linkedInClientID).value_or(QString()),
        configured(InfoKey::googleClientID).value_or(QString()));
}

ProfileModel* SettingsModel::profile() const
{
    return m_autosave ? m_autosave->findChild<ProfileModel*>(QString(), Qt::FindDirectChildrenOnly) : nullptr;
}

bool SettingsModel::saved() const
{
    return m_autosave && m_autosave->saved();
}

QString SettingsModel::saveError() const
{
    return m_autosave ? m_autosave->saveError() : QString();
}

void SettingsModel::retrySave()
{
    if (m_autosave)
        m_autosave->retry();
}

void SettingsModel::signOut()
{
    // Passed as a parameter, not captured: the coroutine keeps its parameters, while the lambda
    // object is gone after this statement.
    if (ProfileModel* model = profile())
        [](QPointer<ProfileModel> m) -> QCoro::Task<> { co_await m->signOut(); }(model);
}

void SettingsModel::deleteAccount()
{
    ProfileModel* model = profile();
    // A second press while a deletion runs does nothing.
    if (!model || m_deleting)
        return;
    setDeleteError(QString());
    setDeleting(true);
    [](QPointer<SettingsModel> self, QPointer<ProfileModel> m) -> QCoro::Task<> {
        QString failure;
        try {
            co_await m->deleteAccount();
        } catch (const APIError& error) {
            failure = error.userMessage();
        }
        // The screen may have closed during the wait; the deletion is done by then and only its
        // display is skipped.
        if (!self)
            co_return;
        self->setDeleting(false);
        // Empty after a success, so this shows a message only for a refusal.
        self->setDeleteError(failure);
    }(this, model);
}

void SettingsModel::setDeleteError(const QString& error)
{
    if (error == m_deleteError)
        return;
    m_deleteError = error;
    Q_EMIT deleteErrorChanged();
}

void SettingsModel::setDeleting(bool deleting)
{
    if (deleting == m_deleting)
        return;
    m_deleting = deleting;
    Q_EMIT deletingChanged();
}

} // namespace kirun

#include "moc_SettingsModel.cpp"
