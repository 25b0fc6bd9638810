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
    const QDateTime wall = wallClock(moment, zone);
    return DateWords::shortTime(wall.date(), wall.time(), localeID);
}

double hoursInto(QDate column, const QDateTime& wall)
{
    const QTime time = wall.time();
    return double(column.daysTo(wall.date())) * 24 + time.hour() + time.minute() / 60.0 + time.second() / 3600.0;
}

// Wall-clock positions within one day of the zone. The zone's offset is
// looked up once for the day; only on a day the clocks change is it looked
// up again for each moment.
class DayClock
{
public:
    DayClock(const ZoneDay& day, const QTimeZone& zone)
        : m_day(day)
        , m_zone(zone)
    {
        const int atStart = zone.offsetFromUtc(day.start);
        if (atStart == zone.offsetFromUtc(day.end.addMSecs(-1)))
            m_offset = atStart;
    }

    double y(const QDateTime& moment, double hour) const
    {
        const QDateTime wall = m_offset && m_day.contains(moment)
            ? QDateTime::fromMSecsSinceEpoch(moment.toMSecsSinceEpoch() + qint64(*m_offset) * 1000, Qt::UTC)
            : wallClock(moment, m_zone);
        return hoursInto(m_day.date, wall) * hour;
    }

    // How far a span reaches down the column: to the row of its end's wall
    // time, so its bottom meets the hour labels on a day the clocks change
    // (an hour shorter or longer than its length). A span whose wall end
    // lies before its start, inside a repeated hour, keeps its length.
    double extent(const QDateTime& start, const QDateTime& end, double hour) const
    {
        const double wall = y(end, hour) - y(start, hour);
        return wall > 0 ? wall : double(start.secsTo(end)) / 3600.0 * hour;
    }

private:
    ZoneDay m_day;
    QTimeZone m_zone;
    std::optional<int> m_offset;
};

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
    return hoursInto(column, wallClock(moment, zone)) * hour;
}

Column layout(const QDateTime& day, const ColumnInput& input, const QDateTime& now, const QTimeZone& zone)
{
    const ZoneDay zoneDay = ZoneDay::of(day, zone);
    const DayClock clock(zoneDay, zone);
    const QDate date = zoneDay.date;
    const double hour = input.hour;

    Column result;
    result.day = zoneDay.start;
    const QDate today = dayIn(now, zone);
    result.past = date < today;
    result.today = date == today;
    if (result.today)
        result.nowY = clock.y(now, hour);

    result.busy.reserve(input.busy.size());
    for (const BusyBlock& block : input.busy)
        result.busy << Busy { clock.y(block.start, hour),
            std::max(clock.extent(block.start, block.end, hour), minimumBusy) };

    std::optional<MacDraft> draft;
    if (input.draft && zoneDay.contains(input.draft->start))
        draft = input.draft;

    bool clash = false;
    for (qsizetype i = 0; i < input.calls.size(); ++i) {
        const UpcomingCall& call = input.calls[i];
        // A call from the evening before that runs past midnight goes on
        // at the top of this day: its time is taken here too.
        const bool goesOn = call.startsAt < zoneDay.start && call.endsAt() > zoneDay.start;
        if ((!zoneDay.contains(call.startsAt) && !goesOn) || (input.hiding && call.room == *input.hiding))
            continue;
        const QDateTime from = goesOn ? zoneDay.start : call.startsAt;
        Card card;
        card.room = call.room;
        card.index = i;
        card.y = clock.y(from, hour) + 1;
        // A call that runs past midnight is cut at the column's bottom: its
        // time and name share the line that shows.
        const double h = std::min(clock.extent(from, call.endsAt(), hour), 24 * hour - card.y + 1);
        card.height = std::max(h - 2, minimumCard);
        card.stacked = h >= stackedFrom;
        card.half = draft && call.startsAt < draft->end() && call.endsAt() > draft->start;
        clash = clash || card.half;
        result.cards << card;
    }

    if (draft) {
        result.draft = Draft { clock.y(draft->start, hour) + 1,
            std::max(clock.extent(draft->start, draft->end(), hour) - 2, minimumDraft), clash, QString() };
    }
    return result;
}

Column column(const QDateTime& day, const ColumnInput& input, const QDateTime& now, const QTimeZone& zone,
    const QString& systemLocaleID)
{
    Column result = layout(day, input, now, zone);
    for (Card& card : result.cards) {
        const UpcomingCall& call = input.calls[card.index];
        card.time = shortTime(call.startsAt, zone, systemLocaleID);
        card.name = call.other ? call.other->name
                               : interfaceText(StringTable::defaultTable, QT_TRANSLATE_NOOP("Default", "Just a link"));
    }
    if (result.draft) {
        result.draft->text = shortTime(input.draft->start, zone, systemLocaleID) + u"\u2013"_s
            + shortTime(input.draft->end(), zone, systemLocaleID);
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
