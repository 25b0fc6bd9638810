#pragma once

#include "KirunKit/call/CallRoom.h"

#include <QDBusConnection>
#include <QString>

namespace kirun::room {

// The microphone permission on Linux: the desktop asks nobody, so it is
// granted exactly when a microphone exists; inside a Flatpak sandbox the
// desktop portal is asked for the "microphone" device. Any failure refuses.
class SystemMicPermission : public MicPermission
{
public:
    SystemMicPermission();
    // For tests: the sandbox marker file and the bus of the portal.
    SystemMicPermission(QString sandboxMarker, QDBusConnection bus);

    QCoro::Task<bool> request() override;

    static bool hasMicrophone();

private:
    QCoro::Task<bool> askPortal();

    QString m_sandboxMarker;
    QDBusConnection m_bus;
};

} // namespace kirun::room
