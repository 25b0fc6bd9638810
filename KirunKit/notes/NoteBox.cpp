/*
 * Seals and opens boxes by deriving a one-time AES key from an ECDH secret and a label. Sealing
 * lays the one-time public key, nonce, ciphertext and tag into one buffer; opening cuts the box at
 * the same offsets and derives the same key from the other half of the exchange. The transcript
 * functions go through the same path with their own label.
 */
#include "KirunKit/notes/NoteBox.h"

#include "KirunKit/notes/CryptoError.h"

namespace kirun {

namespace {

constexpr qsizetype publicKeyLength = 65;
constexpr qsizetype nonceLength = crypto::gcmNonceLength;
constexpr qsizetype tagLength = crypto::gcmTagLength;

// Both directions meet here: sealing passes the one-time private key with the recipient's public
// key, opening the recipient's private key with the one-time public key. ECDH gives both the same
// secret, and the label as HKDF info makes the key differ per use.
QByteArray boxKey(const P256PrivateKey& mine, const P256PublicKey& theirs, QByteArrayView label)
{
    return crypto::hkdfSha256(crypto::sharedSecret(mine, theirs), {}, label, 32);
}

} // namespace

namespace NoteBox {

QByteArray sealWith(QByteArrayView plaintext, const P256PublicKey& recipient, QByteArrayView label,
    const P256PrivateKey& ephemeral, QByteArrayView nonce)
{
    if (nonce.size() != nonceLength)
        throw CryptoError(CryptoError::Kind::incorrectParameterSize);
    const QByteArray key = boxKey(ephemeral, recipient, label);
    // Left uninitialized because the writes below cover each byte: 176 bytes of plaintext make a
    // box of 269, with the tag starting at 253.
    QByteArray box(overhead + plaintext.size(), Qt::Uninitialized);
    char* out = box.data();
    std::copy_n(ephemeral.publicKey().x963().constData(), publicKeyLength, out);
    std::copy_n(nonce.data(), nonceLength, out + publicKeyLength);
    char* ciphertext = out + publicKeyLength + nonceLength;
    crypto::aesGcmSeal(key, nonce, plaintext, ciphertext, ciphertext + plaintext.size());
    return box;
}

QByteArray seal(QByteArrayView plaintext, const P256PublicKey& recipient, QByteArrayView label)
{
    return sealWith(plaintext, recipient, label, P256PrivateKey::generate(), crypto::randomBytes(nonceLength));
}

QByteArray open(QByteArrayView box, const P256PrivateKey& recipient, QByteArrayView label)
{
    // This also keeps the fixed slices below in range. Exactly 93 bytes, as an empty plaintext
    // makes, is refused too.
    if (box.size() <= overhead)
        throw CryptoError(CryptoError::Kind::incorrectParameterSize);
    const P256PublicKey ephemeral = P256PublicKey::fromX963(box.first(publicKeyLength));
    const QByteArray key = boxKey(recipient, ephemeral, label);
    const QByteArrayView nonce = box.sliced(publicKeyLength, nonceLength);
    const QByteArrayView ciphertext = box.sliced(publicKeyLength + nonceLength, box.size() - overhead);
    const QByteArrayView tag = box.last(tagLength);
    return crypto::aesGcmOpen(key, nonce, ciphertext, tag);
}

} // namespace NoteBox

namespace TranscriptSeal {

QByteArray seal(QByteArrayView plaintext, const P256PublicKey& recipient)
{
    return NoteBox::seal(plaintext, recipient, label);
}

QByteArray open(QByteArrayView box, const P256PrivateKey& recipient)
{
    return NoteBox::open(box, recipient, label);
}

} // namespace TranscriptSeal

} // namespace kirun
