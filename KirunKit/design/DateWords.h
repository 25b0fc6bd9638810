#pragma once

#include <QDate>
#include <QString>
#include <QStringView>
#include <QTime>

#include <optional>

namespace kirun {

// ICU words dates and times; it never does time-zone arithmetic here. Its own
// zone tables are older than the system's, so callers work out the wall-clock
// reading with Qt (QDateTime/QTimeZone) and hand over that reading, which is
// formatted as it stands. Formatters are kept per locale and pattern: making
// one loads the locale's data and costs far more than formatting.
namespace DateWords {

enum class Context {
    standalone, // as the locale writes it alone (lists, titles)
    midSentence, // names of days and months as they read inside running text
};

// The reading worded by a skeleton ("MMMMEd", "dMMMjm", "EEEEdMMMM", "j"),
// in the locale's own order and punctuation. Empty for an unknown locale.
QString bySkeleton(
    QDate date, QTime time, const QString& localeID, QStringView skeleton, Context context = Context::standalone);
// The reading's clock time in the locale's short time style (12 or 24 hours
// as the locale has it).
QString shortTime(QDate date, QTime time, const QString& localeID);
// The reading as the locale's long date with its short time ("March 12,
// 2025 at 3:04 PM").
QString longDateShortTime(QDate date, QTime time, const QString& localeID);
// The zone's exemplar city in the locale's language ("Berlin", "Нью-Йорк");
// none for zones without a city ("UTC", "Etc/GMT+3") and unknown ids.
std::optional<QString> exemplarCity(const QString& zoneID, const QString& localeID);
// The text with its first character upper-cased (locale-independent full
// case mapping) and the rest unchanged, as titles and labels show names.
QString capitalisedFirst(const QString& text);

} // namespace DateWords

} // namespace kirun
