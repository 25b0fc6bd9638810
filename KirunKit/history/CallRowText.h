#pragma once

#include <QDateTime>
#include <QString>

namespace kirun {

// The minutes shown for a call: 1 below a minute, else whole minutes.
qint64 callMinutes(qint64 seconds);

// When a call started, as the interface locale writes a day, a short month,
// the hour on its preferred clock and the minute (no year, no weekday), in
// the system's time zone. `localeId` is an ICU or Qt locale name ("de",
// "en_US", "ar-EG").
QString callStartText(const QDateTime& startedAt, const QString& localeId);

// The first line of a call row: "<start> · <minutes> min".
QString callRowTitle(const QDateTime& startedAt, qint64 seconds, const QString& localeId);

} // namespace kirun
