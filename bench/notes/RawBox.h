/*
 * Seals and opens boxes laid out as a 65-byte public key, a 12-byte nonce, the ciphertext and a
 * 16-byte tag, so a box is 93 bytes longer than its text. Sealing makes a one-time key pair, puts
 * its public half in front and derives the AES key from its private half and the recipient's
 * public key. Opening reads that public half back and reaches the same AES key from the
 * recipient's private key. The fetched algorithms are kept in static variables, so repeated calls
 * don't look them up again.
 */
#pragma once

// A box opened and sealed with bare OpenSSL calls, the same steps as the
// app's (one-time key, agreement, HKDF-SHA256, AES-256-GCM): the yardstick
// of the box's own code. No checks beyond what the library does.
#include <QByteArray>

#include <openssl/core_names.h>
#include <openssl/evp.h>
#include <openssl/kdf.h>
#include <openssl/rand.h>

namespace kirun::bench {

// Reads exactly 65 bytes, the uncompressed form of a P-256 point. The caller owns the returned key
// and frees it.
inline EVP_PKEY* rawPublicKey(const unsigned char* x963)
{
    // The parameters hold pointers, not copies, so the point must stay valid until the import
    // below is done. A length of 0 tells OpenSSL to measure the string itself.
    OSSL_PARAM pub[]
        = { OSSL_PARAM_construct_utf8_string(OSSL_PKEY_PARAM_GROUP_NAME, const_cast<char*>("prime256v1"), 0),
              OSSL_PARAM_construct_octet_string(OSSL_PKEY_PARAM_PUB_KEY, const_cast<unsigned char*>(x963), 65),
              OSSL_PARAM_construct_end() };
    EVP_PKEY_CTX* fromData = EVP_PKEY_CTX_new_from_name(nullptr, "EC", nullptr);
    EVP_PKEY* peer = nullptr;
    EVP_PKEY_fromdata_init(fromData);
    EVP_PKEY_fromdata(fromData, &peer, EVP_PKEY_PUBLIC_KEY, pub);
    EVP_PKEY_CTX_free(fromData);
    return peer;
}

// Writes 32 bytes to key. Agreement is symmetric: the one-time private key with the recipient's
// public key gives the same secret as the recipient's private key with the one-time public key.
inline void rawBoxKey(EVP_PKEY* mine, EVP_PKEY* peer, unsigned char* key)
{
    EVP_PKEY_CTX* derive = EVP_PKEY_CTX_new_from_pkey(nullptr, mine, nullptr);
    EVP_PKEY_derive_init(derive);
    EVP_PKEY_derive_set_peer_ex(derive, peer, 0);
    // A P-256 agreement yields 32 bytes, the x coordinate. The length goes in as the room
    // available and comes back as the bytes written.
    unsigned char shared[32];
    size_t sharedLength = sizeof shared;
    EVP_PKEY_derive(derive, shared, &sharedLength);
    EVP_PKEY_CTX_free(derive);
    static EVP_KDF* hkdf = EVP_KDF_fetch(nullptr, "HKDF", nullptr);
    EVP_KDF_CTX* kdf = EVP_KDF_CTX_new(hkdf);
    // The label counts 13 bytes without its closing zero. It is mixed into the key, so both
    // directions must use the same label and length.
    OSSL_PARAM params[] = { OSSL_PARAM_construct_utf8_string(OSSL_KDF_PARAM_DIGEST, const_cast<char*>("SHA256"), 0),
        OSSL_PARAM_construct_octet_string(OSSL_KDF_PARAM_KEY, shared, sizeof shared),
        OSSL_PARAM_construct_octet_string(OSSL_KDF_PARAM_INFO, const_cast<char*>("kirun-note-v1"), 13),
        OSSL_PARAM_construct_end() };
    EVP_KDF_derive(kdf, key, 32, params);
    EVP_KDF_CTX_free(kdf);
}

inline EVP_CIPHER* rawGcm()
{
    static EVP_CIPHER* gcm = EVP_CIPHER_fetch(nullptr, "AES-256-GCM", nullptr);
    return gcm;
}

// The box must hold at least 93 bytes. A tag that doesn't match gives an empty array, the same
// result as a sealed empty text.
inline QByteArray rawOpen(const QByteArray& box, EVP_PKEY* mine)
{
    const auto* bytes = reinterpret_cast<const unsigned char*>(box.constData());
    EVP_PKEY* peer = rawPublicKey(bytes);
    unsigned char key[32];
    rawBoxKey(mine, peer, key);
    EVP_PKEY_free(peer);
    EVP_CIPHER_CTX* cipher = EVP_CIPHER_CTX_new();
    // The nonce follows the key at offset 65. Its 12 bytes are GCM's default length, so no length
    // has to be set.
    EVP_DecryptInit_ex2(cipher, rawGcm(), key, bytes + 65, nullptr);
    // 65 + 12 + 16 = 93. A box of 193 bytes has 100 bytes of ciphertext from offset 77 and its tag
    // from offset 177.
    const int length = int(box.size() - 93);
    QByteArray plaintext(length, Qt::Uninitialized);
    int written = 0;
    EVP_DecryptUpdate(cipher, reinterpret_cast<unsigned char*>(plaintext.data()), &written, bytes + 77, length);
    // The expected tag has to be set before the final call, which compares it; only then is the
    // decrypted text handed out.
    EVP_CIPHER_CTX_ctrl(cipher, EVP_CTRL_GCM_SET_TAG, 16, const_cast<unsigned char*>(bytes + 77 + length));
    unsigned char tail[16];
    const bool ok = EVP_DecryptFinal_ex(cipher, tail, &written) == 1;
    EVP_CIPHER_CTX_free(cipher);
    return ok ? plaintext : QByteArray();
}

inline QByteArray rawSeal(const QByteArray& plaintext, const QByteArray& recipientX963)
{
    EVP_PKEY* ephemeral = EVP_PKEY_Q_keygen(nullptr, nullptr, "EC", "P-256");
    EVP_PKEY* peer = rawPublicKey(reinterpret_cast<const unsigned char*>(recipientX963.constData()));
    unsigned char key[32];
    rawBoxKey(ephemeral, peer, key);
    EVP_PKEY_free(peer);
    // Left unfilled because the key, nonce, ciphertext and tag together overwrite every byte.
    QByteArray box(93 + plaintext.size(), Qt::Uninitialized);
    auto* out = reinterpret_cast<unsigned char*>(box.data());
    size_t publicLength = 0;
    EVP_PKEY_get_octet_string_param(ephemeral, OSSL_PKEY_PARAM_PUB_KEY, out, 65, &publicLength);
    EVP_PKEY_free(ephemeral);
    // A fresh nonce, written straight into its place in the box, where the encryption set up below
    // reads it.
    RAND_bytes(out + 65, 12);
    EVP_CIPHER_CTX* cipher = EVP_CIPHER_CTX_new();
    EVP_EncryptInit_ex2(cipher, rawGcm(), key, out + 65, nullptr);
    int written = 0;
    EVP_EncryptUpdate(cipher, out + 77, &written, reinterpret_cast<const unsigned char*>(plaintext.constData()),
        int(plaintext.size()));
    unsigned char tail[16];
    EVP_EncryptFinal_ex(cipher, tail, &written);
    // GCM has its tag ready only after the final call; it goes right behind the ciphertext.
    EVP_CIPHER_CTX_ctrl(cipher, EVP_CTRL_GCM_GET_TAG, 16, out + 77 + plaintext.size());
    EVP_CIPHER_CTX_free(cipher);
    return box;
}

} // namespace kirun::bench
