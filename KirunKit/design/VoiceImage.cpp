/*
 * Turns a voice id into a picture name: a fixed table is searched first, and an id not found there
 * gets a name built from its own text.
 */
#include "KirunKit/design/VoiceImage.h"

#include <array>
#include <utility>

namespace kirun::design {

QString voiceImageName(const QString& voiceId)
{
    static const std::array<std::pair<QString, QString>, 5> portraits { {
        { QStringLiteral("marin"), QStringLiteral("PersonC") },
        { QStringLiteral("coral"), QStringLiteral("PersonD") },
        { QStringLiteral("sage"), QStringLiteral("PersonE") },
        { QStringLiteral("cedar"), QStringLiteral("PersonA") },
        { QStringLiteral("ash"), QStringLiteral("PersonB") },
    } };
    for (const auto& [id, picture] : portraits) {
        if (id == voiceId)
            return picture;
    }
    // Must come before at(0), which needs at least one character.
    if (voiceId.isEmpty())
        return QStringLiteral("Voice");
    // Upper-case the first code point (a surrogate pair stays together).
    const qsizetype firstLength = voiceId.at(0).isHighSurrogate() && voiceId.size() > 1 ? 2 : 1;
    // An id such as "verse" gives "VoiceVerse"; only the first code point changes, the rest keeps
    // its case.
    return QStringLiteral("Voice") + voiceId.left(firstLength).toUpper() + voiceId.mid(firstLength);
}

} // namespace kirun::design
