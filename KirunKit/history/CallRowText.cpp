#include "KirunKit/history/CallRowText.h"

#include "KirunKit/design/DateWords.h"

#include <QCoreApplication>
#include <QLocale>

namespace kirun {

qint64 callMinutes(qint64 seconds)
{
    return seconds < 60 ? 1 : seconds / 60;
}

QString callStartText(const QDateTime& startedAt, const QString& localeId)
{
    if (!startedAt.isValid())
        return {};
    // Time-zone arithmetic stays with Qt (the system's zone data); ICU only
    // words the local wall-clock time.
    const QDateTime local = startedAt.toLocalTime();
    return DateWords::bySkeleton(local.date(), local.time(), localeId, u"dMMMjm");
}

QString callRowTitle(const QDateTime& startedAt, qint64 seconds, const QString& localeId)
{
    const QLocale locale(localeId);
    const QString minutes = QCoreApplication::translate("History", "%1 min").arg(locale.toString(callMinutes(seconds)));
    return callStartText(startedAt, localeId) % u" \u00B7 " % minutes;
}

} // namespace kirun
