#pragma once

#include "KirunKit/call/CallTurn.h"

#include <QString>

#include <optional>

namespace kirun::callscreen {

// How the call stage looks in one turn state. Colours are named by their
// palette entry ("navy", "accent", "accentDeep" of the app's theme; "slate",
// "cloud", "green", "greenDeep" of the call screens), so the rule needs no
// drawing library.
struct StageLook
{
    QString ring;
    double wavePeriod = 0; // seconds per wave; 0: no waves
    double discOpacity = 1;
    QString status; // whose turn it is, in the interface language
    QString statusColor;
    QString captionColor;

    bool hasWaves() const { return wavePeriod > 0; }
    friend bool operator==(const StageLook&, const StageLook&) = default;
};

// Only `me` depends on `direct`; `peer` names the partner by their first word.
StageLook stageLook(CallTurnState state, bool direct, const std::optional<QString>& name);

// The avatar's letters: the first character of the first two words
// (split at any white space), upper-cased; empty for a blank name.
QString initials(const std::optional<QString>& name);

// The first word of the name split at spaces; empty when there is none.
QString firstWord(const std::optional<QString>& name);

} // namespace kirun::callscreen
