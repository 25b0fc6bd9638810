#pragma once

#include <QString>
#include <QStringView>

#include <optional>

namespace kirun {

// The short code that ties a public key to what the user reads and types
// while a device or a browser is linked. Each side recomputes the other's
// code, so the symbols and their order are shared with the service and the
// browser client.
namespace LinkCode {

// 31 symbols: the room-code characters upper-cased (no I, L, O, 0 or 1).
inline constexpr QStringView symbols = u"ABCDEFGHJKMNPQRSTUVWXYZ23456789";
inline constexpr int length = 10;

// The code of a public key text (standard base64 of its X9.63 form): the
// first ten bytes of SHA-256 of the decoded bytes, each modulo 31, as
// symbols. Nothing when the text is not strict base64.
std::optional<QString> fingerprint(QStringView publicKeyText);

// "ABCDE FGHJK" for a ten-character text; anything else as it is.
QString display(const QString& code);

} // namespace LinkCode

// A browser's link text: "KIRUN-LINK:" code ":" public key, read and checked.
struct LinkRequest
{
    QString code; // upper-cased
    QString publicKey; // exactly as the text gave it

    // Trims white space, splits at the first two non-empty-piece colons, and
    // takes the text only when the prefix is exactly "KIRUN-LINK", the key is
    // a P-256 point in strict base64 and the code (in any case) is its
    // fingerprint.
    static std::optional<LinkRequest> parse(QStringView text);

    friend bool operator==(const LinkRequest&, const LinkRequest&) = default;
};

} // namespace kirun
