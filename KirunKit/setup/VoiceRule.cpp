#include "KirunKit/setup/VoiceRule.h"

namespace kirun {

QString voiceAfterPicking(Gender gender, const std::optional<QString>& voice)
{
    if (voice) {
        for (const Voice& choice : Catalog::voiceChoices(gender)) {
            if (choice.id == *voice)
                return *voice;
        }
    }
    return Catalog::defaultVoice(gender);
}

} // namespace kirun
