#pragma once

#include <QDateTime>
#include <QString>
#include <QStringView>
#include <QTimeZone>

#include <optional>

namespace kirun {

// How every screen says the time of a planned call. The caller hands in the
// locale (the interface language) and the zone, so the same function words
// the user's own time and the other person's. Zones are the system's (Qt);
// ICU only words the resulting wall-clock reading.
namespace ClockText {

// The clock time of the moment in the zone, short style ("9:30 PM", "21:30");
// none for an unknown or empty zone id.
std::optional<QString> time(const QDateTime& moment, const QString& zoneID, const QString& localeID);
// The zone's city in the locale's language; none for zones without a city.
std::optional<QString> city(const QString& zoneID, const QString& localeID);
// The zone's offset from UTC at the moment: "UTC+2", "UTC+5:30", "UTC-3",
// or "UTC" for no offset. Locale-free; none for an unknown or empty zone id.
std::optional<QString> offset(const QString& zoneID, const QDateTime& moment);

} // namespace ClockText

namespace WhenText {

// "Fri, 3 May, 21:30": abbreviated weekday, day and full month, then the
// short clock time; no year.
QString shortText(const QDateTime& moment, const QString& localeID, const QTimeZone& zone);
// The same with the full weekday.
QString longText(const QDateTime& moment, const QString& localeID, const QTimeZone& zone);
// The date part by a skeleton, in the case names have inside a sentence (a
// language that writes weekdays in lower case gets a lower-case first
// letter), then ", " and the short clock time.
QString text(const QDateTime& moment, const QString& localeID, const QTimeZone& zone, QStringView skeleton);
// The stamp a "scheduled" note carries: UTC, whole seconds, "Z".
QString stamp(const QDateTime& moment);
// A stamp read back; none for a text that does not start with a digit or is
// no date (an ordinary note).
std::optional<QDateTime> parseStamp(QStringView text);

} // namespace WhenText

} // namespace kirun
