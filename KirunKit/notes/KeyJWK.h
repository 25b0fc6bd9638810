#pragma once

#include "KirunKit/notes/P256.h"

#include <QByteArray>
#include <QByteArrayView>

namespace kirun::KeyJWK {

// The private key as the hand-over's plaintext, a JSON Web Key written
// exactly as {"crv":"P-256","d":…,"kty":"EC","x":…,"y":…} (members sorted,
// no white space, base64url values without padding; always 176 bytes).
QByteArray exportKey(const P256PrivateKey& key);

// Reads only "d". Raises CryptoError: notJson for bytes that are not JSON;
// incorrectParameterSize for a top level that is not an object whose every
// member is a text, a missing "d", or a "d" that is not base64url;
// invalidPrivateKey for a "d" of the wrong length or out of range. Other
// members are not compared: the caller checks the key against the account's.
P256PrivateKey importKey(QByteArrayView bytes);

} // namespace kirun::KeyJWK
