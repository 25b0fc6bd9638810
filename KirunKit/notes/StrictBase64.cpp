/*
 * Turns base64 text into bytes and back, with a decoder that accepts a single spelling for each
 * byte string. The value table is built at compile time. The byte overload decodes four characters
 * at a time, and the UTF-16 overload narrows its text to bytes first and hands them on.
 */
#include "KirunKit/notes/StrictBase64.h"

#include <array>

namespace kirun {

namespace {

constexpr char alphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

constexpr std::array<int, 256> makeValues()
{
    std::array<int, 256> values {};
    // -1 marks bytes outside the alphabet, '=' among them, so padding placed too early fails at
    // the digit lookup.
    for (int& value : values)
        value = -1;
    for (int i = 0; i < 64; ++i)
        values[static_cast<unsigned char>(alphabet[i])] = i;
    return values;
}
constexpr std::array<int, 256> values = makeValues();

} // namespace

std::optional<QByteArray> decodeBase64Strict(QByteArrayView text)
{
    const qsizetype length = text.size();
    if (length % 4 != 0)
        return std::nullopt;
    qsizetype padding = 0;
    if (length > 0 && text[length - 1] == '=')
        padding = (length > 1 && text[length - 2] == '=') ? 2 : 1;
    QByteArray bytes;
    bytes.reserve(length / 4 * 3);
    for (qsizetype group = 0; group < length; group += 4) {
        const bool last = group + 4 == length;
        const qsizetype digits = last ? 4 - padding : 4;
        quint32 bits = 0;
        for (qsizetype i = 0; i < digits; ++i) {
            const int value = values[static_cast<unsigned char>(text[group + i])];
            if (value < 0)
                return std::nullopt;
            bits |= quint32(value) << (18 - 6 * i);
        }
        // Two digits keep 1 byte, three keep 2, four keep 3. "QQ==" gives bits 0x410000 and the
        // byte 0x41; "QR==" gives 0x411000, whose leftover 0x1000 is refused.
        const int kept = int(digits) * 6 / 8;
        // The bits below the last whole byte must be zero.
        if (digits < 4 && (bits & ((1u << (24 - 8 * kept)) - 1)) != 0)
            return std::nullopt;
        for (int i = 0; i < kept; ++i)
            bytes.append(char((bits >> (16 - 8 * i)) & 0xff));
    }
    return bytes;
}

std::optional<QByteArray> decodeBase64Strict(QStringView text)
{
    QByteArray latin;
    latin.reserve(text.size());
    for (const QChar c : text) {
        // Narrowing to char would turn U+0141 into 'A', so non-ASCII text has to fail before it.
        if (c.unicode() > 0x7f)
            return std::nullopt;
        latin.append(char(c.unicode()));
    }
    return decodeBase64Strict(QByteArrayView(latin));
}

QByteArray encodeBase64(QByteArrayView bytes)
{
    return bytes.toByteArray().toBase64();
}

QByteArray encodeBase64Url(QByteArrayView bytes)
{
    return bytes.toByteArray().toBase64(QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals);
}

} // namespace kirun
