#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QStringView>

#include <optional>

namespace kirun {

// Standard base64 (RFC 4648 section 4) read strictly, the one form in which
// keys and boxes travel: a length that is a multiple of four, "=" only as
// the last one or two characters, no white space or line breaks, no other
// alphabet, and unused bits of the last group zero (so every byte string has
// exactly one text). Nothing on any failure.
std::optional<QByteArray> decodeBase64Strict(QByteArrayView text);
std::optional<QByteArray> decodeBase64Strict(QStringView text);

// Standard base64 with padding.
QByteArray encodeBase64(QByteArrayView bytes);
// base64url (RFC 4648 section 5) without "=" padding.
QByteArray encodeBase64Url(QByteArrayView bytes);

} // namespace kirun
