#pragma once

#include <cmath>

namespace kirun {

// The welcome screen's loading stage lasts at least this long for someone who
// is not signed in, counted from the start of the launch.
inline constexpr double minimumLoadingSeconds = 3.5;

// How long to keep the loading stage up after the restore took `elapsed`
// seconds: the rest of the minimum, never negative and never more than the
// minimum (a clock that went backwards waits the minimum); nothing when the
// elapsed time is not a number.
inline double loadingWait(double elapsed)
{
    if (!std::isfinite(elapsed))
        return 0;
    const double rest = minimumLoadingSeconds - elapsed;
    return rest < 0 ? 0 : (rest > minimumLoadingSeconds ? minimumLoadingSeconds : rest);
}

} // namespace kirun
