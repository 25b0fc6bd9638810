#pragma once

#include "KirunKit/client/Keychain.h"
#include "KirunKit/client/TokenPair.h"

#include <QCoro/QCoroTask>

#include <mutex>
#include <optional>

namespace kirun {

// Where the session keeps the token pair. load() gives nothing when no pair is
// stored; an unreadable or locked store raises KeychainError instead of
// pretending to be empty, and so do failed saves and clears.
class TokenStore
{
public:
    virtual ~TokenStore() = default;
    virtual QCoro::Task<std::optional<TokenPair>> load() = 0;
    virtual QCoro::Task<> save(TokenPair pair) = 0;
    virtual QCoro::Task<> clear() = 0;
};

// The pair as the keychain item holds it: compact JSON with the keys
// "accessToken", "refreshToken" and "expiresIn".
QByteArray tokenItemBytes(const TokenPair& pair);
// Nothing when the bytes are not such an object (any key missing or of the
// wrong type).
std::optional<TokenPair> tokenPairFromItem(const QByteArray& bytes);

// The app's store: the keychain item "tokens", read afresh on every load.
// A corrupt item loads as nothing and stays until the next save or clear.
class KeychainTokenStore : public TokenStore
{
public:
    explicit KeychainTokenStore(QString service = keychainService);
    QCoro::Task<std::optional<TokenPair>> load() override;
    QCoro::Task<> save(TokenPair pair) override;
    QCoro::Task<> clear() override;

private:
    QString m_service;
};

// A store in memory only, for tests and tools. Safe from any thread.
class MemoryTokenStore : public TokenStore
{
public:
    QCoro::Task<std::optional<TokenPair>> load() override;
    QCoro::Task<> save(TokenPair pair) override;
    QCoro::Task<> clear() override;

private:
    std::mutex m_lock;
    std::optional<TokenPair> m_tokens;
};

} // namespace kirun
