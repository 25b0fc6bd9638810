/*
 * Creates the app's worker pool on the first workAwayPool call and hands out that same pool
 * afterwards.
 */
#include "KirunKit/core/WorkAway.h"

namespace kirun {

namespace {

Q_GLOBAL_STATIC(QThreadPool, pool)

} // namespace

QThreadPool& workAwayPool()
{
    return *pool();
}

} // namespace kirun
