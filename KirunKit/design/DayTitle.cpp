#include "KirunKit/design/DayTitle.h"

#include "KirunKit/design/DateWords.h"
#include "KirunKit/design/InterfaceLocale.h"

#include <QCoreApplication>
#include <QLocale>

namespace kirun {

QString dayTitleDate(const QDateTime& day, const QString& localeID)
{
    // The calendar day is found with Qt's (the system's) zone data; ICU only
    // words it (abbreviated weekday, day of the month, full month name).
    return dayTitleDate(day.toLocalTime().date(), localeID);
}

QString dayTitleDate(QDate day, const QString& localeID)
{
    const QString text = DateWords::bySkeleton(day, QTime(12, 0), localeID, u"MMMMEd");
    if (text.isEmpty())
        return QLocale(localeID).toString(day, QLocale::LongFormat);
    return DateWords::capitalisedFirst(text);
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
