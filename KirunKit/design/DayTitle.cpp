#include "KirunKit/design/DayTitle.h"

#include "KirunKit/design/InterfaceLocale.h"

#include <QCoreApplication>
#include <QTimeZone>

#include <unicode/dtptngen.h>
#include <unicode/smpdtfmt.h>
#include <unicode/timezone.h>

#include <memory>

namespace kirun {

namespace {

QString fromIcu(const icu::UnicodeString& text)
{
    return QString(reinterpret_cast<const QChar*>(text.getBuffer()), text.length());
}

// Upper-cases the first code point with the default (locale-independent)
// full case mapping and keeps the rest.
QString capitalised(const QString& text)
{
    if (text.isEmpty())
        return text;
    const qsizetype first = text.at(0).isHighSurrogate() && text.size() > 1 ? 2 : 1;
    return text.left(first).toUpper() + text.mid(first);
}

} // namespace

QString dayTitleDate(const QDateTime& day, const QString& localeID)
{
    // The calendar day is found with Qt's (the system's) zone data; ICU only
    // words it. Its own zone tables are older, so it formats a noon in UTC of
    // that day and never converts between zones itself.
    const QDate local = day.toLocalTime().date();
    const QDateTime noon(local, QTime(12, 0), QTimeZone::utc());
    const UDate when = static_cast<UDate>(noon.toMSecsSinceEpoch());

    UErrorCode status = U_ZERO_ERROR;
    const icu::Locale locale = icu::Locale::forLanguageTag(QString(localeID).replace(u'_', u'-').toStdString(), status);
    if (U_FAILURE(status))
        return QLocale(localeID).toString(local, QLocale::LongFormat);
    std::unique_ptr<icu::DateTimePatternGenerator> patterns(
        icu::DateTimePatternGenerator::createInstance(locale, status));
    if (U_FAILURE(status) || !patterns)
        return QLocale(localeID).toString(local, QLocale::LongFormat);
    // Abbreviated weekday, day of the month, full month name.
    const icu::UnicodeString pattern = patterns->getBestPattern(icu::UnicodeString(u"MMMMEd"), status);
    icu::SimpleDateFormat format(pattern, locale, status);
    if (U_FAILURE(status))
        return QLocale(localeID).toString(local, QLocale::LongFormat);
    format.adoptTimeZone(icu::TimeZone::createTimeZone(icu::UnicodeString(u"UTC")));
    icu::UnicodeString text;
    format.format(when, text);
    return capitalised(fromIcu(text));
}

QString DayTitle::text() const
{
    switch (kind) {
    case Kind::today:
        return interfaceText(StringTable::defaultTable, QT_TRANSLATE_NOOP("Default", "Today"));
    case Kind::tomorrow:
        return interfaceText(StringTable::defaultTable, QT_TRANSLATE_NOOP("Default", "Tomorrow"));
    case Kind::date:
        return dayTitleDate(date, interfaceLocaleID());
    }
    return {};
}

} // namespace kirun
