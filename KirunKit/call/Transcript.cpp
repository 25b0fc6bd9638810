/*
 * Builds a live transcript in place from pieces of speech and prepares values for saved lines.
 * merge() either extends an existing turn or appends one, using the turn list as its only state.
 * The other functions are plain conversions.
 */
#include "KirunKit/call/Transcript.h"

#include <cmath>

namespace kirun::Transcript {

void merge(
    QList<TranscriptTurn>& turns, const TranscriptPiece& piece, Field field, const QString& me, const QDateTime& now)
{
    for (qsizetype i = turns.size() - 1; i >= 0; --i) {
        TranscriptTurn& turn = turns[i];
        if (turn.speaker != piece.speaker)
            continue;
        // The search ends at this speaker's latest turn: if that one is too old, earlier ones are
        // older still. With 2200 ms the piece joins, with 2201 ms it does not.
        if (turn.last.msecsTo(now) > joinWindowMs)
            break;
        (field == Field::text ? turn.text : turn.original) += piece.delta;
        turn.last = now;
        return;
    }
    // A joined piece keeps its leading space, which separates it from the words before.
    qsizetype start = 0;
    while (start < piece.delta.size() && piece.delta.at(start) == u' ')
        ++start;
    TranscriptTurn turn {
        .id = QUuid::createUuid(),
        .speaker = piece.speaker,
        .name = piece.speakerName,
        .isMe = piece.speaker == me,
        .text = {},
        .original = {},
        .last = now,
    };
    (field == Field::text ? turn.text : turn.original) = piece.delta.mid(start);
    turns.append(std::move(turn));
}

qint64 roundedSeconds(const QDateTime& start, const QDateTime& end)
{
    // 1500 ms gives 2, and -1500 ms gives -2.
    return qint64(std::round(double(start.msecsTo(end)) / 1000.0));
}

namespace {

// Spaces and tabs: the space separators and the horizontal tab, never a line break.
bool isBlank(QChar c)
{
    return c == u'\t' || c.category() == QChar::Separator_Space;
}

} // namespace

QString lineText(const QString& text)
{
    qsizetype start = 0;
    qsizetype end = text.size();
    while (start < end && isBlank(text.at(start)))
        ++start;
    while (end > start && isBlank(text.at(end - 1)))
        --end;
    return text.mid(start, end - start);
}

} // namespace kirun::Transcript
