/*
 * Builds the never-set date once and returns copies of it.
 */
#include "KirunKit/history/StoredEntities.h"

#include <QTimeZone>

namespace kirun {

QDateTime distantPast()
{
    static const QDateTime past(QDate(1, 1, 1), QTime(0, 0), QTimeZone::utc());
    return past;
}

} // namespace kirun
