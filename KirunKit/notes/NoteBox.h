#pragma once

#include "KirunKit/notes/P256.h"

#include <QByteArray>
#include <QByteArrayView>

namespace kirun {

// The one end-to-end sealed format, shared byte for byte with the service,
// the browser client and the account's other devices: a byte string sealed
// to the holder of a P-256 key, bound to a context label.
//
//   box = ephemeral public key (65, X9.63) ‖ nonce (12) ‖ ciphertext (n) ‖ tag (16)
//   key = HKDF-SHA256(ECDH(ephemeral, recipient), salt: none, info: label, 32 bytes)
//
// The label is not in the box; opening under another label fails. Stateless,
// callable from any thread.
namespace NoteBox {

// The context labels (their bytes are the HKDF info).
inline constexpr QByteArrayView noteLabel = "kirun-note-v1"; // the account's sealed history
inline constexpr QByteArrayView linkLabel = "kirun-link-v1"; // the hand-over of the notes key
inline constexpr QByteArrayView voiceLabel = "kirun-voice-v1"; // audio of voice messages

// 93 bytes of overhead; a box needs at least one byte of content.
inline constexpr qsizetype overhead = 65 + 12 + 16;

// A fresh one-time key pair and nonce for every box.
QByteArray seal(QByteArrayView plaintext, const P256PublicKey& recipient, QByteArrayView label);

// Raises CryptoError, checked in this order: incorrectParameterSize for a box
// of 93 bytes or fewer (before any key work), invalidPublicKey when the first
// 65 bytes are no uncompressed P-256 point, authenticationFailure for a wrong
// key, a wrong label or any changed byte.
QByteArray open(QByteArrayView box, const P256PrivateKey& recipient, QByteArrayView label);

// seal() with a given one-time key and nonce, for known-answer checks.
QByteArray sealWith(QByteArrayView plaintext, const P256PublicKey& recipient, QByteArrayView label,
    const P256PrivateKey& ephemeral, QByteArrayView nonce);

} // namespace NoteBox

// Call transcripts relayed to this device: the same box under its own label.
namespace TranscriptSeal {

inline constexpr QByteArrayView label = "kirun-transcript-v1";

QByteArray seal(QByteArrayView plaintext, const P256PublicKey& recipient);
QByteArray open(QByteArrayView box, const P256PrivateKey& recipient);

} // namespace TranscriptSeal

} // namespace kirun
