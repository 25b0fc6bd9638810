/*
 * Reduces a locale to its bare language code, giving none for AnyLanguage, C or a language without
 * a code.
 */
#include "KirunKit/setup/DeviceLanguage.h"

namespace kirun {

std::optional<QString> deviceLanguageCode(const QLocale& locale)
{
    const QLocale::Language language = locale.language();
    if (language == QLocale::AnyLanguage || language == QLocale::C)
        return std::nullopt;
    const QString code = QLocale::languageToCode(language);
    if (code.isEmpty())
        return std::nullopt;
    return code;
}

} // namespace kirun
