/*
 * Copies UTF-16 text between Qt and ICU strings and parses locale identifiers into ICU locales.
 */
#include "KirunKit/design/IcuText.h"

namespace kirun::IcuText {

QString fromIcu(const icu::UnicodeString& text)
{
    return QString(reinterpret_cast<const QChar*>(text.getBuffer()), text.length());
}

icu::UnicodeString toIcu(QStringView text)
{
    return icu::UnicodeString(reinterpret_cast<const char16_t*>(text.utf16()), int32_t(text.size()));
}

std::optional<icu::Locale> locale(const QString& localeID)
{
    UErrorCode status = U_ZERO_ERROR;
    // Language tags join their parts with "-", so "zh_Hans" is parsed as "zh-Hans".
    const icu::Locale made = icu::Locale::forLanguageTag(QString(localeID).replace(u'_', u'-').toStdString(), status);
    if (U_FAILURE(status) || made.isBogus())
        return std::nullopt;
    return made;
}

} // namespace kirun::IcuText
