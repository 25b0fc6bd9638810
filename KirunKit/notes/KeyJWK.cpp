/*
 * Writes a P-256 private key as a JSON Web Key and reads one back. Export joins the text by hand
 * from the raw scalar and the two halves of the public point. Import parses the JSON, takes "d",
 * rewrites it from base64url to padded standard base64 for the strict decoder and leaves the check
 * of the scalar to P256PrivateKey::fromRaw.
 */
#include "KirunKit/notes/KeyJWK.h"

#include "KirunKit/notes/CryptoError.h"
#include "KirunKit/notes/StrictBase64.h"

#include <QJsonDocument>
#include <QJsonObject>

#include <algorithm>

namespace kirun::KeyJWK {

namespace {

// base64url as every peer writes it (WebCrypto's export among them): its own
// alphabet only, and "=" only as the whole padding of the last group.
bool isBase64Url(QStringView text)
{
    qsizetype end = text.size();
    while (end > 0 && text[end - 1] == u'=')
        --end;
    // Padded text must fill whole groups of four: "QUI=" passes, "QUI==" with its five characters
    // does not. Text without "=" skips this test.
    if (end < text.size() && text.size() % 4 != 0)
        return false;
    return std::all_of(text.begin(), text.begin() + end, [](QChar c) {
        return (c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z') || (c >= u'0' && c <= u'9') || c == u'-'
            || c == u'_';
    });
}

} // namespace

QByteArray exportKey(const P256PrivateKey& key)
{
    // The point is one prefix byte, 32 bytes of x and 32 of y, hence the offsets 1 and 33 below.
    const QByteArray& x963 = key.publicKey().x963();
    // Written by hand: the member order and the compact form are the format.
    return QByteArray(R"({"crv":"P-256","d":")") + encodeBase64Url(key.rawScalar()) + R"(","kty":"EC","x":")"
        + encodeBase64Url(x963.sliced(1, 32)) + R"(","y":")" + encodeBase64Url(x963.sliced(33, 32)) + R"("})";
}

P256PrivateKey importKey(QByteArrayView bytes)
{
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(bytes.toByteArray(), &error);
    if (error.error != QJsonParseError::NoError)
        throw CryptoError(CryptoError::Kind::notJson);
    if (!document.isObject())
        throw CryptoError(CryptoError::Kind::incorrectParameterSize);
    const QJsonObject object = document.object();
    for (auto member = object.begin(); member != object.end(); ++member) {
        if (!member->isString())
            throw CryptoError(CryptoError::Kind::incorrectParameterSize);
    }
    const auto d = object.constFind(QLatin1String("d"));
    if (d == object.constEnd())
        throw CryptoError(CryptoError::Kind::incorrectParameterSize);
    QString text = d->toString();
    if (!isBase64Url(text))
        throw CryptoError(CryptoError::Kind::incorrectParameterSize);
    // Back to the standard alphabet and whole groups of four: the 43 characters of a 32-byte
    // scalar gain one "=" and become 44.
    text.replace(QLatin1Char('-'), QLatin1Char('+')).replace(QLatin1Char('_'), QLatin1Char('/'));
    while (text.size() % 4 != 0)
        text.append(QLatin1Char('='));
    const std::optional<QByteArray> scalar = decodeBase64Strict(QStringView(text));
    if (!scalar)
        throw CryptoError(CryptoError::Kind::incorrectParameterSize);
    return P256PrivateKey::fromRaw(*scalar);
}

} // namespace kirun::KeyJWK
