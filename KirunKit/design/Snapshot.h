#pragma once

#include "KirunKit/core/InfoKeys.h"

namespace kirun::design {

// The snapshot switch ("KIRUN_SNAPSHOT" present, whatever its value), read
// once per process: every surface picks its plain fallback while it is on.
inline bool isSnapshot()
{
    static const bool on = snapshotMode();
    return on;
}

} // namespace kirun::design
