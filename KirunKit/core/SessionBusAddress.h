#pragma once

#include <QString>

namespace kirun {

// Whether the session bus's socket is there to be seen without connecting:
// one of the address's alternatives is "unix:path=…" naming a file that
// exists or, with no address, the user's runtime folder holds "bus" (where
// the bus library looks then). False says only that nothing is known without
// connecting. `address` is DBUS_SESSION_BUS_ADDRESS, `runtimeDir`
// XDG_RUNTIME_DIR.
bool sessionBusSocketSeen(const QString& address, const QString& runtimeDir);

// The same for this process's environment.
bool sessionBusSocketSeen();

} // namespace kirun
