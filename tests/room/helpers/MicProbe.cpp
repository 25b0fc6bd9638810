// Prints what SystemMicPermission answers in this process's environment
// ("granted" or "refused"), so a test can ask with another sound server, or none.
#include "KIRUN/room/SystemMicPermission.h"

#include <QCoreApplication>
#include <QCoro/QCoroTask>

#include <cstdio>

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    kirun::room::SystemMicPermission permission(
        QStringLiteral("/nonexistent/.flatpak-info"), QDBusConnection::sessionBus());
    const bool granted = QCoro::waitFor(permission.request());
    std::puts(granted ? "granted" : "refused");
    return 0;
}
