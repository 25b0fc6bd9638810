#pragma once

#include "KirunKit/client/Keychain.h"
#include "KirunKit/client/TokenPair.h"

#include <QCoro/QCoroTask>

#include <memory>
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

// The app's store over the keychain: the pair is read once and then held in
// memory (the process holds it while any request runs anyway), so a keyring
// that dies or hangs mid-session stops no request. Saves write through; a
// pair the keychain could not keep is still the one requests use, and every
// load tries to store it again until the keychain takes it, failing with
// the keychain's error meanwhile. A clear forgets the pair at once, even
// when the keychain cannot remove it. Main thread only.
class RememberingTokenStore : public TokenStore
{
public:
    explicit RememberingTokenStore(std::shared_ptr<TokenStore> stored);
    QCoro::Task<std::optional<TokenPair>> load() override;
    QCoro::Task<> save(TokenPair pair) override;
    QCoro::Task<> clear() override;

private:
    std::shared_ptr<TokenStore> m_stored;
    // Known once read, saved or cleared; empty: not known yet.
    std::optional<std::optional<TokenPair>> m_known;
    bool m_unsaved = false;
    // Moves on with every save and clear: a read that ends after one of
    // them does not replace what it left.
    quint64 m_changes = 0;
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
