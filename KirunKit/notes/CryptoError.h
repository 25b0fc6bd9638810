#pragma once

#include <exception>

namespace kirun {

// Why a sealed box, a key or a key hand-over could not be read. The first
// three are the failures of opening a box, in the order they are checked.
class CryptoError : public std::exception
{
public:
    enum class Kind {
        incorrectParameterSize, // too short to be a box; a JWK that is no object of texts or lacks "d"
        invalidPublicKey, // not a P-256 point in uncompressed X9.63 form
        authenticationFailure, // wrong key, wrong label or changed bytes
        invalidPrivateKey, // not 32 bytes, or a scalar outside 1 … n-1
        notJson, // a key hand-over that is not JSON at all
        library, // the cryptography library itself failed
    };

    explicit CryptoError(Kind kind)
        : m_kind(kind)
    { }
    Kind kind() const { return m_kind; }
    const char* what() const noexcept override;

private:
    Kind m_kind;
};

} // namespace kirun
