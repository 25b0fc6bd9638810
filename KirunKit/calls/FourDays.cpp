#include "KirunKit/calls/FourDays.h"

#include "KirunKit/core/WallTime.h"
#include "KirunKit/design/DateWords.h"
#include "KirunKit/design/InterfaceLocale.h"

#include <algorithm>
#include <cmath>

using namespace Qt::StringLiterals;

namespace kirun::FourDays {

namespace {

QString shortTime(const QDateTime& moment, const QTimeZone& zone, const QString& localeID)
{
    const QDateTime local = moment.toTimeZone(zone);
    return DateWords::shortTime(local.date(), local.time(), localeID);
}

} // namespace

QDateTime firstDay(const QDateTime& day, const QTimeZone& zone)
{
    return startOfDay(dayIn(day, zone), zone);
}

QList<QDateTime> days(const QDateTime& day, const QTimeZone& zone)
{
    const QDateTime first = firstDay(day, zone);
    QList<QDateTime> result;
    for (int i = 0; i < dayCount; ++i)
        result << dayStartAfter(first, i, zone);
    return result;
}

QString rangeTitle(const QDateTime& day, const QTimeZone& zone, const QString& localeID)
{
    const QList<QDateTime> shown = days(day, zone);
    const QDate first = dayIn(shown.first(), zone);
    const QDate last = dayIn(shown.last(), zone);
    return DateWords::bySkeleton(first, QTime(12, 0), localeID, u"d") + u" \u2013 "_s
        + DateWords::bySkeleton(last, QTime(12, 0), localeID, u"dMMMM");
}

QList<HeaderCell> header(const QDateTime& day, const QDateTime& now, const QTimeZone& zone, const QString& localeID)
{
    const QDate today = dayIn(now, zone);
    QList<HeaderCell> cells;
    for (const QDateTime& start : days(day, zone)) {
        const QDate date = dayIn(start, zone);
        HeaderCell cell { start,
            DateWords::capitalisedFirst(DateWords::bySkeleton(date, QTime(12, 0), localeID, u"EEE")),
            QString::number(date.day()) };
        cell.tone = date == today ? HeaderCell::Tone::today
            : date < today        ? HeaderCell::Tone::past
                                  : HeaderCell::Tone::future;
        cells << cell;
    }
    return cells;
}

QStringList hourLabels(const QString& systemLocaleID)
{
    QStringList labels;
    for (int h = 0; h < 24; ++h)
        labels << DateWords::shortTime(QDate(2001, 1, 1), QTime(h, 0), systemLocaleID);
    labels << u"24:00"_s;
    return labels;
}

double yOffset(const QDateTime& moment, QDate column, const QTimeZone& zone, double hour)
{
    const QDateTime local = moment.toTimeZone(zone);
    const QTime wall = local.time();
    const double hours
        = double(column.daysTo(local.date())) * 24 + wall.hour() + wall.minute() / 60.0 + wall.second() / 3600.0;
    return hours * hour;
}

Column column(const QDateTime& day, const ColumnInput& input, const QDateTime& now, const QTimeZone& zone,
    const QString& systemLocaleID)
{
    const ZoneDay zoneDay = ZoneDay::of(day, zone);
    const QDate date = zoneDay.date;
    const double hour = input.hour;
    const auto span = [hour](qint64 seconds) { return double(seconds) / 3600.0 * hour; };

    Column result;
    result.day = zoneDay.start;
    const QDate today = dayIn(now, zone);
    result.past = date < today;
    result.today = date == today;
    if (result.today)
        result.nowY = yOffset(now, date, zone, hour);

    for (const BusyBlock& block : input.busy)
        result.busy << Busy { yOffset(block.start, date, zone, hour),
            std::max(span(block.start.secsTo(block.end)), minimumBusy) };

    std::optional<MacDraft> draft;
    if (input.draft && zoneDay.contains(input.draft->start))
        draft = input.draft;

    bool clash = false;
    for (qsizetype i = 0; i < input.calls.size(); ++i) {
        const UpcomingCall& call = input.calls[i];
        if (!zoneDay.contains(call.startsAt) || (input.hiding && call.room == *input.hiding))
            continue;
        const double h = span(call.length() * 60);
        Card card;
        card.room = call.room;
        card.index = i;
        card.y = yOffset(call.startsAt, date, zone, hour) + 1;
        card.height = std::max(h - 2, minimumCard);
        card.stacked = h >= stackedFrom;
        card.half = draft && call.startsAt < draft->end() && call.endsAt() > draft->start;
        card.time = shortTime(call.startsAt, zone, systemLocaleID);
        card.name = call.other ? call.other->name
                               : interfaceText(StringTable::defaultTable, QT_TRANSLATE_NOOP("Default", "Just a link"));
        clash = clash || card.half;
        result.cards << card;
    }

    if (draft) {
        result.draft = Draft { yOffset(draft->start, date, zone, hour) + 1,
            std::max(span(qint64(draft->minutes) * 60) - 2, minimumDraft), clash,
            shortTime(draft->start, zone, systemLocaleID) + u"\u2013"_s
                + shortTime(draft->end(), zone, systemLocaleID) };
    }
    return result;
}

std::optional<QDateTime> pickSlot(
    const QDateTime& day, double y, double hour, const QDateTime& now, const QTimeZone& zone)
{
    if (hour <= 0 || y < 0)
        return std::nullopt;
    const int steps = std::clamp(int(y / hour * 2), 0, 47);
    const QDateTime candidate = resolveWallTime(dayIn(day, zone), QTime(steps / 2, steps % 2 * 30), zone);
    if (!candidate.isValid() || candidate <= now)
        return std::nullopt;
    return candidate;
}

} // namespace kirun::FourDays
