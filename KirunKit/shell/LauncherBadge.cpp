#include "KirunKit/shell/LauncherBadge.h"

#include <QDBusMessage>
#include <QVariantMap>

namespace kirun {

const QString LauncherBadge::objectPath = QStringLiteral("/com/canonical/unity/launcherentry/kirun");
const QString LauncherBadge::interface = QStringLiteral("com.canonical.Unity.LauncherEntry");

LauncherBadge::LauncherBadge(QString desktopId, QDBusConnection bus)
    : m_appUri(QStringLiteral("application://") + desktopId)
    , m_bus(std::move(bus))
{ }

int LauncherBadge::count() const
{
    return m_count;
}

void LauncherBadge::setCount(int count)
{
    count = std::max(count, 0);
    if (count == m_count)
        return;
    m_count = count;
    if (!m_bus.isConnected())
        return;
    QDBusMessage signal = QDBusMessage::createSignal(objectPath, interface, QStringLiteral("Update"));
    const QVariantMap properties {
        { QStringLiteral("count"), QVariant::fromValue<qint64>(count) },
        { QStringLiteral("count-visible"), count > 0 },
    };
    signal << m_appUri << properties;
    m_bus.send(signal);
}

QString titleWithCount(const QString& title, int count)
{
    if (count <= 0)
        return title;
    return title + QStringLiteral(" (") + QString::number(count) + u')';
}

} // namespace kirun
