/*
 * Turns each error kind into a fixed English text with static storage, so the pointer what()
 * returns stays valid after the exception is gone.
 */
#include "KirunKit/notes/CryptoError.h"

namespace kirun {

const char* CryptoError::what() const noexcept
{
    switch (m_kind) {
    case Kind::incorrectParameterSize:
        return "incorrect parameter size";
    case Kind::invalidPublicKey:
        return "not a P-256 public key";
    case Kind::authenticationFailure:
        return "authentication failure";
    case Kind::invalidPrivateKey:
        return "not a P-256 private key";
    case Kind::notJson:
        return "not JSON";
    case Kind::library:
        // Falls to the return below the switch, which also answers for a value outside the
        // enumerators.
        break;
    }
    return "the cryptography library failed";
}

} // namespace kirun
