#include "KirunKit/design/MotionPreference.h"

#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QDBusVariant>

namespace kirun::design {

namespace {

const QString defaultPortalService = QStringLiteral("org.freedesktop.portal.Desktop");
const QString portalPath = QStringLiteral("/org/freedesktop/portal/desktop");
const QString settingsInterface = QStringLiteral("org.freedesktop.portal.Settings");
const QString group = QStringLiteral("org.gnome.desktop.interface");
const QString key = QStringLiteral("enable-animations");

// The portal's Read wraps the value in a variant, and some versions wrap that
// once more; unwrap every layer.
QVariant unwrapped(QVariant value)
{
    while (value.canConvert<QDBusVariant>() && value.userType() == qMetaTypeId<QDBusVariant>())
        value = value.value<QDBusVariant>().variant();
    return value;
}

} // namespace

MotionPreference::MotionPreference(const QDBusConnection& bus, QObject* parent)
    : MotionPreference(bus, defaultPortalService, parent)
{ }

MotionPreference::MotionPreference(const QDBusConnection& bus, const QString& portalService, QObject* parent)
    : QObject(parent)
    , m_bus(bus)
{
    ask(portalService);
}

MotionPreference::MotionPreference(Unasked)
    : m_bus(QStringLiteral("unconnected"))
{ }

void MotionPreference::ask(const QString& portalService)
{
    m_asked = true;
    if (!m_bus.isConnected())
        return;
    m_bus.connect(portalService, portalPath, settingsInterface, QStringLiteral("SettingChanged"), this,
        SLOT(onSettingChanged(QDBusMessage)));

    QDBusMessage read
        = QDBusMessage::createMethodCall(portalService, portalPath, settingsInterface, QStringLiteral("Read"));
    read << group << key;
    auto* watcher = new QDBusPendingCallWatcher(m_bus.asyncCall(read), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this, [this](QDBusPendingCallWatcher* call) {
        call->deleteLater();
        const QDBusPendingReply<QDBusVariant> reply = *call;
        // No portal, or a desktop without that setting: keep animating.
        if (reply.isError())
            return;
        apply(unwrapped(QVariant::fromValue(reply.value())));
    });
}

namespace {

bool sharedMayAsk = false;

} // namespace

MotionPreference& MotionPreference::shared()
{
    // Lives to the end of the process. Made without the session bus: even
    // connecting to it is left to the first question.
    static auto* preference = new MotionPreference(Unasked {});
    if (sharedMayAsk && !preference->m_asked) {
        preference->m_bus = QDBusConnection::sessionBus();
        preference->ask(defaultPortalService);
    }
    return *preference;
}

void MotionPreference::askShared()
{
    sharedMayAsk = true;
    shared();
}

void MotionPreference::onSettingChanged(const QDBusMessage& change)
{
    const QVariantList arguments = change.arguments();
    if (arguments.size() == 3 && arguments.at(0).toString() == group && arguments.at(1).toString() == key)
        apply(unwrapped(arguments.at(2)));
}

void MotionPreference::apply(const QVariant& enableAnimations)
{
    if (!m_answered) {
        m_answered = true;
        Q_EMIT answeredChanged();
    }
    // Only a real Boolean decides; anything else leaves motion as it was.
    if (enableAnimations.userType() != QMetaType::Bool)
        return;
    const bool reduce = !enableAnimations.toBool();
    if (reduce == m_reduceMotion)
        return;
    m_reduceMotion = reduce;
    Q_EMIT reduceMotionChanged();
}

} // namespace kirun::design

#include "moc_MotionPreference.cpp"
