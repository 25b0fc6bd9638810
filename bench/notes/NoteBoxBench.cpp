// Sealing and opening a box against the same steps written as bare OpenSSL
// calls on the same bytes (key agreement, HKDF, AES-256-GCM), plus the bare
// cipher alone: one P-256 agreement per box caps small boxes well below the
// cipher's own speed.
#include "KirunKit/notes/NoteBox.h"

#include <benchmark/benchmark.h>
#include <openssl/core_names.h>
#include <openssl/evp.h>
#include <openssl/kdf.h>

#include <memory>

using namespace kirun;

namespace {

const P256PrivateKey& recipient()
{
    static const P256PrivateKey key = P256PrivateKey::generate();
    return key;
}

QByteArray plaintextOf(benchmark::State& state)
{
    return QByteArray(state.range(0), 'n');
}

// The open path in bare calls: parse the one-time key, agree, derive, decrypt.
QByteArray rawOpen(const QByteArray& box, EVP_PKEY* mine)
{
    const auto* bytes = reinterpret_cast<const unsigned char*>(box.constData());
    OSSL_PARAM pub[]
        = { OSSL_PARAM_construct_utf8_string(OSSL_PKEY_PARAM_GROUP_NAME, const_cast<char*>("prime256v1"), 0),
              OSSL_PARAM_construct_octet_string(OSSL_PKEY_PARAM_PUB_KEY, const_cast<unsigned char*>(bytes), 65),
              OSSL_PARAM_construct_end() };
    EVP_PKEY_CTX* fromData = EVP_PKEY_CTX_new_from_name(nullptr, "EC", nullptr);
    EVP_PKEY* peer = nullptr;
    EVP_PKEY_fromdata_init(fromData);
    EVP_PKEY_fromdata(fromData, &peer, EVP_PKEY_PUBLIC_KEY, pub);
    EVP_PKEY_CTX_free(fromData);

    EVP_PKEY_CTX* derive = EVP_PKEY_CTX_new_from_pkey(nullptr, mine, nullptr);
    EVP_PKEY_derive_init(derive);
    EVP_PKEY_derive_set_peer_ex(derive, peer, 0);
    unsigned char shared[32];
    size_t sharedLength = sizeof shared;
    EVP_PKEY_derive(derive, shared, &sharedLength);
    EVP_PKEY_CTX_free(derive);
    EVP_PKEY_free(peer);

    static EVP_KDF* hkdf = EVP_KDF_fetch(nullptr, "HKDF", nullptr);
    EVP_KDF_CTX* kdf = EVP_KDF_CTX_new(hkdf);
    OSSL_PARAM params[] = { OSSL_PARAM_construct_utf8_string(OSSL_KDF_PARAM_DIGEST, const_cast<char*>("SHA256"), 0),
        OSSL_PARAM_construct_octet_string(OSSL_KDF_PARAM_KEY, shared, sizeof shared),
        OSSL_PARAM_construct_octet_string(OSSL_KDF_PARAM_INFO, const_cast<char*>("kirun-note-v1"), 13),
        OSSL_PARAM_construct_end() };
    unsigned char key[32];
    EVP_KDF_derive(kdf, key, sizeof key, params);
    EVP_KDF_CTX_free(kdf);

    static EVP_CIPHER* gcm = EVP_CIPHER_fetch(nullptr, "AES-256-GCM", nullptr);
    EVP_CIPHER_CTX* cipher = EVP_CIPHER_CTX_new();
    EVP_DecryptInit_ex2(cipher, gcm, key, bytes + 65, nullptr);
    const int length = int(box.size() - 93);
    QByteArray plaintext(length, Qt::Uninitialized);
    int written = 0;
    EVP_DecryptUpdate(cipher, reinterpret_cast<unsigned char*>(plaintext.data()), &written, bytes + 77, length);
    EVP_CIPHER_CTX_ctrl(cipher, EVP_CTRL_GCM_SET_TAG, 16, const_cast<unsigned char*>(bytes + 77 + length));
    unsigned char tail[16];
    const bool ok = EVP_DecryptFinal_ex(cipher, tail, &written) == 1;
    EVP_CIPHER_CTX_free(cipher);
    return ok ? plaintext : QByteArray();
}

void sealBox(benchmark::State& state)
{
    const QByteArray plaintext = plaintextOf(state);
    for (auto _ : state)
        benchmark::DoNotOptimize(NoteBox::seal(plaintext, recipient().publicKey(), NoteBox::noteLabel));
    state.SetBytesProcessed(state.iterations() * state.range(0));
}

void openBox(benchmark::State& state)
{
    const QByteArray box = NoteBox::seal(plaintextOf(state), recipient().publicKey(), NoteBox::noteLabel);
    for (auto _ : state)
        benchmark::DoNotOptimize(NoteBox::open(box, recipient(), NoteBox::noteLabel));
    state.SetBytesProcessed(state.iterations() * state.range(0));
}

void openBoxRaw(benchmark::State& state)
{
    const QByteArray box = NoteBox::seal(plaintextOf(state), recipient().publicKey(), NoteBox::noteLabel);
    if (rawOpen(box, recipient().handle()) != plaintextOf(state))
        state.SkipWithError("the bare calls do not open the box");
    for (auto _ : state)
        benchmark::DoNotOptimize(rawOpen(box, recipient().handle()));
    state.SetBytesProcessed(state.iterations() * state.range(0));
}

// The bare cipher with a fixed key: the ceiling no box reaches.
void aesGcmAlone(benchmark::State& state)
{
    const QByteArray plaintext = plaintextOf(state);
    const QByteArray key(32, 'k'), nonce(12, 'n');
    QByteArray out(plaintext.size(), Qt::Uninitialized);
    char tag[16];
    for (auto _ : state) {
        crypto::aesGcmSeal(key, nonce, plaintext, out.data(), tag);
        benchmark::DoNotOptimize(out.data());
    }
    state.SetBytesProcessed(state.iterations() * state.range(0));
}

void agreementAlone(benchmark::State& state)
{
    const P256PrivateKey other = P256PrivateKey::generate();
    for (auto _ : state)
        benchmark::DoNotOptimize(crypto::sharedSecret(recipient(), other.publicKey()));
}

} // namespace

BENCHMARK(sealBox)->Arg(64 * 1024)->Arg(1024 * 1024);
BENCHMARK(openBox)->Arg(64 * 1024)->Arg(1024 * 1024);
BENCHMARK(openBoxRaw)->Arg(64 * 1024)->Arg(1024 * 1024);
BENCHMARK(aesGcmAlone)->Arg(64 * 1024)->Arg(1024 * 1024);
BENCHMARK(agreementAlone);
BENCHMARK_MAIN();
