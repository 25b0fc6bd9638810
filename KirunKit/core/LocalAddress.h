#pragma once

#include <QString>

namespace kirun {

// True for "localhost" and loopback addresses: plain http is only ever
// allowed to this machine (the local stand-in service).
bool isThisMachine(const QString& host);

} // namespace kirun
