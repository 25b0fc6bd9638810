/*
 * Makes P-256 keys and runs ECDH, HKDF-SHA256, SHA-256, random bytes and AES-256-GCM on OpenSSL
 * functions looked up at run time. Calls into the library go through openssl(), which fills one
 * table of function pointers at first use; the curve, cipher and KDF objects are likewise made
 * once and kept. Public keys are built in P256PublicKey::fromX963, which both ways of making a
 * private key also use for their public half. Input that is refused raises its own kind of
 * CryptoError, while a failing library call, or a wrong key, nonce or tag length, raises the
 * library kind.
 */
#include "KirunKit/notes/P256.h"

#include "KirunKit/notes/CryptoError.h"
#include "KirunKit/notes/StrictBase64.h"

#include <openssl/bn.h>
#include <openssl/core_names.h>
#include <openssl/ec.h>
#include <openssl/evp.h>
#include <openssl/kdf.h>
#include <openssl/obj_mac.h>
#include <openssl/param_build.h>
#include <openssl/rand.h>

#include <dlfcn.h>
#include <limits>
#include <optional>

namespace kirun {

namespace {

constexpr int scalarLength = 32;
// One form byte and two 32-byte coordinates: 1 + 32 + 32 = 65.
constexpr int x963Length = 65;

[[noreturn]] void libraryFailed()
{
    throw CryptoError(CryptoError::Kind::library);
}

// For results that do not depend on a key's validity or a tag. Where a library function may return
// a negative number on failure, the caller compares with 1 first, because a negative int would
// convert to true.
void require(bool ok)
{
    if (!ok)
        libraryFailed();
}

// The library is opened when a key or a box is first used, not with the
// program: loaded at start it made up 1.4 MB of the resident set before the
// first frame, for screens that never seal a note. Each function is the
// header's own declaration, so a call is checked as a direct one would be.
#define KIRUN_OPENSSL_FUNCTIONS(F)                                                                                     \
    F(BN_bin2bn)                                                                                                       \
    F(BN_bn2binpad)                                                                                                    \
    F(BN_clear_free)                                                                                                   \
    F(BN_cmp)                                                                                                          \
    F(BN_is_zero)                                                                                                      \
    F(EC_GROUP_get0_order)                                                                                             \
    F(EC_GROUP_new_by_curve_name)                                                                                      \
    F(EC_POINT_free)                                                                                                   \
    F(EC_POINT_is_on_curve)                                                                                            \
    F(EC_POINT_mul)                                                                                                    \
    F(EC_POINT_new)                                                                                                    \
    F(EC_POINT_oct2point)                                                                                              \
    F(EC_POINT_point2oct)                                                                                              \
    F(EVP_CIPHER_CTX_ctrl)                                                                                             \
    F(EVP_CIPHER_CTX_free)                                                                                             \
    F(EVP_CIPHER_CTX_new)                                                                                              \
    F(EVP_CIPHER_fetch)                                                                                                \
    F(EVP_CipherInit_ex2)                                                                                              \
    F(EVP_DecryptFinal_ex)                                                                                             \
    F(EVP_DecryptUpdate)                                                                                               \
    F(EVP_Digest)                                                                                                      \
    F(EVP_EncryptFinal_ex)                                                                                             \
    F(EVP_EncryptUpdate)                                                                                               \
    F(EVP_KDF_CTX_free)                                                                                                \
    F(EVP_KDF_CTX_new)                                                                                                 \
    F(EVP_KDF_derive)                                                                                                  \
    F(EVP_KDF_fetch)                                                                                                   \
    F(EVP_PKEY_CTX_free)                                                                                               \
    F(EVP_PKEY_CTX_new_from_name)                                                                                      \
    F(EVP_PKEY_CTX_new_from_pkey)                                                                                      \
    F(EVP_PKEY_Q_keygen)                                                                                               \
    F(EVP_PKEY_derive)                                                                                                 \
    F(EVP_PKEY_derive_init)                                                                                            \
    F(EVP_PKEY_derive_set_peer_ex)                                                                                     \
    F(EVP_PKEY_free)                                                                                                   \
    F(EVP_PKEY_fromdata)                                                                                               \
    F(EVP_PKEY_fromdata_init)                                                                                          \
    F(EVP_PKEY_get_bn_param)                                                                                           \
    F(EVP_PKEY_get_octet_string_param)                                                                                 \
    F(EVP_sha256)                                                                                                      \
    F(OSSL_PARAM_BLD_free)                                                                                             \
    F(OSSL_PARAM_BLD_new)                                                                                              \
    F(OSSL_PARAM_BLD_push_BN)                                                                                          \
    F(OSSL_PARAM_BLD_push_octet_string)                                                                                \
    F(OSSL_PARAM_BLD_push_utf8_string)                                                                                 \
    F(OSSL_PARAM_BLD_to_param)                                                                                         \
    F(OSSL_PARAM_construct_end)                                                                                        \
    F(OSSL_PARAM_construct_octet_string)                                                                               \
    F(OSSL_PARAM_construct_utf8_string)                                                                                \
    F(OSSL_PARAM_free)                                                                                                 \
    F(RAND_bytes)

// One pointer for each listed name, typed from the header's declaration and null until
// openOpenSsl() fills it.
struct OpenSsl
{
// A declared name cannot be put in parentheses (GCC warns of them).
// NOLINTNEXTLINE(bugprone-macro-parentheses)
#define KIRUN_OPENSSL_DECLARE(name) decltype(&::name) name = nullptr;
    KIRUN_OPENSSL_FUNCTIONS(KIRUN_OPENSSL_DECLARE)
#undef KIRUN_OPENSSL_DECLARE
};

// Every function, or none when the library or one of them is missing.
std::optional<OpenSsl> openOpenSsl()
{
    // RTLD_NOW binds the library's own symbols at once, so a broken installation fails here and
    // not in the middle of a later call. RTLD_LOCAL keeps its symbols from being used to resolve
    // other libraries loaded afterwards.
    void* library = dlopen(KIRUN_OPENSSL_CRYPTO_LIBRARY, RTLD_NOW | RTLD_LOCAL);
    if (library == nullptr)
        return std::nullopt;
    OpenSsl found;
    bool complete = true;
// Looks up the exported symbol by the spelling of its name. One miss turns `complete` false for
// good, so a partly filled table is never handed out.
#define KIRUN_OPENSSL_RESOLVE(name)                                                                                    \
    found.name = reinterpret_cast<decltype(&::name)>(dlsym(library, #name));                                           \
    complete = complete && found.name != nullptr;
    KIRUN_OPENSSL_FUNCTIONS(KIRUN_OPENSSL_RESOLVE)
#undef KIRUN_OPENSSL_RESOLVE
    // The library stays loaded for the rest of the process either way.
    return complete ? std::optional<OpenSsl>(found) : std::nullopt;
}

#undef KIRUN_OPENSSL_FUNCTIONS

const OpenSsl& openssl()
{
    // Initialised once, even with several threads calling. A failed load is remembered too: the
    // empty optional stays, and each later call throws without trying the library again.
    static const std::optional<OpenSsl> functions = openOpenSsl();
    if (!functions)
        libraryFailed();
    return *functions;
}

// The free functions have no address at compile time, so `Free` names a member of OpenSsl and the
// pointer is read from the table when the object dies. An owned object came from that same table,
// so openssl() has already succeeded by then and does not throw from the destructor.
template<typename T, auto Free> struct Freer
{
    void operator()(T* p) const { (openssl().*Free)(p); }
};
template<typename T, auto Free> using Owned = std::unique_ptr<T, Freer<T, Free>>;

using BigNum = Owned<BIGNUM, &OpenSsl::BN_clear_free>;
using Point = Owned<EC_POINT, &OpenSsl::EC_POINT_free>;
using ParamBuilder = Owned<OSSL_PARAM_BLD, &OpenSsl::OSSL_PARAM_BLD_free>;
using Params = Owned<OSSL_PARAM, &OpenSsl::OSSL_PARAM_free>;
using PKeyContext = Owned<EVP_PKEY_CTX, &OpenSsl::EVP_PKEY_CTX_free>;
using CipherContext = Owned<EVP_CIPHER_CTX, &OpenSsl::EVP_CIPHER_CTX_free>;
using KdfContext = Owned<EVP_KDF_CTX, &OpenSsl::EVP_KDF_CTX_free>;

// Fetched once: the library's lookups cost more than a small box.
const EC_GROUP& curve()
{
    // Shared by all keys and never freed. Callers only read it.
    static const EC_GROUP* group = openssl().EC_GROUP_new_by_curve_name(NID_X9_62_prime256v1);
    require(group != nullptr);
    return *group;
}

EVP_CIPHER* aesGcm()
{
    // The two null arguments choose the default library context and no property query. The fetched
    // cipher is kept for the life of the process, so contexts can use it without holding their own
    // reference.
    static EVP_CIPHER* cipher = openssl().EVP_CIPHER_fetch(nullptr, "AES-256-GCM", nullptr);
    require(cipher != nullptr);
    return cipher;
}

EVP_KDF* hkdf()
{
    static EVP_KDF* kdf = openssl().EVP_KDF_fetch(nullptr, "HKDF", nullptr);
    require(kdf != nullptr);
    return kdf;
}

// Finishes a builder that already holds the key's parts: adds the curve name, turns it all into a
// parameter array and imports that as an EC key. The builder refers to pushed octet strings and
// numbers until OSSL_PARAM_BLD_to_param copies them, so the caller's buffers must live until this
// returns. `selection` says whether only the public half or the whole pair is imported.
PKeyPointer keyFromParams(ParamBuilder builder, int selection)
{
    require(
        openssl().OSSL_PARAM_BLD_push_utf8_string(builder.get(), OSSL_PKEY_PARAM_GROUP_NAME, SN_X9_62_prime256v1, 0));
    const Params params(openssl().OSSL_PARAM_BLD_to_param(builder.get()));
    require(params != nullptr);
    const PKeyContext context(openssl().EVP_PKEY_CTX_new_from_name(nullptr, "EC", nullptr));
    require(context && openssl().EVP_PKEY_fromdata_init(context.get()) == 1);
    EVP_PKEY* key = nullptr;
    require(openssl().EVP_PKEY_fromdata(context.get(), &key, selection, params.get()) == 1);
    return PKeyPointer(key);
}

// Reads the public point of a key the library generated, in the form fromX963 takes.
QByteArray encodedPublic(EVP_PKEY* key)
{
    QByteArray bytes(x963Length, Qt::Uninitialized);
    size_t length = 0;
    require(openssl().EVP_PKEY_get_octet_string_param(
                key, OSSL_PKEY_PARAM_PUB_KEY, reinterpret_cast<unsigned char*>(bytes.data()), bytes.size(), &length)
        == 1);
    // The library can also encode a point compressed, as 33 bytes starting with 0x02 or 0x03. Such
    // a result would leave the rest of the buffer uninitialised, so both the length and the form
    // byte are tested.
    require(length == x963Length && bytes[0] == 0x04);
    return bytes;
}

const unsigned char* bytesOf(QByteArrayView view)
{
    return reinterpret_cast<const unsigned char*>(view.data());
}

} // namespace

// Defined here so that the header needs only a forward declaration of evp_pkey_st and no OpenSSL
// include.
void PKeyFree::operator()(evp_pkey_st* key) const
{
    openssl().EVP_PKEY_free(key);
}

// Ownership moves from the unique pointer to a shared one, so copies of a key object refer to a
// single EVP_PKEY, freed with the last of them. If the shared pointer cannot allocate its count,
// it runs the deleter itself and the released key does not leak.
P256PublicKey::P256PublicKey(PKeyPointer key, QByteArray x963)
    : m_key(key.release(), PKeyFree {})
    , m_x963(std::move(x963))
{ }

P256PublicKey P256PublicKey::fromX963(QByteArrayView bytes)
{
    // The library also takes the compressed and "hybrid" (0x06/0x07) forms;
    // the wire has only the uncompressed one.
    if (bytes.size() != x963Length || bytes[0] != 0x04)
        throw CryptoError(CryptoError::Kind::invalidPublicKey);
    // This point serves only to check the bytes. The key itself is imported from the same bytes
    // further down.
    const Point point(openssl().EC_POINT_new(&curve()));
    require(point != nullptr);
    // A failure here comes from the caller's bytes, hence invalidPublicKey and not the library
    // kind. P-256 has cofactor 1, so a point on the curve is also in the right group, and the
    // point at infinity, encoded as a single byte, has already failed the length test.
    if (openssl().EC_POINT_oct2point(&curve(), point.get(), bytesOf(bytes), bytes.size(), nullptr) != 1
        || openssl().EC_POINT_is_on_curve(&curve(), point.get(), nullptr) != 1)
        throw CryptoError(CryptoError::Kind::invalidPublicKey);
    ParamBuilder builder(openssl().OSSL_PARAM_BLD_new());
    require(builder != nullptr);
    require(
        openssl().OSSL_PARAM_BLD_push_octet_string(builder.get(), OSSL_PKEY_PARAM_PUB_KEY, bytes.data(), bytes.size()));
    PKeyPointer key = keyFromParams(std::move(builder), EVP_PKEY_PUBLIC_KEY);
    // toByteArray() makes a deep copy, so the key does not depend on the buffer behind the view.
    return P256PublicKey(std::move(key), bytes.toByteArray());
}

// 65 bytes are 21 groups of three and 2 left over: 21 × 4 + 4 = 88 characters, the last one being
// "=".
QString P256PublicKey::text() const
{
    return QString::fromLatin1(encodeBase64(m_x963));
}

P256PrivateKey::P256PrivateKey(PKeyPointer key, P256PublicKey publicKey)
    : m_key(key.release(), PKeyFree {})
    , m_public(std::move(publicKey))
{ }

// The new key's public half is exported and read back through fromX963. The public key thus has
// its own EVP_PKEY without the private scalar, and handing it on does not carry the secret along.
P256PrivateKey P256PrivateKey::generate()
{
    PKeyPointer key(openssl().EVP_PKEY_Q_keygen(nullptr, nullptr, "EC", "P-256"));
    require(key != nullptr);
    QByteArray x963 = encodedPublic(key.get());
    P256PublicKey publicKey = P256PublicKey::fromX963(x963);
    return P256PrivateKey(std::move(key), std::move(publicKey));
}

// Checks the scalar, computes its public point and imports both as one key pair. rawScalar() gives
// the same 32 bytes back.
P256PrivateKey P256PrivateKey::fromRaw(QByteArrayView scalar)
{
    if (scalar.size() != scalarLength)
        throw CryptoError(CryptoError::Kind::invalidPrivateKey);
    // Read as big-endian, with leading zero bytes allowed: 31 zero bytes and a final 0x01 give d =
    // 1, whose public point is the curve's base point. The largest accepted value is n - 1.
    const BigNum d(openssl().BN_bin2bn(bytesOf(scalar), scalarLength, nullptr));
    require(d != nullptr);
    // The library takes 0 and values ≥ n without a word and then has no
    // public point: the range is checked here.
    if (openssl().BN_is_zero(d.get()) || openssl().BN_cmp(d.get(), openssl().EC_GROUP_get0_order(&curve())) >= 0)
        throw CryptoError(CryptoError::Kind::invalidPrivateKey);
    const Point q(openssl().EC_POINT_new(&curve()));
    // With the second point and its factor null, the multiplication gives d times the base point,
    // which is the public key.
    require(q && openssl().EC_POINT_mul(&curve(), q.get(), d.get(), nullptr, nullptr, nullptr) == 1);
    QByteArray x963(x963Length, Qt::Uninitialized);
    require(openssl().EC_POINT_point2oct(&curve(), q.get(), POINT_CONVERSION_UNCOMPRESSED,
                reinterpret_cast<unsigned char*>(x963.data()), x963.size(), nullptr)
        == x963Length);
    ParamBuilder builder(openssl().OSSL_PARAM_BLD_new());
    require(builder != nullptr);
    // Both d and x963 are only referred to by the builder here, so they have to outlive the
    // keyFromParams call below.
    require(openssl().OSSL_PARAM_BLD_push_BN(builder.get(), OSSL_PKEY_PARAM_PRIV_KEY, d.get()));
    require(
        openssl().OSSL_PARAM_BLD_push_octet_string(builder.get(), OSSL_PKEY_PARAM_PUB_KEY, x963.data(), x963.size()));
    // The key pair selection imports the scalar together with the point. With the public selection
    // the scalar would be left out, and rawScalar() and sharedSecret() would fail.
    PKeyPointer key = keyFromParams(std::move(builder), EVP_PKEY_KEYPAIR);
    P256PublicKey publicKey = P256PublicKey::fromX963(x963);
    return P256PrivateKey(std::move(key), std::move(publicKey));
}

QByteArray P256PrivateKey::rawScalar() const
{
    BIGNUM* raw = nullptr;
    // A null `raw` makes the library allocate the number. The caller then owns it, and BigNum
    // wipes it when freeing it.
    require(openssl().EVP_PKEY_get_bn_param(m_key.get(), OSSL_PKEY_PARAM_PRIV_KEY, &raw) == 1);
    const BigNum d(raw);
    QByteArray scalar(scalarLength, Qt::Uninitialized);
    // Pads on the left with zero bytes, so a small scalar keeps the fixed length that fromRaw
    // demands: 1 becomes 31 zero bytes and 0x01. The plain conversion would give a single byte. A
    // number that did not fit would return -1 and raise the library error.
    require(
        openssl().BN_bn2binpad(d.get(), reinterpret_cast<unsigned char*>(scalar.data()), scalarLength) == scalarLength);
    return scalar;
}

namespace crypto {

// Both sides reach the same value, since a · (b · G) = b · (a · G): each passes its own private
// key and the other's public key.
QByteArray sharedSecret(const P256PrivateKey& mine, const P256PublicKey& theirs)
{
    const PKeyContext context(openssl().EVP_PKEY_CTX_new_from_pkey(nullptr, mine.handle(), nullptr));
    require(context && openssl().EVP_PKEY_derive_init(context.get()) == 1);
    // The peer's point was checked when its key was made.
    require(openssl().EVP_PKEY_derive_set_peer_ex(context.get(), theirs.handle(), 0) == 1);
    QByteArray secret(scalarLength, Qt::Uninitialized);
    // Goes in as the room in the buffer and comes back as the number of bytes written.
    size_t length = secret.size();
    require(openssl().EVP_PKEY_derive(context.get(), reinterpret_cast<unsigned char*>(secret.data()), &length) == 1);
    // The library pads the X coordinate to the field size; a shorter value
    // would break every peer.
    require(length == scalarLength);
    return secret;
}

// Runs extract and expand in one call, the library's default HKDF mode. The output can be at most
// 255 blocks of 32 bytes, 8160 in all; a longer request makes the derivation fail and raises the
// library error.
QByteArray hkdfSha256(QByteArrayView secret, QByteArrayView salt, QByteArrayView info, int length)
{
    const KdfContext context(openssl().EVP_KDF_CTX_new(hkdf()));
    require(context != nullptr);
    // A writable array, because the parameter constructor takes a non-const char pointer. The size
    // 0 passed with it means that the length is measured up to the terminating zero.
    char digest[] = "SHA256";
    // Room for digest, secret, salt, info and the end mark. Without a salt four entries are used,
    // and `count` keeps them contiguous, since the library stops reading at the end mark.
    OSSL_PARAM params[5];
    int count = 0;
    params[count++] = openssl().OSSL_PARAM_construct_utf8_string(OSSL_KDF_PARAM_DIGEST, digest, 0);
    // The parameters hold pointers, not copies, so the views must stay valid until EVP_KDF_derive
    // returns. The const_cast only satisfies the constructor's signature; the derivation reads
    // these buffers and does not write them.
    params[count++] = openssl().OSSL_PARAM_construct_octet_string(
        OSSL_KDF_PARAM_KEY, const_cast<char*>(secret.data()), secret.size());
    // Leaving the salt out is the zero-length salt (a block of zero bytes).
    if (!salt.isEmpty())
        params[count++] = openssl().OSSL_PARAM_construct_octet_string(
            OSSL_KDF_PARAM_SALT, const_cast<char*>(salt.data()), salt.size());
    params[count++]
        = openssl().OSSL_PARAM_construct_octet_string(OSSL_KDF_PARAM_INFO, const_cast<char*>(info.data()), info.size());
    params[count] = openssl().OSSL_PARAM_construct_end();
    QByteArray out(length, Qt::Uninitialized);
    require(
        openssl().EVP_KDF_derive(context.get(), reinterpret_cast<unsigned char*>(out.data()), out.size(), params) == 1);
    return out;
}

// The buffer is exactly SHA-256's fixed output size, whatever the input's length, so the reported
// length is not needed.
QByteArray sha256(QByteArrayView bytes)
{
    QByteArray digest(32, Qt::Uninitialized);
    unsigned int length = 0;
    require(openssl().EVP_Digest(bytes.data(), bytes.size(), reinterpret_cast<unsigned char*>(digest.data()), &length,
                openssl().EVP_sha256(), nullptr)
        == 1);
    return digest;
}

QByteArray randomBytes(int count)
{
    QByteArray bytes(count, Qt::Uninitialized);
    // RAND_bytes returns 0 or a negative number on failure. The comparison with 1 catches both, so
    // the uninitialised buffer never reaches a caller as if it were random.
    require(openssl().RAND_bytes(reinterpret_cast<unsigned char*>(bytes.data()), count) == 1);
    return bytes;
}

namespace {

// The cipher's length argument is an int: large inputs go in slices.
constexpr qsizetype slice = std::numeric_limits<int>::max() / 2;

// Feeds `in` to a cipher update and writes each result at the same offset in `out`, which must
// have room for in.size() bytes. A slice is 1,073,741,823 bytes, so 2,500,000,000 bytes go as two
// full slices and one of 352,516,354. Empty input makes no update call at all.
template<typename Update> void inSlices(QByteArrayView in, char* out, Update update)
{
    for (qsizetype done = 0; done < in.size(); done += slice) {
        const int part = int(std::min(slice, in.size() - done));
        int written = 0;
        require(update(reinterpret_cast<unsigned char*>(out + done), &written, bytesOf(in) + done, part) == 1);
        // GCM works as a stream and holds no bytes back, even when a slice does not end on a
        // 16-byte block. The next slice's offset relies on this.
        require(written == part);
    }
}

// Makes a context with key, nonce and direction set, ready for updates. It serves a single
// message: a further one needs a new context with its own nonce.
CipherContext gcmContext(QByteArrayView key, QByteArrayView nonce, bool encrypt)
{
    // The library gets the key and nonce as bare pointers and reads 32 and 12 bytes from them, so
    // shorter views would be read past their end. 12 bytes is also GCM's default nonce length,
    // which is why no call sets it.
    require(key.size() == 32 && nonce.size() == crypto::gcmNonceLength);
    CipherContext context(openssl().EVP_CIPHER_CTX_new());
    require(context
        && openssl().EVP_CipherInit_ex2(context.get(), aesGcm(), bytesOf(key), bytesOf(nonce), encrypt, nullptr) == 1);
    return context;
}

} // namespace

// The caller provides plaintext.size() bytes at `out` and 16 at `tag`. A nonce must not be used
// twice with the same key: that would reveal the XOR of the two plaintexts and weaken the tag.
void aesGcmSeal(QByteArrayView key, QByteArrayView nonce, QByteArrayView plaintext, char* out, char* tag)
{
    const CipherContext context = gcmContext(key, nonce, true);
    inSlices(plaintext, out, [&](unsigned char* o, int* written, const unsigned char* i, int n) {
        return openssl().EVP_EncryptUpdate(context.get(), o, written, i, n);
    });
    unsigned char none[16];
    int tail = 0;
    // GCM has no padding, so finishing writes no ciphertext; `none` is there only because the call
    // needs an output pointer. Finishing computes the tag, so the tag can be read only after it.
    require(openssl().EVP_EncryptFinal_ex(context.get(), none, &tail) == 1 && tail == 0);
    require(openssl().EVP_CIPHER_CTX_ctrl(context.get(), EVP_CTRL_GCM_GET_TAG, crypto::gcmTagLength, tag) == 1);
}

// Decrypts first and verifies after, as the tag covers the whole ciphertext. The plaintext stays
// local until the final call accepts the tag, and a caller gets either all of it or an exception.
QByteArray aesGcmOpen(QByteArrayView key, QByteArrayView nonce, QByteArrayView ciphertext, QByteArrayView tag)
{
    require(tag.size() == crypto::gcmTagLength);
    const CipherContext context = gcmContext(key, nonce, false);
    QByteArray plaintext(ciphertext.size(), Qt::Uninitialized);
    inSlices(ciphertext, plaintext.data(), [&](unsigned char* o, int* written, const unsigned char* i, int n) {
        return openssl().EVP_DecryptUpdate(context.get(), o, written, i, n);
    });
    // The expected tag must be set before the final call, which compares it with the computed one.
    // The const_cast is for the control call's void pointer; setting a tag only reads the bytes.
    require(openssl().EVP_CIPHER_CTX_ctrl(
                context.get(), EVP_CTRL_GCM_SET_TAG, crypto::gcmTagLength, const_cast<char*>(tag.data()))
        == 1);
    unsigned char none[16];
    int tail = 0;
    // A changed ciphertext or tag, a wrong key and a wrong nonce all end here and cannot be told
    // apart. This is the one failure in opening that is reported as authentication and not as a
    // library error.
    if (openssl().EVP_DecryptFinal_ex(context.get(), none, &tail) != 1)
        throw CryptoError(CryptoError::Kind::authenticationFailure);
    return plaintext;
}

} // namespace crypto

} // namespace kirun
