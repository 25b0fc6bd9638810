/*
 * Carries a guest from a room link into a call and back. start() creates and loads the room model,
 * join() copies its finished profile, and holding that profile is what counts as being in the
 * call. refusePassword() drops the profile to return to the form, while joined() keeps it but
 * clears the password.
 */
#include "KirunKit/guest/GuestFlow.h"

#include "KirunKit/setup/DeviceLanguage.h"

#include <QPointer>

using namespace Qt::StringLiterals;

namespace kirun {

// Optional fields that are unset get no key at all, so a reader can tell absent from empty.
QVariantMap guestProfileMap(const GuestProfile& profile)
{
    QVariantMap map { { u"name"_s, profile.name }, { u"lang"_s, profile.lang }, { u"keep"_s, profile.keep } };
    if (profile.gender)
        map.insert(u"gender"_s, *profile.gender);
    if (profile.voice)
        map.insert(u"voice"_s, *profile.voice);
    if (profile.password)
        map.insert(u"password"_s, *profile.password);
    return map;
}

GuestFlow::GuestFlow(QObject* parent)
    : QObject(parent)
{ }

GuestFlow::~GuestFlow() = default;

void GuestFlow::setRoomID(const QString& roomID)
{
    // The room is fixed once the model exists, because the model was built with the id.
    if (m_roomID == roomID || m_model)
        return;
    m_roomID = roomID;
    Q_EMIT roomIDChanged();
}

QVariantMap GuestFlow::profileMap() const
{
    return m_profile ? guestProfileMap(*m_profile) : QVariantMap();
}

void GuestFlow::setWrongPassword(bool wrong)
{
    if (m_wrongPassword == wrong)
        return;
    m_wrongPassword = wrong;
    Q_EMIT wrongPasswordChanged();
}

QCoro::Task<> GuestFlow::start()
{
    if (m_model)
        co_return;
    // Set before the first suspension, so a second start() during loading finds the model and
    // returns at once.
    m_model = std::make_unique<GuestJoinModel>(app(), m_roomID, deviceLanguageCode(), roomSeams());
    Q_EMIT modelChanged();
    co_await m_model->load();
}

void GuestFlow::startNow()
{
    // The pointer is a parameter, not a capture: parameters are copied into the coroutine frame,
    // whereas captures would die with the temporary lambda.
    [](QPointer<GuestFlow> flow) -> QCoro::Task<> {
        if (flow)
            co_await flow->start();
    }(this);
}

void GuestFlow::join()
{
    if (!m_model)
        return;
    const std::optional<GuestProfile> chosen = m_model->profile();
    if (!chosen)
        return;
    m_profile = chosen;
    // Raised before the signal, since profile, inCall and attempt share profileChanged and are
    // read together.
    ++m_attempt;
    Q_EMIT profileChanged();
}

void GuestFlow::refusePassword()
{
    setWrongPassword(true);
    if (!m_profile)
        return;
    m_profile.reset();
    Q_EMIT profileChanged();
}

void GuestFlow::joined()
{
    if (m_model)
        m_model->forgetPassword();
    if (m_profile && m_profile->password) {
        // The running call keeps its window: only the held copy is cleared.
        m_profile->password.reset();
    }
}

} // namespace kirun

#include "moc_GuestFlow.cpp"
