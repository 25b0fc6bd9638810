#pragma once

#include "KirunKit/api/Scheduling.h"
#include "KirunKit/calls/PlanRecords.h"

#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>
#include <QTimeZone>

#include <optional>

namespace kirun {

// The four-day calendar of the calls section: four days from the bound day,
// a grid of `hour`-high rows, and per column the busy blocks, call cards and
// the draft slot. Rows are wall-clock hours, so on a day whose clocks change
// a 15:00 call still sits on the "15:00" row and a click on that row picks
// 15:00: tops follow the wall-clock reading (plus 24 hours per day after the
// column's date), heights the length.
namespace FourDays {

inline constexpr int dayCount = 4;
inline constexpr double labelGutter = 52;

QDateTime firstDay(const QDateTime& day, const QTimeZone& zone);
// The first instants of the four shown days.
QList<QDateTime> days(const QDateTime& day, const QTimeZone& zone);
// "30 – 2 February": the first day's number, then the last day with its
// month, in the interface language and its digits.
QString rangeTitle(const QDateTime& day, const QTimeZone& zone, const QString& localeID);

struct HeaderCell
{
    enum class Tone { today, past, future };
    QDateTime day;
    QString weekday; // abbreviated, first letter upper-cased (interface language)
    QString number; // always ASCII digits
    Tone tone = Tone::future;

    friend bool operator==(const HeaderCell&, const HeaderCell&) = default;
};
QList<HeaderCell> header(const QDateTime& day, const QDateTime& now, const QTimeZone& zone, const QString& localeID);

// The labels of rows 0 … 24: the wall hours h:00 in the system locale's
// short style, the last "24:00" in every locale.
QStringList hourLabels(const QString& systemLocaleID);

// The vertical position of a moment in the column of `column`.
double yOffset(const QDateTime& moment, QDate column, const QTimeZone& zone, double hour);

struct Card
{
    QString room;
    double y = 0;
    double height = 0;
    bool half = false; // overlaps the draft: the left half of the column
    bool stacked = false; // tall enough to put the time over the name
    QString time; // system locale
    QString name;
    qsizetype index = 0; // in the calls handed in

    friend bool operator==(const Card&, const Card&) = default;
};

struct Busy
{
    double y = 0;
    double height = 0;

    friend bool operator==(const Busy&, const Busy&) = default;
};

struct Draft
{
    double y = 0;
    double height = 0;
    bool clash = false; // the right half of the column
    QString text; // "15:30–16:15"

    friend bool operator==(const Draft&, const Draft&) = default;
};

struct Column
{
    QDateTime day;
    bool past = false;
    bool today = false;
    std::optional<double> nowY {};
    QList<Busy> busy;
    QList<Card> cards; // in the order handed in: later ones on top
    std::optional<Draft> draft {};
};

struct ColumnInput
{
    QList<UpcomingCall> calls;
    QList<BusyBlock> busy; // of this column's day
    std::optional<MacDraft> draft {};
    std::optional<QString> hiding {};
    double hour = 48;
};

// The column's geometry alone: cards, busy blocks, the draft and the now
// line in place, without their texts.
Column layout(const QDateTime& day, const ColumnInput& input, const QDateTime& now, const QTimeZone& zone);
// The column as shown: its layout with the cards' times and names and the
// draft's time range.
Column column(const QDateTime& day, const ColumnInput& input, const QDateTime& now, const QTimeZone& zone,
    const QString& systemLocaleID);

// The start of the half hour clicked `y` points below the column's top, when
// it lies after now.
std::optional<QDateTime> pickSlot(
    const QDateTime& day, double y, double hour, const QDateTime& now, const QTimeZone& zone);

// Minimum heights of cards, busy blocks and the draft.
inline constexpr double minimumCard = 26;
inline constexpr double minimumBusy = 18;
inline constexpr double minimumDraft = 24;
inline constexpr double stackedFrom = 46;

} // namespace FourDays

} // namespace kirun
