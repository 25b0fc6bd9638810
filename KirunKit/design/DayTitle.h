#pragma once

#include <QDate>
#include <QDateTime>
#include <QString>

namespace kirun {

// The title of a day in a list of planned calls: "Today", "Tomorrow" or the
// day's date.
struct DayTitle
{
    enum class Kind { date, today, tomorrow };

    Kind kind = Kind::today;
    QDateTime date; // the day (any moment of it); used only for Kind::date

    static DayTitle today() { return { Kind::today, {} }; }
    static DayTitle tomorrow() { return { Kind::tomorrow, {} }; }
    static DayTitle on(const QDateTime& day) { return { Kind::date, day }; }

    friend bool operator==(const DayTitle&, const DayTitle&) = default;

    // The display text in the interface language: the "Today" or "Tomorrow"
    // of the default table, or the date as abbreviated weekday, day and full
    // month in that language's order and punctuation (no year), with a
    // capital first letter ("Пт, 3 мая"). The day is the one the moment falls
    // on in the system's time zone.
    QString text() const;
};

// The date part of a day title for the given locale identifier, exposed for
// tests and for texts that must name a day in a given language.
QString dayTitleDate(const QDateTime& day, const QString& localeID);
// The same for a calendar day already found in the zone the caller shows.
QString dayTitleDate(QDate day, const QString& localeID);

} // namespace kirun
