#pragma once

#include <QList>
#include <QString>

#include <optional>

namespace kirun::design {

// User-perceived characters (extended grapheme clusters, found with ICU):
// a flag, an emoji with a skin tone, a family joined with ZWJ or a letter with
// combining accents each count as one. Lengths people see and limits they are
// given count in these, never in UTF-16 units.

// UTF-16 offsets of every cluster boundary, from 0 to text.size() inclusive.
QList<qsizetype> graphemeBoundaries(const QString& text);

qsizetype graphemeCount(const QString& text);

// The text cut to its first `max` characters; unchanged when it is not longer.
QString trimToLimit(const QString& text, qsizetype max);

// A range of characters [start, end).
struct GraphemeRange
{
    qsizetype start = 0;
    qsizetype end = 0;
    friend bool operator==(const GraphemeRange&, const GraphemeRange&) = default;
};

struct BoldEdit
{
    QString text;
    GraphemeRange range;
    friend bool operator==(const BoldEdit&, const BoldEdit&) = default;
};

// The about field's "B" action. When "**" stands directly before and after the
// range it is removed (whatever the limit); otherwise the range is wrapped in
// "**" ... "**" if the text then still fits `max` characters. The new range
// covers the same selected text. Nothing when the wrap would not fit or the
// range lies outside the text.
std::optional<BoldEdit> toggleBold(const QString& text, GraphemeRange range, qsizetype max);

} // namespace kirun::design
