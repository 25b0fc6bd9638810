#include "KirunKit/history/CallRowText.h"

#include <QCoreApplication>
#include <QLocale>
#include <QTimeZone>

#include <unicode/dtptngen.h>
#include <unicode/locid.h>
#include <unicode/smpdtfmt.h>
#include <unicode/timezone.h>

#include <memory>

namespace kirun {

namespace {

// One formatter per locale is kept: building the pattern generator loads the
// locale's data and is far slower than formatting.
struct StartFormatter
{
    QString localeId;
    std::unique_ptr<icu::SimpleDateFormat> format;
};

icu::SimpleDateFormat* startFormatFor(const QString& localeId)
{
    thread_local StartFormatter cached;
    if (cached.format && cached.localeId == localeId)
        return cached.format.get();

    const icu::Locale locale(localeId.toUtf8().constData());
    UErrorCode status = U_ZERO_ERROR;
    std::unique_ptr<icu::DateTimePatternGenerator> generator(
        icu::DateTimePatternGenerator::createInstance(locale, status));
    if (U_FAILURE(status))
        return nullptr;
    const icu::UnicodeString pattern = generator->getBestPattern(icu::UnicodeString(u"dMMMjm"), status);
    if (U_FAILURE(status))
        return nullptr;
    auto format = std::make_unique<icu::SimpleDateFormat>(pattern, locale, status);
    if (U_FAILURE(status))
        return nullptr;
    // The wall-clock time comes from Qt's zone data (see callStartText), so
    // ICU formats it as given, in UTC.
    format->adoptTimeZone(icu::TimeZone::createTimeZone(icu::UnicodeString(u"Etc/UTC")));
    cached = StartFormatter { localeId, std::move(format) };
    return cached.format.get();
}

} // namespace

qint64 callMinutes(qint64 seconds)
{
    return seconds < 60 ? 1 : seconds / 60;
}

QString callStartText(const QDateTime& startedAt, const QString& localeId)
{
    icu::SimpleDateFormat* format = startFormatFor(localeId);
    if (!format || !startedAt.isValid())
        return {};
    // Time-zone arithmetic stays with Qt (the system's zone data); ICU only
    // words the local wall-clock time.
    const QDateTime local = startedAt.toLocalTime();
    const QDateTime wallClock(local.date(), local.time(), QTimeZone::utc());
    icu::UnicodeString text;
    format->format(UDate(wallClock.toMSecsSinceEpoch()), text);
    return QString(reinterpret_cast<const QChar*>(text.getBuffer()), text.length());
}

QString callRowTitle(const QDateTime& startedAt, qint64 seconds, const QString& localeId)
{
    const QLocale locale(localeId);
    const QString minutes = QCoreApplication::translate("History", "%1 min").arg(locale.toString(callMinutes(seconds)));
    return callStartText(startedAt, localeId) % u" \u00B7 " % minutes;
}

} // namespace kirun
