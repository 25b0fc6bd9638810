/*
 * Counts, cuts and wraps text in user-perceived characters. graphemeBoundaries does the
 * segmenting, and the other functions turn character positions into UTF-16 offsets by indexing its
 * list. toggleBold splits the text at the range, then either strips the markers around it or adds
 * them, and shifts the range to match.
 */
#include "KirunKit/design/Graphemes.h"

#include <unicode/brkiter.h>
#include <unicode/locid.h>
#include <unicode/unistr.h>

#include <memory>

namespace kirun::design {

QList<qsizetype> graphemeBoundaries(const QString& text)
{
    // The leading 0 is there even for empty text, so the character count is the list's size minus
    // one.
    QList<qsizetype> boundaries { 0 };
    if (text.isEmpty())
        return boundaries;

    UErrorCode status = U_ZERO_ERROR;
    std::unique_ptr<icu::BreakIterator> clusters(
        icu::BreakIterator::createCharacterInstance(icu::Locale::getRoot(), status));
    if (U_FAILURE(status) || !clusters) {
        // Without ICU's rules, fall back to code points rather than UTF-16 units.
        for (qsizetype i = 1; i <= text.size(); ++i) {
            // A boundary falls before every unit except a low surrogate: "a" followed by an emoji
            // of two units gives 0, 1, 3.
            if (i == text.size() || !text.at(i).isLowSurrogate())
                boundaries.append(i);
        }
        return boundaries;
    }
    // The false marks the buffer as not NUL-terminated; ICU reads the string's memory in place, so
    // text must outlive units and clusters.
    const icu::UnicodeString units(
        false, reinterpret_cast<const char16_t*>(text.constData()), static_cast<int32_t>(text.size()));
    clusters->setText(units);
    for (int32_t at = clusters->next(); at != icu::BreakIterator::DONE; at = clusters->next())
        boundaries.append(at);
    return boundaries;
}

qsizetype graphemeCount(const QString& text)
{
    return graphemeBoundaries(text).size() - 1;
}

QString trimToLimit(const QString& text, qsizetype max)
{
    const QList<qsizetype> boundaries = graphemeBoundaries(text);
    const qsizetype count = boundaries.size() - 1;
    if (count <= max)
        return text;
    // A negative max is treated as 0 and gives an empty text.
    return text.left(boundaries.at(std::max<qsizetype>(max, 0)));
}

namespace {

const QString marker = QStringLiteral("**");

// The text ends (or starts) with two clusters that are each a lone "*". A
// "*" carrying a combining mark is another character and does not count.
bool endsWithMarker(const QString& text, const QList<qsizetype>& boundaries)
{
    const qsizetype n = boundaries.size() - 1;
    // Two clusters spanning two units must be one unit each: "a**" has boundaries 0, 1, 2, 3, and
    // 3 - 1 is 2.
    return n >= 2 && boundaries.at(n) - boundaries.at(n - 2) == 2 && text.endsWith(marker);
}

bool startsWithMarker(const QString& text, const QList<qsizetype>& boundaries)
{
    return boundaries.size() - 1 >= 2 && boundaries.at(2) == 2 && text.startsWith(marker);
}

} // namespace

std::optional<BoldEdit> toggleBold(const QString& text, GraphemeRange range, qsizetype max)
{
    const QList<qsizetype> boundaries = graphemeBoundaries(text);
    const qsizetype count = boundaries.size() - 1;
    // Checked before any at() call, since these positions index the boundary list.
    if (range.start < 0 || range.end < range.start || range.end > count)
        return std::nullopt;

    const QString before = text.left(boundaries.at(range.start));
    const QString selected
        = text.mid(boundaries.at(range.start), boundaries.at(range.end) - boundaries.at(range.start));
    const QString after = text.mid(boundaries.at(range.end));
    const qsizetype selectedCount = range.end - range.start;

    // With "**hi**" and the range 2 to 4, both markers go and the result is "hi" with the range 0
    // to 2.
    if (endsWithMarker(before, graphemeBoundaries(before)) && startsWithMarker(after, graphemeBoundaries(after))) {
        const qsizetype start = range.start - 2;
        return BoldEdit { before.chopped(2) + selected + after.mid(2), { start, start + selectedCount } };
    }
    // The two markers add four characters: "hi" needs a max of at least 6.
    if (count + 4 > max)
        return std::nullopt;
    const qsizetype start = range.start + 2;
    return BoldEdit { before + marker + selected + marker + after, { start, start + selectedCount } };
}

} // namespace kirun::design
