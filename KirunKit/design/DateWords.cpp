/*
 * Words wall-clock readings and zone cities through ICU. The date functions all end in word, which
 * takes a formatter from a per-thread cache and formats the reading as a UTC instant. Formatters
 * are set to UTC as well, so the clock time comes out as it went in. exemplarCity goes its own
 * way: it checks the zone id, resolves it to ICU's canonical id and asks a per-thread cache of
 * zone names. Bad input gives an empty text or no value.
 */
#include "KirunKit/design/DateWords.h"

#include "KirunKit/core/ZoneID.h"
#include "KirunKit/design/IcuText.h"

#include <QDateTime>
#include <QHash>
#include <QTimeZone>

#include <unicode/datefmt.h>
#include <unicode/dtptngen.h>
#include <unicode/locid.h>
#include <unicode/smpdtfmt.h>
#include <unicode/timezone.h>
#include <unicode/tznames.h>

#include <memory>

namespace kirun::DateWords {

namespace {

using IcuText::fromIcu;
using IcuText::toIcu;

// Not a skeleton: stands for the locale's long date with its short time.
constexpr QStringView longDateShortTimeStyle = u"\x01long+short";

// The formatters of this thread, by locale, pattern source and context.
std::shared_ptr<icu::DateFormat> formatter(const QString& localeID, QStringView skeleton, Context context)
{
    // One cache per thread, because an ICU DateFormat keeps changing state while it formats and
    // must not be used by two threads at once.
    thread_local QHash<QString, std::shared_ptr<icu::DateFormat>> cache;
    // The U+001F separators keep the three parts apart, so different combinations of locale and
    // skeleton cannot run together into one key.
    const QString key = localeID + u'\x1f' + skeleton + u'\x1f' + QString::number(int(context));
    if (const auto found = cache.constFind(key); found != cache.constEnd())
        return *found;

    std::shared_ptr<icu::DateFormat> made;
    if (const std::optional<icu::Locale> locale = IcuText::locale(localeID)) {
        UErrorCode status = U_ZERO_ERROR;
        // An empty skeleton selects the locale's short time style; shortTime passes it on purpose.
        if (skeleton.isEmpty()) {
            made.reset(icu::DateFormat::createTimeInstance(icu::DateFormat::kShort, *locale));
        } else if (skeleton == longDateShortTimeStyle) {
            made.reset(
                icu::DateFormat::createDateTimeInstance(icu::DateFormat::kLong, icu::DateFormat::kShort, *locale));
        } else {
            std::unique_ptr<icu::DateTimePatternGenerator> generator(
                icu::DateTimePatternGenerator::createInstance(*locale, status));
            // The generator turns the skeleton's fields into the locale's own pattern, so their
            // order in the skeleton does not fix the order in the text.
            if (U_SUCCESS(status)) {
                const icu::UnicodeString pattern = generator->getBestPattern(toIcu(skeleton), status);
                if (U_SUCCESS(status))
                    made = std::make_shared<icu::SimpleDateFormat>(pattern, *locale, status);
            }
            // The SimpleDateFormat constructor reports failure through status and still leaves an
            // object, which is dropped here so that callers see null.
            if (U_FAILURE(status))
                made.reset();
        }
        if (made) {
            // This must match the Qt::UTC in word: 15:04 goes in as 15:04 UTC and is written as
            // 15:04. With the system's zone the text would shift by its offset. The formatter
            // takes ownership of the zone.
            made->adoptTimeZone(icu::TimeZone::createTimeZone(icu::UnicodeString(u"Etc/UTC")));
            if (context == Context::midSentence) {
                UErrorCode contextStatus = U_ZERO_ERROR;
                made->setContext(UDISPCTX_CAPITALIZATION_FOR_MIDDLE_OF_SENTENCE, contextStatus);
            }
        }
    }
    // A null result is stored too, so an unreadable locale or failed pattern is not tried again on
    // this thread.
    cache.insert(key, made);
    return made;
}

QString word(QDate date, QTime time, const QString& localeID, QStringView skeleton, Context context)
{
    const std::shared_ptr<icu::DateFormat> format = formatter(localeID, skeleton, context);
    if (!format || !date.isValid() || !time.isValid())
        return {};
    const QDateTime reading(date, time, Qt::UTC);
    icu::UnicodeString text;
    format->format(UDate(reading.toMSecsSinceEpoch()), text);
    return fromIcu(text);
}

} // namespace

QString bySkeleton(QDate date, QTime time, const QString& localeID, QStringView skeleton, Context context)
{
    // Without this check an empty skeleton would reach formatter as the request for the short time
    // style.
    if (skeleton.isEmpty())
        return {};
    return word(date, time, localeID, skeleton, context);
}

QString shortTime(QDate date, QTime time, const QString& localeID)
{
    return word(date, time, localeID, {}, Context::standalone);
}

QString longDateShortTime(QDate date, QTime time, const QString& localeID)
{
    return word(date, time, localeID, longDateShortTimeStyle, Context::standalone);
}

std::optional<QString> exemplarCity(const QString& zoneID, const QString& localeID)
{
    const std::optional<icu::Locale> locale = IcuText::locale(localeID);
    if (!locale || !zoneNamed(zoneID))
        return std::nullopt;
    thread_local QHash<QString, std::shared_ptr<icu::TimeZoneNames>> cache;
    // A reference into the cache, so the reset below fills the entry itself. After a failure the
    // entry stays null and the next call tries again.
    std::shared_ptr<icu::TimeZoneNames>& names = cache[localeID];
    UErrorCode status = U_ZERO_ERROR;
    if (!names) {
        names.reset(icu::TimeZoneNames::createInstance(*locale, status));
        if (U_FAILURE(status) || !names) {
            names.reset();
            return std::nullopt;
        }
    }
    icu::UnicodeString canonical;
    UBool isSystem = false;
    // A link name is replaced by ICU's canonical id before the city lookup. An id that ICU's own
    // tables lack is looked up as given.
    icu::TimeZone::getCanonicalID(toIcu(zoneID), canonical, isSystem, status);
    if (U_FAILURE(status))
        canonical = toIcu(zoneID);
    icu::UnicodeString city;
    names->getExemplarLocationName(canonical, city);
    // Zones without a place ("Etc/UTC", "Etc/GMT+3") have no exemplar; the
    // formatters' "Unknown City" stand-in is no city either.
    if (city.isBogus() || city.isEmpty())
        return std::nullopt;
    return fromIcu(city);
}

} // namespace kirun::DateWords

QString kirun::DateWords::capitalisedFirst(const QString& text)
{
    if (text.isEmpty())
        return text;
    // A character outside the BMP takes two UTF-16 units; cutting after one would split the
    // surrogate pair.
    const qsizetype first = text.at(0).isHighSurrogate() && text.size() > 1 ? 2 : 1;
    return text.left(first).toUpper() + text.mid(first);
}
