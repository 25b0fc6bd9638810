#pragma once

#include <QDateTime>
#include <QList>
#include <QString>
#include <QUuid>

namespace kirun {

// One turn of a call's live transcript. In the feed `original` holds the
// words as spoken and `text` their translation; in the spoken lines `text`
// holds every piece and `original` stays empty.
struct TranscriptTurn
{
    QUuid id;
    QString speaker; // participant identity
    QString name; // the speaker's display name, from the turn's first piece
    bool isMe = false;
    QString text;
    QString original;
    QDateTime last; // when the latest piece was added

    friend bool operator==(const TranscriptTurn&, const TranscriptTurn&) = default;
};

// A piece of live text from one speaker.
struct TranscriptPiece
{
    QString speaker;
    QString speakerName;
    QString delta;
};

namespace Transcript {

// Pieces of one speaker this close together (inclusive) make one turn.
inline constexpr qint64 joinWindowMs = 2200;

enum class Field { text, original };

// Adds a piece to the speaker's latest turn when it is recent enough (a clock
// that went back also joins), else starts a new turn whose text drops the
// piece's leading spaces. Only the speaker is compared, so a piece can join a
// turn that another person's turn follows.
void merge(
    QList<TranscriptTurn>& turns, const TranscriptPiece& piece, Field field, const QString& me, const QDateTime& now);

// Whole seconds between two times, halves rounded away from zero.
qint64 roundedSeconds(const QDateTime& start, const QDateTime& end);

// A saved line's text: spaces and tabs trimmed at both ends, line breaks kept.
QString lineText(const QString& text);

} // namespace Transcript

} // namespace kirun
