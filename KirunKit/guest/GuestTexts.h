#pragma once

#include <QDateTime>
#include <QString>
#include <QTimeZone>

#include <exception>
#include <optional>

namespace kirun {

// The texts of the guest and link-room screens that are built in code: pure
// functions of the moment, the zones and the locale, so each reads as a table.
namespace GuestTexts {

// A text of the guest screens' table ("Guest") in the interface language.
QString text(const char* key);
// "The organiser", standing in wherever a host has no name.
QString organiser();
// The host's name as the waiting room says it: the room answer's, else the
// model's, else "The organiser".
QString hostText(const std::optional<QString>& roomHost, const std::optional<QString>& modelHost);
// What a failed room lookup says (the `failed` phase's message).
QString failureText(const std::exception_ptr& error);

// The countdown to a planned start, `seconds` from now (negative once
// passed): minutes below an hour (at least one), hours below a day, days.
QString countdown(qint64 seconds);
// The start's day as the time card heads it: weekday, day and month in the
// locale, in `zone`, with a capital first letter.
QString dayText(const QDateTime& start, const QString& localeID, const QTimeZone& zone);
// The time card's zone line: the device zone's city, and for a non-host the
// host's clock time when the host's zone is known. None when nothing is left.
std::optional<QString> zoneLine(const QDateTime& start, const QString& deviceZone,
    const std::optional<QString>& hostZone, const QString& hostText, bool viewerIsHost, const QString& localeID);
// A call's length as "mm:ss"; minutes are not capped, below a second is 00:00.
QString duration(qint64 seconds);
// The after-call language line: the guest's language, and the host's when it
// is known and differs; none when the guest's is not a catalog language.
std::optional<QString> languageLine(const QString& myLang, const std::optional<QString>& hostLang);
// The partner's name on the after-call screen: the host name, else "The organiser".
QString displayName(const std::optional<QString>& hostName);

} // namespace GuestTexts

} // namespace kirun
