/*
 * Words the changing parts of a conversation row and the age on a request card. The functions keep
 * no state: the moment, the locale and the zone come in as arguments, and only the phrases from
 * the default table follow the interface language by themselves. Dates go through DateWords, while
 * counts and relative ages go to ICU directly, with plain digits or an empty text when ICU fails.
 */
#include "KirunKit/conversations/RowTexts.h"

#include "KirunKit/conversations/TimelineRules.h"
#include "KirunKit/design/DateWords.h"
#include "KirunKit/design/IcuText.h"
#include "KirunKit/design/InterfaceLocale.h"
#include "KirunKit/scheduling/CallTimeText.h"

#include <unicode/locid.h>
#include <unicode/numfmt.h>
#include <unicode/reldatefmt.h>

#include <cmath>
#include <memory>

using namespace Qt::StringLiterals;

namespace kirun::ConversationTexts {

namespace {

QString text(const char* key)
{
    return interfaceText(StringTable::defaultTable, key);
}

QString dayAndMonth(const QDateTime& moment, const QString& localeID, const QTimeZone& zone)
{
    const QDateTime local = moment.toTimeZone(zone);
    return DateWords::bySkeleton(local.date(), local.time(), localeID, u"dMMM");
}

// A count in the locale's own digits, as the date beside it is written.
QString localNumber(qint64 value, const QString& localeID)
{
    const std::optional<icu::Locale> locale = IcuText::locale(localeID);
    UErrorCode status = U_ZERO_ERROR;
    const std::unique_ptr<icu::NumberFormat> format(
        locale ? icu::NumberFormat::createInstance(*locale, status) : nullptr);
    // An unknown locale leaves the format null while the status still reads as success, so both
    // are tested.
    if (!format || U_FAILURE(status))
        return QString::number(value);
    icu::UnicodeString written;
    format->format(int64_t(value), written);
    return IcuText::fromIcu(written);
}

} // namespace

QString rowTimeText(const QDateTime& moment, const QDateTime& now, const QString& systemLocaleID,
    const QString& interfaceLocaleID, const QTimeZone& zone)
{
    if (!moment.isValid())
        return {};
    // The calendar day decides, not the time elapsed: at 00:10, a moment twenty minutes earlier
    // already shows as a date.
    if (TimelineTexts::sameDay(moment, now, zone)) {
        const QDateTime local = moment.toTimeZone(zone);
        return DateWords::shortTime(local.date(), local.time(), systemLocaleID);
    }
    return dayAndMonth(moment, interfaceLocaleID, zone);
}

std::optional<UpcomingCall> nextPlannedCall(
    const Person& person, const QList<UpcomingCall>& upcoming, const QDateTime& now)
{
    if (!person.id || person.page)
        return std::nullopt;
    std::optional<UpcomingCall> best;
    for (const UpcomingCall& call : upcoming) {
        if (!call.other || call.other->id != person.id)
            continue;
        // A call under way still counts. One that starts at 10:00 without a length is marked until
        // 10:29 and dropped at exactly 10:30.
        if (call.endsAt() <= now)
            continue;
        // The list need not be sorted; the strict comparison keeps the first of two equal starts.
        if (!best || call.startsAt < best->startsAt)
            best = call;
    }
    return best;
}

QString plannedMarkLabel(const QDateTime& at, const QDateTime& now, const QString& localeID, const QTimeZone& zone)
{
    const QDateTime local = at.toTimeZone(zone);
    if (TimelineTexts::sameDay(at, now, zone))
        return DateWords::shortTime(local.date(), local.time(), localeID);
    // The j in the skeleton asks for the locale's own 12-hour or 24-hour clock.
    return DateWords::bySkeleton(local.date(), local.time(), localeID, u"dMMMjm");
}

QString conversationSubtitle(
    const Person& person, const std::optional<LocalNote>& newest, const QString& localeID, const QTimeZone& zone)
{
    // Both conditions are needed: a guest gets the last-contact line even when a note is passed
    // in.
    if (newest && person.hasAccount()) {
        const LocalNote& note = *newest;
        if (note.kind == u"call")
            return note.mine ? text(QT_TRANSLATE_NOOP("Default", "You called"))
                             : text(QT_TRANSLATE_NOOP("Default", "%1 wants to talk")).arg(person.name);
        if (note.kind == u"scheduled") {
            // A text that does not parse as a stamp is shown as it stands.
            const std::optional<QDateTime> when = WhenText::parseStamp(note.text);
            return text(QT_TRANSLATE_NOOP("Default", "You scheduled a call: %1"))
                .arg(when ? WhenText::shortText(*when, localeID, zone) : note.text);
        }
        // A voice note that carries text passes this branch and is shown by its text below, like a
        // written one.
        if (note.kind == u"voice" && note.text.isEmpty())
            return note.mine ? text(QT_TRANSLATE_NOOP("Default", "You: voice message"))
                             : text(QT_TRANSLATE_NOOP("Default", "Voice message"));
        return note.mine ? text(QT_TRANSLATE_NOOP("Default", "You: %1")).arg(note.text) : note.text;
    }
    // Whole minutes, rounded down but at least 1: 20 seconds give 1, 125 seconds give 2.
    const qint64 minutes = person.seconds < 60 ? 1 : person.seconds / 60;
    return text(QT_TRANSLATE_NOOP("Default", "Conversation %1 · %2 min"))
        .arg(dayAndMonth(person.lastAt, localeID, zone), localNumber(minutes, localeID));
}

QString requestAge(const QDateTime& createdAt, const QDateTime& now, const QString& localeID)
{
    const std::optional<icu::Locale> locale = IcuText::locale(localeID);
    if (!locale)
        return {};
    UErrorCode status = U_ZERO_ERROR;
    // Made per call: requests are few and the screen words them once.
    icu::RelativeDateTimeFormatter formatter(*locale, nullptr, UDAT_STYLE_LONG, UDISPCTX_CAPITALIZATION_NONE, status);
    if (U_FAILURE(status))
        return {};

    // The sign is kept because ICU takes a negative offset as the past; the size alone picks the
    // unit.
    const double seconds = double(now.secsTo(createdAt)); // negative: in the past
    const double span = std::fabs(seconds);
    struct Step
    {
        double seconds;
        URelativeDateTimeUnit unit;
    };
    // Ordered from the largest unit down, since the loop stops at the first one that fits. Months
    // count as 30 days and years as 365, so 360 days come out as 12 months.
    static constexpr Step steps[] = {
        { 365.0 * 86400, UDAT_REL_UNIT_YEAR },
        { 30.0 * 86400, UDAT_REL_UNIT_MONTH },
        { 7.0 * 86400, UDAT_REL_UNIT_WEEK },
        { 86400, UDAT_REL_UNIT_DAY },
        { 3600, UDAT_REL_UNIT_HOUR },
        { 60, UDAT_REL_UNIT_MINUTE },
    };
    // Used when the span is under a minute and no step fits.
    double offset = std::trunc(seconds);
    URelativeDateTimeUnit unit = UDAT_REL_UNIT_SECOND;
    for (const Step& step : steps) {
        if (span >= step.seconds) {
            // Cuts toward zero, so a unit counts only once complete: 3 h 50 min ago is -13800 s,
            // -13800 / 3600 is about -3.83, and the offset becomes -3, "3 hours ago".
            offset = std::trunc(seconds / step.seconds);
            unit = step.unit;
            break;
        }
    }
    icu::UnicodeString out;
    // format() prefers a named form where the locale has one, such as "yesterday" for -1 day;
    // formatNumeric() would write the number. Days here are spans of 24 hours, so 23 hours ago
    // stays in hours even across midnight.
    formatter.format(offset, unit, out, status);
    if (U_FAILURE(status))
        return {};
    return IcuText::fromIcu(out);
}

} // namespace kirun::ConversationTexts
