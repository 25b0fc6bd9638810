/*
 * Builds the guest screens' wording from plain values, without keeping any state. Fixed phrases go
 * through interfaceText() under the "Guest" context, while dates, times, cities and language names
 * come from the locale helpers and the catalog. Missing input leads to a fallback phrase, a
 * shorter line or no line at all.
 */
#include "KirunKit/guest/GuestTexts.h"

#include "KirunKit/app/Catalog.h"
#include "KirunKit/client/APIError.h"
#include "KirunKit/design/DateWords.h"
#include "KirunKit/design/InterfaceLocale.h"
#include "KirunKit/scheduling/CallTimeText.h"

#include <QLocale>

using namespace Qt::StringLiterals;

namespace kirun::GuestTexts {

// The key must be marked with QT_TRANSLATE_NOOP where it is written, because the extraction tool
// can't find a string passed in a variable.
QString text(const char* key)
{
    return interfaceText("Guest", key);
}

QString organiser()
{
    return interfaceText("Guest", QT_TRANSLATE_NOOP("Guest", "The organiser"));
}

// Only a missing name falls through to the next source; one that is present but empty is returned
// as it is.
QString hostText(const std::optional<QString>& roomHost, const std::optional<QString>& modelHost)
{
    if (roomHost)
        return *roomHost;
    if (modelHost)
        return *modelHost;
    return organiser();
}

QString failureText(const std::exception_ptr& error)
{
    try {
        // Rethrowing a null pointer is undefined, so an empty error skips to the general sentence.
        if (error)
            std::rethrow_exception(error);
    } catch (const APIError& apiError) {
        return apiError.userMessage();
    } catch (const std::exception&) { }
    return interfaceText("Guest", QT_TRANSLATE_NOOP("Guest", "The room could not be read."));
}

QString countdown(qint64 seconds)
{
    // Anything under a minute, negative values included, counts as one minute. Divisions below
    // drop the remainder: 7199 s reads as 1 hour and 3599 s as 59 minutes.
    const qint64 s = seconds < 60 ? 60 : seconds;
    if (s >= 86400)
        return interfaceText("Guest",
            QT_TRANSLATE_N_NOOP("Guest", "In %n days. Entry opens 10 minutes before the start."), int(s / 86400));
    if (s >= 3600)
        return interfaceText("Guest",
            QT_TRANSLATE_N_NOOP("Guest", "In %n hours. Entry opens 10 minutes before the start."), int(s / 3600));
    return interfaceText(
        "Guest", QT_TRANSLATE_N_NOOP("Guest", "In %n minutes. Entry opens 10 minutes before the start."), int(s / 60));
}

QString dayText(const QDateTime& start, const QString& localeID, const QTimeZone& zone)
{
    // Converted before the date is taken, as the same instant can fall on another day in another
    // zone.
    const QDateTime local = start.toTimeZone(zone);
    const QString day = DateWords::bySkeleton(local.date(), local.time(), localeID, u"EEEEdMMMM");
    if (day.isEmpty())
        return day;
    // The first user-visible character, also when it is outside the BMP.
    const qsizetype first = day.at(0).isHighSurrogate() && day.size() > 1 ? 2 : 1;
    // Only the first character is raised, by the rules of the given locale: "lundi 3 mars" becomes
    // "Lundi 3 mars".
    return QLocale(localeID).toUpper(day.left(first)) + day.mid(first);
}

std::optional<QString> zoneLine(const QDateTime& start, const QString& deviceZone,
    const std::optional<QString>& hostZone, const QString& hostText, bool viewerIsHost, const QString& localeID)
{
    const std::optional<QString> city = ClockText::city(deviceZone, localeID);
    const std::optional<QString> hostTime
        = viewerIsHost || !hostZone ? std::nullopt : ClockText::time(start, *hostZone, localeID);
    // Without a host time the city stands alone, and with no city either the result is empty.
    if (!hostTime)
        return city;
    // One call fills all three places, so a "%3" inside a host's name is not replaced in turn.
    QString line = interfaceText("Guest", QT_TRANSLATE_NOOP("Guest", "%1 · %2 will have %3"))
                       .arg(city.value_or(QString()), hostText, *hostTime);
    // A missing city leaves the line starting with the host.
    const auto edge = [](QChar c) { return c == u' ' || c == u'·'; };
    qsizetype from = 0;
    qsizetype to = line.size();
    while (from < to && edge(line.at(from)))
        ++from;
    while (to > from && edge(line.at(to - 1)))
        --to;
    return line.mid(from, to - from);
}

QString duration(qint64 seconds)
{
    const qint64 s = seconds < 1 ? 0 : seconds;
    // Minutes are not carried into hours: 3725 s gives "62:05".
    return QString::asprintf("%02lld:%02lld", s / 60, s % 60);
}

std::optional<QString> languageLine(const QString& myLang, const std::optional<QString>& hostLang)
{
    const std::optional<Language> mine = Catalog::language(myLang);
    if (!mine)
        return std::nullopt;
    const std::optional<Language> theirs = hostLang ? Catalog::language(*hostLang) : std::nullopt;
    // The host's language is added only when it is known and differs; otherwise the viewer's own
    // name for theirs stands alone.
    if (theirs && theirs->code != myLang)
        return mine->native + u" · "_s + theirs->native;
    return mine->native;
}

QString displayName(const std::optional<QString>& hostName)
{
    return hostName ? *hostName : organiser();
}

} // namespace kirun::GuestTexts
