/*
 * Keeps the portal's bus name, path and connection in one place for its callers.
 */
#include "platform/DesktopPortal.h"

using namespace Qt::StringLiterals;

namespace kirun::platform {

namespace {

QString& service()
{
    // Returned by reference, so the setter replaces the name that later lookups read.
    static QString name = u"org.freedesktop.portal.Desktop"_s;
    return name;
}

} // namespace

QString desktopPortalService()
{
    return service();
}

void setDesktopPortalService(const QString& name)
{
    service() = name;
}

QString desktopPortalPath()
{
    return u"/org/freedesktop/portal/desktop"_s;
}

QDBusConnection desktopPortalBus()
{
    return QDBusConnection::sessionBus();
}

} // namespace kirun::platform
