#pragma once

#include "KirunKit/call/Transcript.h"

#include <QDateTime>
#include <QList>
#include <QString>

#include <optional>

namespace kirun::callscreen {

// The two lines of one transcript turn, shared by its row and the plain
// text. Own turn: what I said, then what the partner hears (when both
// exist). Partner's turn: what I heard, then their own words.
struct TurnLines
{
    QString main;
    std::optional<QString> second;
    friend bool operator==(const TurnLines&, const TurnLines&) = default;
};
TurnLines turnLines(const TranscriptTurn& turn, const std::optional<QString>& partner);

// The label of a turn: "You" for mine, else the speaker's name unchanged.
QString speakerLabel(const TranscriptTurn& turn);

// The whole transcript as plain text: a header "KIRUN · <partner> · <date>"
// (the start, or `now` without one, as a long date with a short time in the
// interface language and the device's time zone), an empty line, then one
// "label: main" line per turn with its second line indented by four spaces.
// Ends with a line feed.
QString plainTranscript(const QList<TranscriptTurn>& turns, const std::optional<QString>& partner,
    const std::optional<QDateTime>& startedAt, const QDateTime& now = QDateTime::currentDateTime());

// "kirun-<name>-<yyyy-MM-dd>.txt": the partner's name (or "call") split at
// anything that is not a Unicode letter, mark or digit and joined with "-";
// the start date (or `now`) in the device's time zone.
QString exportFileName(const std::optional<QString>& partner, const std::optional<QDateTime>& startedAt,
    const QDateTime& now = QDateTime::currentDateTime());

} // namespace kirun::callscreen
