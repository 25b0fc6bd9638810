// Sealing and opening a box against the same steps written as bare OpenSSL
// calls on the same bytes (key agreement, HKDF, AES-256-GCM), plus the bare
// cipher alone: one P-256 agreement per box caps small boxes well below the
// cipher's own speed.
#include "AlternatingRatio.h"
#include "KirunKit/notes/NoteBox.h"
#include "RawBox.h"

#include <benchmark/benchmark.h>

#include <cstdint>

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
    if (kirun::bench::rawOpen(box, recipient().handle()) != plaintextOf(state))
        state.SkipWithError("the bare calls do not open the box");
    for (auto _ : state)
        benchmark::DoNotOptimize(kirun::bench::rawOpen(box, recipient().handle()));
    state.SetBytesProcessed(state.iterations() * state.range(0));
}

// The box's own code against the bare calls on the same bytes, in turn.
void openRatio(benchmark::State& state)
{
    const QByteArray box = NoteBox::seal(plaintextOf(state), recipient().publicKey(), NoteBox::noteLabel);
    kirun::bench::alternatingRatio(
        state, "open_ratio", [&] { benchmark::DoNotOptimize(kirun::bench::rawOpen(box, recipient().handle())); },
        [&] { benchmark::DoNotOptimize(NoteBox::open(box, recipient(), NoteBox::noteLabel)); });
}

void sealRatio(benchmark::State& state)
{
    const QByteArray plaintext = plaintextOf(state);
    kirun::bench::alternatingRatio(
        state, "seal_ratio",
        [&] { benchmark::DoNotOptimize(kirun::bench::rawSeal(plaintext, recipient().publicKey().x963())); },
        [&] { benchmark::DoNotOptimize(NoteBox::seal(plaintext, recipient().publicKey(), NoteBox::noteLabel)); });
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

// The sizes of the boxes measured.
constexpr std::int64_t sixtyFourKiB = std::int64_t { 64 } * 1024;
constexpr std::int64_t oneMiB = std::int64_t { 1024 } * 1024;

BENCHMARK(sealBox)->Arg(sixtyFourKiB)->Arg(oneMiB);
BENCHMARK(openBox)->Arg(sixtyFourKiB)->Arg(oneMiB);
BENCHMARK(openBoxRaw)->Arg(sixtyFourKiB)->Arg(oneMiB);
BENCHMARK(openRatio)->Arg(sixtyFourKiB);
BENCHMARK(sealRatio)->Arg(sixtyFourKiB);
BENCHMARK(aesGcmAlone)->Arg(sixtyFourKiB)->Arg(oneMiB);
BENCHMARK(agreementAlone);
BENCHMARK_MAIN();
