/*
 * Turns the token pair into keychain bytes and back, and keeps it behind one load, save and clear
 * interface in three ways: directly in the keychain, in memory in front of another store, or in
 * memory alone. The remembering store answers from its own copy once it has one and passes saves
 * and clears through. Its coroutines can interleave at a co_await, so a change counter tells a
 * resumed call whether what it learned still holds.
 */
#include "KirunKit/client/TokenStore.h"

#include <QJsonDocument>
#include <QJsonObject>

#include <limits>

namespace kirun {

namespace {
const QString tokensAccount = QStringLiteral("tokens");
} // namespace

QByteArray tokenItemBytes(const TokenPair& pair)
{
    const QJsonObject object { { QStringLiteral("accessToken"), pair.accessToken },
        { QStringLiteral("refreshToken"), pair.refreshToken }, { QStringLiteral("expiresIn"), pair.expiresIn } };
    return QJsonDocument(object).toJson(QJsonDocument::Compact);
}

std::optional<TokenPair> tokenPairFromItem(const QByteArray& bytes)
{
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(bytes, &error);
    if (error.error != QJsonParseError::NoError || !document.isObject())
        return std::nullopt;
    const QJsonObject object = document.object();
    const QJsonValue access = object.value(QLatin1StringView("accessToken"));
    const QJsonValue refresh = object.value(QLatin1StringView("refreshToken"));
    const QJsonValue expires = object.value(QLatin1StringView("expiresIn"));
    // toInteger gives back its default for a number that is not whole, so the lowest qint64 serves
    // as the mark of refusal: 3600 passes, 3600.5 does not.
    constexpr qint64 notWhole = std::numeric_limits<qint64>::min();
    if (!access.isString() || !refresh.isString() || !expires.isDouble() || expires.toInteger(notWhole) == notWhole)
        return std::nullopt;
    return TokenPair { access.toString(), refresh.toString(), expires.toInteger() };
}

KeychainTokenStore::KeychainTokenStore(QString service)
    : m_service(std::move(service))
{ }

QCoro::Task<std::optional<TokenPair>> KeychainTokenStore::load()
{
    const std::optional<QByteArray> bytes = co_await keychainRead(tokensAccount, m_service);
    if (!bytes)
        co_return std::nullopt;
    co_return tokenPairFromItem(*bytes);
}

QCoro::Task<> KeychainTokenStore::save(TokenPair pair)
{
    co_await keychainSave(tokensAccount, tokenItemBytes(pair), m_service);
}

QCoro::Task<> KeychainTokenStore::clear()
{
    co_await keychainDelete(tokensAccount, m_service);
}

RememberingTokenStore::RememberingTokenStore(std::shared_ptr<TokenStore> stored)
    : m_stored(std::move(stored))
{ }

QCoro::Task<std::optional<TokenPair>> RememberingTokenStore::load()
{
    if (m_known && m_unsaved) {
        // The keychain failed to keep the pair the service now expects: the
        // keyring may be back.
        const quint64 changes = m_changes;
        // Copied before the wait, because a clear running meanwhile empties m_known.
        const TokenPair pair = **m_known;
        co_await m_stored->save(pair);
        // After a newer save or clear, m_unsaved belongs to that call and is left alone.
        if (changes == m_changes)
            m_unsaved = false;
    }
    if (m_known)
        co_return std::optional<TokenPair>(*m_known);
    const quint64 changes = m_changes;
    const std::optional<TokenPair> read = co_await m_stored->load();
    // Both calls that move the counter also fill m_known, so it can be read here; a clear during
    // the read thus yields nothing rather than the old pair.
    if (changes != m_changes)
        co_return std::optional<TokenPair>(*m_known);
    // A corrupt item reads as nothing: read it again next time.
    if (read)
        m_known = read;
    co_return read;
}

QCoro::Task<> RememberingTokenStore::save(TokenPair pair)
{
    // The new state is in place before the first wait, so loads see the new pair at once. If the
    // keychain throws, the last lines are skipped and m_unsaved stays true, which makes load try
    // again.
    ++m_changes;
    const quint64 changes = m_changes;
    m_known = pair;
    m_unsaved = true;
    co_await m_stored->save(pair);
    if (changes == m_changes)
        m_unsaved = false;
}

QCoro::Task<> RememberingTokenStore::clear()
{
    ++m_changes;
    // Known to be absent: the outer optional holds a value and the inner one does not, so load
    // answers nothing without reading the keychain.
    m_known = std::optional<TokenPair>();
    m_unsaved = false;
    co_await m_stored->clear();
}

QCoro::Task<std::optional<TokenPair>> MemoryTokenStore::load()
{
    std::optional<TokenPair> copy;
    {
        std::lock_guard guard(m_lock);
        copy = m_tokens;
    }
    // A copy: QCoro moves from an lvalue handed to co_return.
    co_return copy;
}

QCoro::Task<> MemoryTokenStore::save(TokenPair pair)
{
    std::lock_guard guard(m_lock);
    m_tokens = std::move(pair);
    co_return;
}

QCoro::Task<> MemoryTokenStore::clear()
{
    std::lock_guard guard(m_lock);
    m_tokens.reset();
    co_return;
}

} // namespace kirun
