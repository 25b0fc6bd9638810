#include "KirunKit/shell/DesktopNotifications.h"

#include <QCoreApplication>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QPointer>

namespace kirun {

namespace {

const QString service = QStringLiteral("org.freedesktop.Notifications");
const QString path = QStringLiteral("/org/freedesktop/Notifications");
const QString interface = QStringLiteral("org.freedesktop.Notifications");
const QString defaultAction = QStringLiteral("default");

} // namespace

DesktopNotifications::DesktopNotifications(BusSource bus, QObject* parent)
    : QObject(parent)
    , m_busSource(std::move(bus))
{ }

QDBusConnection& DesktopNotifications::bus()
{
    if (!m_bus) {
        m_bus = m_busSource();
        // Naming the service makes the bus deliver these signals only from
        // the owner of the notification service, not from any peer on the bus.
        m_bus->connect(
            service, path, interface, QStringLiteral("ActionInvoked"), this, SLOT(onActionInvoked(uint, QString)));
        m_bus->connect(
            service, path, interface, QStringLiteral("NotificationClosed"), this, SLOT(onClosed(uint, uint)));
    }
    return *m_bus;
}

void DesktopNotifications::show(const QString& key, const QString& summary, const QString& body)
{
    QDBusConnection& connection = bus();
    if (!connection.isConnected())
        return;
    QDBusMessage call = QDBusMessage::createMethodCall(service, path, interface, QStringLiteral("Notify"));
    const QVariantMap hints { { QStringLiteral("desktop-entry"), QStringLiteral("kirun") } };
    call << QStringLiteral("KIRUN") << m_idOfKey.value(key, 0u) << QStringLiteral("kirun") << summary << body
         << QStringList { defaultAction, QCoreApplication::translate("Mac", "Open") } << hints << -1;

    auto* watcher = new QDBusPendingCallWatcher(connection.asyncCall(call), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this, [this, key](QDBusPendingCallWatcher* finished) {
        finished->deleteLater();
        const QDBusPendingReply<uint> reply = *finished;
        // No notification service, or it refused: the notice is simply not shown.
        if (reply.isError())
            return;
        const uint id = reply.value();
        if (const uint previous = m_idOfKey.value(key, 0u); previous != 0u && previous != id)
            m_keyOfId.remove(previous);
        m_idOfKey.insert(key, id);
        m_keyOfId.insert(id, key);
    });
}

void DesktopNotifications::onActionInvoked(uint id, const QString& action)
{
    // Ids of other programs' notices share the same service: act only on ours.
    const auto found = m_keyOfId.constFind(id);
    if (found == m_keyOfId.constEnd() || action != defaultAction)
        return;
    const QString key = *found;
    Q_EMIT activated(key);
}

void DesktopNotifications::onClosed(uint id, uint /*reason*/)
{
    const auto found = m_keyOfId.constFind(id);
    if (found == m_keyOfId.constEnd())
        return;
    m_idOfKey.remove(*found);
    m_keyOfId.erase(found);
}

} // namespace kirun

#include "moc_DesktopNotifications.cpp"
