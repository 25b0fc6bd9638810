#pragma once

#include <QDateTime>
#include <QString>
#include <QTimeZone>

#include <optional>

namespace kirun {

// A horizontal drag on the timeline slides the messages aside and shows
// their times; these are its numbers, in points, for either layout direction.
namespace RevealMath {

inline constexpr double maxReveal = 112;
inline constexpr double minDrag = 16; // a shorter drag is no drag
inline constexpr double dominance = 1.5; // horizontal travel must exceed 1.5 × vertical
inline constexpr double nudge = 16; // how far a row that does not slide moves at full reveal

// The reveal after a drag step with translation (w, h); none when the step
// leaves it as it was (too short, or not mostly horizontal). Dragging toward
// the leading edge reveals.
std::optional<double> dragged(double w, double h, bool rightToLeft);
// How far a row's content moves on screen (positive: to the right).
double contentOffset(double reveal, bool slides, bool rightToLeft);
// Where the time label sits relative to the row's trailing edge (screen
// offset), and how opaque it is.
double labelOffset(double reveal, bool rightToLeft);
double labelOpacity(double reveal);

} // namespace RevealMath

namespace TimelineTexts {

// A message's time: abbreviated month, day, hour and minute in the locale's
// own order (12-hour clocks with their marker); no year or weekday.
QString timeText(const QDateTime& at, const QString& localeID, const QTimeZone& zone);
// The title of the day a message belongs to: "Today", "Yesterday", the
// weekday within the last six days, else day and month (and the year when
// it is not this year's).
QString dayTitle(const QDateTime& date, const QDateTime& now, const QString& localeID, const QTimeZone& zone);
// Whether two moments fall on one calendar day of the zone.
bool sameDay(const QDateTime& a, const QDateTime& b, const QTimeZone& zone);

} // namespace TimelineTexts

} // namespace kirun
