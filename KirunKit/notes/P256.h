#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

#include <memory>

struct evp_pkey_st;

namespace kirun {

struct PKeyFree
{
    void operator()(evp_pkey_st* key) const;
};
using PKeyPointer = std::unique_ptr<evp_pkey_st, PKeyFree>;

// A P-256 key-agreement public key. Made only from a valid point, so holding
// one means the point is on the curve.
class P256PublicKey
{
public:
    // The 65-byte uncompressed X9.63 form: 0x04, X, Y. The compressed and
    // "hybrid" forms, and points not on the curve, raise
    // CryptoError::invalidPublicKey.
    static P256PublicKey fromX963(QByteArrayView bytes);

    const QByteArray& x963() const { return m_x963; }
    // The text a public key travels and is compared as: standard base64 with
    // padding, 88 characters.
    QString text() const;
    evp_pkey_st* handle() const { return m_key.get(); }

private:
    P256PublicKey(PKeyPointer key, QByteArray x963);
    std::shared_ptr<evp_pkey_st> m_key;
    QByteArray m_x963;
};

// A P-256 key-agreement private key. Its bytes never leave it except through
// rawScalar(), for the key store and the key hand-over.
class P256PrivateKey
{
public:
    static P256PrivateKey generate();
    // The 32-byte big-endian scalar; raises CryptoError::invalidPrivateKey for
    // any other length and for a scalar outside 1 … n-1 (which the library
    // would otherwise take, leaving a key without a public point).
    static P256PrivateKey fromRaw(QByteArrayView scalar);

    QByteArray rawScalar() const;
    const P256PublicKey& publicKey() const { return m_public; }
    evp_pkey_st* handle() const { return m_key.get(); }

private:
    P256PrivateKey(PKeyPointer key, P256PublicKey publicKey);
    std::shared_ptr<evp_pkey_st> m_key;
    P256PublicKey m_public;
};

namespace crypto {

// The ECDH value: the X coordinate of the shared point, always 32 bytes
// (leading zero bytes kept).
QByteArray sharedSecret(const P256PrivateKey& mine, const P256PublicKey& theirs);
// HKDF-SHA256 (RFC 5869) with the given salt (empty is the zero-length salt).
QByteArray hkdfSha256(QByteArrayView secret, QByteArrayView salt, QByteArrayView info, int length);
QByteArray sha256(QByteArrayView bytes);
// Bytes from the system's secure random source.
QByteArray randomBytes(int count);

inline constexpr int gcmNonceLength = 12;
inline constexpr int gcmTagLength = 16;
// AES-256-GCM with a 12-byte nonce and no additional data: writes the
// ciphertext (as long as the plaintext) to `out` and the 16-byte tag to `tag`.
void aesGcmSeal(QByteArrayView key, QByteArrayView nonce, QByteArrayView plaintext, char* out, char* tag);
// Raises CryptoError::authenticationFailure when the tag does not verify.
QByteArray aesGcmOpen(QByteArrayView key, QByteArrayView nonce, QByteArrayView ciphertext, QByteArrayView tag);

} // namespace crypto

} // namespace kirun
