#pragma once

#include <QString>

namespace kirun::design {

// Name of the portrait picture of a translation voice. The five original
// voices have hand-picked portraits; every other voice is "Voice" + its id
// with a capital first letter. Exact, case-sensitive matches.
QString voiceImageName(const QString& voiceId);

} // namespace kirun::design
