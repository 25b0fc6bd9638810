/*
 * Turns a moment and a zone into the words shown for a planned call, and a moment into the
 * machine-readable stamp of a note and back. Each wording first converts the moment to wall-clock
 * time in the zone, then leaves the language to DateWords. The functions taking a zone id look it
 * up first and answer with nothing if it is unknown, while those taking a QTimeZone rely on the
 * caller for a valid one.
 */
#include "KirunKit/scheduling/CallTimeText.h"

#include "KirunKit/api/RoomEndpoints.h"
#include "KirunKit/client/ServerDate.h"
#include "KirunKit/core/ZoneID.h"
#include "KirunKit/design/DateWords.h"

using namespace Qt::StringLiterals;

namespace kirun {

namespace {

std::optional<QTimeZone> knownZone(const QString& zoneID)
{
    return zoneNamed(zoneID);
}

} // namespace

std::optional<QString> ClockText::time(const QDateTime& moment, const QString& zoneID, const QString& localeID)
{
    const std::optional<QTimeZone> zone = knownZone(zoneID);
    if (!zone || !moment.isValid())
        return std::nullopt;
    const QDateTime local = moment.toTimeZone(*zone);
    return DateWords::shortTime(local.date(), local.time(), localeID);
}

std::optional<QString> ClockText::city(const QString& zoneID, const QString& localeID)
{
    // The zone itself is not used here; the lookup only keeps unknown ids from being worded as
    // cities.
    if (!knownZone(zoneID))
        return std::nullopt;
    return DateWords::exemplarCity(zoneID, localeID);
}

std::optional<QString> ClockText::offset(const QString& zoneID, const QDateTime& moment)
{
    const std::optional<QTimeZone> zone = knownZone(zoneID);
    if (!zone || !moment.isValid())
        return std::nullopt;
    // From the system's zone data, like every other time of the app (ICU's
    // own tables are older and disagree for several zones).
    const int seconds = zone->offsetFromUtc(moment);
    // The sign is set aside so that quotient and remainder are both positive: -12600 seconds gives
    // 210 minutes, hence 3 and 30, "UTC-3:30". An offset under one minute counts as none.
    const int minutes = qAbs(seconds) / 60;
    if (minutes == 0)
        return u"UTC"_s;
    QString text = (seconds < 0 ? u"UTC-"_s : u"UTC+"_s) + QString::number(minutes / 60);
    if (minutes % 60 != 0)
        text += u':' + QStringLiteral("%1").arg(minutes % 60, 2, 10, QLatin1Char('0'));
    return text;
}

QString WhenText::text(const QDateTime& moment, const QString& localeID, const QTimeZone& zone, QStringView skeleton)
{
    const QDateTime local = moment.toTimeZone(zone);
    QString date
        = DateWords::bySkeleton(local.date(), local.time(), localeID, skeleton, DateWords::Context::midSentence);
    const QString weekday
        = DateWords::bySkeleton(local.date(), local.time(), localeID, u"EEEE", DateWords::Context::midSentence);
    // The weekday alone serves as the probe for the language's habit, since the date wording may
    // come back capitalised. Only the first letter changes; a month name further on keeps its
    // case.
    if (!weekday.isEmpty() && weekday.at(0).isLower() && !date.isEmpty())
        date = date.left(1).toLower() + date.mid(1);
    return date + u", "_s + DateWords::shortTime(local.date(), local.time(), localeID);
}

QString WhenText::shortText(const QDateTime& moment, const QString& localeID, const QTimeZone& zone)
{
    return text(moment, localeID, zone, u"EEEdMMMM");
}

QString WhenText::longText(const QDateTime& moment, const QString& localeID, const QTimeZone& zone)
{
    return text(moment, localeID, zone, u"EEEEdMMMM");
}

QString WhenText::stamp(const QDateTime& moment)
{
    return Endpoints::serverTimeText(moment);
}

std::optional<QDateTime> WhenText::parseStamp(QStringView text)
{
    // This test comes before the parser so that a note starting with a word is turned down at
    // once.
    if (text.isEmpty() || !text.at(0).isNumber())
        return std::nullopt;
    return parseServerDate(text);
}

} // namespace kirun
