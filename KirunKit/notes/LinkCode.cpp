/*
 * Derives the short code of a public key and reads a browser's link text with it. Parsing splits
 * the text into prefix, code and key, checks that the key is a real curve point, then recomputes
 * the code from the key and compares. A mistyped code or an exchanged key therefore yields nothing
 * instead of a request.
 */
#include "KirunKit/notes/LinkCode.h"

#include "KirunKit/notes/CryptoError.h"
#include "KirunKit/notes/P256.h"
#include "KirunKit/notes/StrictBase64.h"

#include <QList>

namespace kirun {

namespace LinkCode {

std::optional<QString> fingerprint(QStringView publicKeyText)
{
    const std::optional<QByteArray> bytes = decodeBase64Strict(publicKeyText);
    if (!bytes)
        return std::nullopt;
    const QByteArray digest = crypto::sha256(*bytes);
    QString code;
    code.reserve(length);
    // Where char is signed, a byte from 0x80 up would give a negative index without the cast. Byte
    // 200 gives 200 % 31 = 14, the symbol "R".
    for (int i = 0; i < length; ++i)
        code.append(symbols[static_cast<unsigned char>(digest[i]) % symbols.size()]);
    return code;
}

QString display(const QString& code)
{
    if (code.size() != length)
        return code;
    return code.first(5) + QLatin1Char(' ') + code.sliced(5);
}

} // namespace LinkCode

namespace {

// At most two splits at ":", empty pieces dropped without using up a split
// (so "KIRUN-LINK::code:key" still reads as three pieces).
QList<QStringView> splitTwice(QStringView text)
{
    QList<QStringView> pieces;
    qsizetype start = 0;
    for (qsizetype i = 0; i < text.size() && pieces.size() < 2; ++i) {
        if (text[i] != QLatin1Char(':'))
            continue;
        if (i > start)
            pieces.append(text.sliced(start, i - start));
        start = i + 1;
    }
    // What follows the second split stays whole, further colons included: "a:b:c:d" gives "a", "b"
    // and "c:d".
    if (start < text.size())
        pieces.append(text.sliced(start));
    return pieces;
}

bool isPublicKey(QStringView text)
{
    const std::optional<QByteArray> bytes = decodeBase64Strict(text);
    if (!bytes)
        return false;
    // fromX963 reports a bad point by throwing; here that is an ordinary "no".
    try {
        P256PublicKey::fromX963(*bytes);
        return true;
    } catch (const CryptoError&) {
        return false;
    }
}

} // namespace

std::optional<LinkRequest> LinkRequest::parse(QStringView text)
{
    const QList<QStringView> pieces = splitTwice(text.trimmed());
    if (pieces.size() != 3 || pieces[0] != QLatin1String("KIRUN-LINK") || pieces[1].isEmpty())
        return std::nullopt;
    if (!isPublicKey(pieces[2]))
        return std::nullopt;
    // Fingerprints hold capitals and digits, so a code in small letters must be raised before it
    // is compared.
    const QString code = pieces[1].toString().toUpper();
    if (LinkCode::fingerprint(pieces[2]) != code)
        return std::nullopt;
    return LinkRequest { code, pieces[2].toString() };
}

} // namespace kirun
