#include "KirunKit/api/TextCase.h"

#include <unicode/ustring.h>

namespace kirun {

namespace {

using CaseMapping = int32_t (*)(UChar*, int32_t, const UChar*, int32_t, const char*, UErrorCode*);

QString mapped(const QString& text, CaseMapping mapping)
{
    if (text.isEmpty())
        return text;
    const auto* source = reinterpret_cast<const UChar*>(text.utf16());
    const auto length = int32_t(text.size());
    // Full mappings can grow a text (e.g. "ß" → "SS"); ICU says by how much.
    QString result(text.size() + 8, Qt::Uninitialized);
    UErrorCode status = U_ZERO_ERROR;
    int32_t needed
        = mapping(reinterpret_cast<UChar*>(result.data()), int32_t(result.size()), source, length, "", &status);
    if (status == U_BUFFER_OVERFLOW_ERROR) {
        result.resize(needed);
        status = U_ZERO_ERROR;
        needed = mapping(reinterpret_cast<UChar*>(result.data()), int32_t(result.size()), source, length, "", &status);
    }
    if (U_FAILURE(status))
        return text; // cannot happen for valid UTF-16 with a large enough buffer
    result.truncate(needed);
    return result;
}

} // namespace

QString lowerCased(const QString& text)
{
    return mapped(text, &u_strToLower);
}

QString upperCased(const QString& text)
{
    return mapped(text, &u_strToUpper);
}

} // namespace kirun
