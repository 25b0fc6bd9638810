/*
 * Turns the inputs of the busy strip into fractions and texts that a view can draw. Each setter
 * drops an unchanged value, stores a new one and emits `inputsChanged`, which the constructor ties
 * to `rebuild`; that works everything out afresh and ends with `layoutChanged`. The strip itself
 * is kept only while the status is "ready". The chosen range and both picks read it, so in the
 * other states they give 0 or an invalid date.
 */
#include "BusyStripLayout.h"

#include "KirunKit/core/ZoneID.h"
#include "KirunKit/design/DateWords.h"
#include "KirunKit/scheduling/CallTimeText.h"

#include <QCoreApplication>
#include <QJSValue>
#include <QVariantMap>

#include <cmath>

using namespace Qt::StringLiterals;

namespace kirun::calendar {

BusyStripLayout::BusyStripLayout(QObject* parent)
    : QObject(parent)
{
    connect(this, &BusyStripLayout::inputsChanged, this, &BusyStripLayout::rebuild);
}

void BusyStripLayout::setDayState(const QVariant& state)
{
    // A JavaScript value comes wrapped in a QJSValue. Unwrapped, it can be compared with the
    // stored state and read as a string or a list in `rebuild`.
    const QVariant plain = state.canConvert<QJSValue>() ? state.value<QJSValue>().toVariant() : state;
    if (plain == m_dayState)
        return;
    m_dayState = plain;
    Q_EMIT inputsChanged();
}

void BusyStripLayout::setDay(const QDateTime& day)
{
    if (day == m_day)
        return;
    m_day = day;
    Q_EMIT inputsChanged();
}

void BusyStripLayout::setChosen(const QDateTime& chosen)
{
    if (chosen == m_chosen)
        return;
    m_chosen = chosen;
    Q_EMIT inputsChanged();
}

void BusyStripLayout::setZoneId(const QString& id)
{
    if (id == m_zoneId)
        return;
    m_zoneId = id;
    Q_EMIT inputsChanged();
}

// NaN, an infinity, 0 and a negative length all count as 0. The cleaned value is the one compared,
// so NaN set twice rebuilds at most once; a raw NaN, never equal to itself, would rebuild each
// time.
void BusyStripLayout::setLengthSeconds(double seconds)
{
    // The hour window must come out finite.
    const double length = std::isfinite(seconds) && seconds > 0 ? seconds : 0;
    if (length == m_length)
        return;
    m_length = length;
    Q_EMIT inputsChanged();
}

void BusyStripLayout::setLocaleId(const QString& id)
{
    if (id == m_localeId)
        return;
    m_localeId = id;
    Q_EMIT inputsChanged();
}

double BusyStripLayout::chosenFrom() const
{
    return hasChosen() ? m_strip->fraction(m_strip->chosen->start) : 0;
}

double BusyStripLayout::chosenTo() const
{
    return hasChosen() ? m_strip->fraction(m_strip->chosen->end) : 0;
}

QString BusyStripLayout::timeText(const QDateTime& moment) const
{
    return ClockText::time(moment, m_zoneId, m_localeId).value_or(QString());
}

void BusyStripLayout::rebuild()
{
    // Emptied first, so that a day that fails or goes back to loading leaves no old blocks behind
    // and can't be picked from.
    m_strip.reset();
    m_lines.clear();
    m_labels.clear();
    m_blocks.clear();
    m_gaps.clear();
    const std::optional<QTimeZone> zone = zoneNamed(m_zoneId);
    // Any string counts as a failure, whatever it says, and is checked first, so it wins even when
    // the day or the zone is missing.
    if (m_dayState.typeId() == QMetaType::QString) {
        m_status = u"failed"_s;
    } else if (!m_dayState.isValid() || m_dayState.isNull() || !m_day.isValid() || !zone) {
        m_status = u"loading"_s;
    } else {
        // An empty list is neither invalid nor null, so a day with nothing busy gets here too.
        m_status = u"ready"_s;
        QList<BusyBlock> busy;
        for (const QVariant& entry : m_dayState.toList()) {
            const QVariantMap block = entry.toMap();
            busy.append({ block.value(u"start"_s).toDateTime(), block.value(u"end"_s).toDateTime() });
        }
        const std::optional<QDateTime> chosen = m_chosen.isValid() ? std::optional(m_chosen) : std::nullopt;
        const BusyStrip strip = BusyStrip::make(m_day, busy, chosen, *zone, m_length);
        // An hour on the window's edge gets a label but no line: in a window from 8 to 20, ticks
        // at 8 and 20 are only labelled, while one at 12 gets both.
        for (int hour : strip.ticks) {
            const QDateTime at = strip.hourMoment(hour);
            const double fraction = strip.fraction(at);
            if (hour > strip.fromHour && hour < strip.toHour)
                m_lines.append(QVariantMap { { u"fraction"_s, fraction } });
            // The hour alone, as the locale writes it, with the narrow day
            // period ("9", "9 a", "21").
            const QDateTime local = at.toTimeZone(*zone);
            const QString label
                = DateWords::bySkeleton(local.date(), QTime(local.time().hour(), 0), m_localeId, u"jjjjj");
            m_labels.append(QVariantMap { { u"fraction"_s, fraction }, { u"text"_s, label } });
        }
        // `prefix` is the whole source text, marked for translation at the calls below and looked
        // up here, with the start as %1 and the end as %2.
        const auto spans = [&](const QList<BusyBlock>& list, const char* prefix, QVariantList& out) {
            for (const BusyBlock& b : list) {
                out.append(QVariantMap { { u"from"_s, strip.fraction(b.start) }, { u"to"_s, strip.fraction(b.end) },
                    { u"text"_s,
                        QCoreApplication::translate("Default", prefix).arg(timeText(b.start), timeText(b.end)) } });
            }
        };
        spans(strip.blocks, QT_TRANSLATE_NOOP("Default", "Busy %1–%2"), m_blocks);
        spans(strip.free, QT_TRANSLATE_NOOP("Default", "Free %1–%2"), m_gaps);
        m_strip = strip;
    }
    Q_EMIT layoutChanged();
}

// Turns the position into a moment, then into a fraction of the gap around it. In a window from
// 8:00 to 20:00, position 0.25 is 11:00; in a gap from 10:00 to 12:00 that is fraction 0.5, which
// `freeStart` gets. Both ends of a gap belong to it, and an empty gap gives 0 instead of dividing
// by zero.
QDateTime BusyStripLayout::pickAt(double position) const
{
    if (!m_strip)
        return {};
    const double p = std::clamp(position, 0.0, 1.0);
    const QDateTime t = m_strip->start.addMSecs(qint64(double(m_strip->start.msecsTo(m_strip->end)) * p));
    for (const BusyBlock& gap : m_strip->free) {
        if (gap.start <= t && t <= gap.end) {
            const qint64 span = gap.start.msecsTo(gap.end);
            const double fraction = span > 0 ? double(gap.start.msecsTo(t)) / double(span) : 0;
            return BusyStrip::freeStart(gap, fraction);
        }
    }
    return {};
}

// `index` counts in `gaps`, which has the order of `free`. An index left over from a longer list
// gives an invalid date.
QDateTime BusyStripLayout::pickGap(int index) const
{
    if (!m_strip || index < 0 || index >= m_strip->free.size())
        return {};
    return BusyStrip::freeStart(m_strip->free.at(index), 0);
}

} // namespace kirun::calendar

#include "moc_BusyStripLayout.cpp"
