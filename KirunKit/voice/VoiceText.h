#pragma once

#include <QList>
#include <QString>

namespace kirun {

// A length in seconds as "m:ss" from the whole seconds (negative counts as 0).
QString voiceDurationText(double seconds);

// `count` bar heights (6…22 points) derived from a seed text, the same for
// the same seed everywhere: a 32-bit hash over the text's Unicode scalars
// feeds a linear congruential sequence.
QList<int> voiceWaveHeights(const QString& seed, int count);

} // namespace kirun
