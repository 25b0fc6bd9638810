/*
 * Reads a UUID from JSON, checking the whole text before Qt parses it, so that malformed input
 * throws.
 */
#include "KirunKit/api/UuidCoding.h"

namespace kirun {

void ApiCoder<QUuid>::decode(const QJsonValue& json, QUuid& out)
{
    if (!json.isString())
        codec::throwTypeMismatch("a string", json);
    const QString text = json.toString();
    // QUuid::fromString also takes braces and reads the nil UUID from junk.
    bool wellFormed = text.size() == 36;
    for (qsizetype i = 0; wellFormed && i < text.size(); ++i) {
        const char16_t c = text[i].unicode();
        // Dashes split the digits 8-4-4-4-12: 32 digits and 4 dashes make the 36 characters.
        const bool dash = i == 8 || i == 13 || i == 18 || i == 23;
        wellFormed
            = dash ? c == u'-' : (c >= u'0' && c <= u'9') || (c >= u'a' && c <= u'f') || (c >= u'A' && c <= u'F');
    }
    if (!wellFormed)
        throw DecodingError(QStringLiteral("Not a UUID: ") + text);
    // Reached only after every check, so a failure leaves `out` untouched.
    out = QUuid::fromString(text);
}

} // namespace kirun
