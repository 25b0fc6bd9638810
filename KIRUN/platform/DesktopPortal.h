#pragma once

#include <QDBusConnection>
#include <QString>

namespace kirun::platform {

// The xdg desktop portal on the session bus: the file chooser and the e-mail
// composer go through it. Its bus name is "org.freedesktop.portal.Desktop";
// a test puts a stand-in portal of its own on its private bus and names it
// here.
QString desktopPortalService();
void setDesktopPortalService(const QString& service);
// The one object path every portal interface lives at.
QString desktopPortalPath();
QDBusConnection desktopPortalBus();

} // namespace kirun::platform
