#include "KirunKit/design/DayTitle.h"

#include "KirunKit/design/DateWords.h"
#include "KirunKit/design/InterfaceLocale.h"

#include <QCoreApplication>
#include <QLocale>

namespace kirun {

namespace {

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
    // words it (abbreviated weekday, day of the month, full month name).
    const QDate local = day.toLocalTime().date();
    const QString text = DateWords::bySkeleton(local, QTime(12, 0), localeID, u"MMMMEd");
    if (text.isEmpty())
        return QLocale(localeID).toString(local, QLocale::LongFormat);
    return capitalised(text);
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
