/*
 * Stores secret keys by account or for the device, each in a keychain version and an in-memory
 * one. The keychain classes only choose an item name and pass the call on with their service name.
 * The memory classes keep the bytes under a lock and can be switched to fail like a locked
 * keychain. A key that is not there comes back as an empty optional, while a locked memory store
 * throws KeychainError.
 */
#include "KirunKit/notes/AccountKeyStore.h"

#include "KirunKit/client/Keychain.h"

using namespace Qt::StringLiterals;

namespace kirun {

namespace {

const QString transcriptKeyItem = u"transcript-key"_s;

[[noreturn]] void failAsLocked()
{
    throw KeychainError(u"The secure storage is locked"_s);
}

} // namespace

// Builds the list from load: one key or none. An error thrown by load passes through to the
// caller.
QCoro::Task<QList<QByteArray>> AccountKeyStore::loadAll(QString account)
{
    const std::optional<QByteArray> one = co_await load(account);
    if (!one)
        co_return QList<QByteArray>();
    co_return QList<QByteArray> { *one };
}

KeychainAccountKeyStore::KeychainAccountKeyStore(QString service)
    : m_service(std::move(service))
{ }

KeychainAccountKeyStore::KeychainAccountKeyStore()
    : KeychainAccountKeyStore(keychainService)
{ }

QString KeychainAccountKeyStore::itemName(const QString& account)
{
    // Lower-casing makes "Ab" and "ab" share the item "note-key-ab". Changing the prefix or the
    // folding would leave keys already saved out of reach.
    return u"note-key-"_s + account.toLower();
}

QCoro::Task<std::optional<QByteArray>> KeychainAccountKeyStore::load(QString account)
{
    co_return co_await keychainRead(itemName(account), m_service);
}

QCoro::Task<> KeychainAccountKeyStore::save(QByteArray bytes, QString account)
{
    co_await keychainSave(itemName(account), bytes, m_service);
}

QCoro::Task<> KeychainAccountKeyStore::remove(QString account)
{
    co_await keychainDelete(itemName(account), m_service);
}

// Reads m_unavailable without locking, so callers take m_lock first, as load, save and remove do.
void MemoryAccountKeyStore::check() const
{
    if (m_unavailable)
        failAsLocked();
}

QCoro::Task<std::optional<QByteArray>> MemoryAccountKeyStore::load(QString account)
{
    // The lock is held to the end of the body, which has no co_await. Keep it so: a suspended
    // coroutine would go on holding the lock.
    const std::lock_guard lock(m_lock);
    check();
    const auto found = m_keys.constFind(account.toLower());
    co_return found == m_keys.constEnd() ? std::nullopt : std::optional(*found);
}

QCoro::Task<> MemoryAccountKeyStore::save(QByteArray bytes, QString account)
{
    const std::lock_guard lock(m_lock);
    // Checked before the insert, so a refused save leaves the old key in place.
    check();
    m_keys.insert(account.toLower(), bytes);
    co_return;
}

QCoro::Task<> MemoryAccountKeyStore::remove(QString account)
{
    const std::lock_guard lock(m_lock);
    check();
    m_keys.remove(account.toLower());
    co_return;
}

void MemoryAccountKeyStore::setUnavailable(bool unavailable)
{
    // The keys are kept while the store is unavailable and can be read again afterwards.
    const std::lock_guard lock(m_lock);
    m_unavailable = unavailable;
}

KeychainDeviceKeyStore::KeychainDeviceKeyStore(QString service)
    : m_service(std::move(service))
{ }

KeychainDeviceKeyStore::KeychainDeviceKeyStore()
    : KeychainDeviceKeyStore(keychainService)
{ }

QCoro::Task<std::optional<QByteArray>> KeychainDeviceKeyStore::load()
{
    // The item name holds no account, so there is one such key per service name.
    co_return co_await keychainRead(transcriptKeyItem, m_service);
}

QCoro::Task<> KeychainDeviceKeyStore::save(QByteArray bytes)
{
    co_await keychainSave(transcriptKeyItem, bytes, m_service);
}

MemoryDeviceKeyStore::MemoryDeviceKeyStore(std::optional<QByteArray> raw)
    : m_raw(std::move(raw))
{ }

void MemoryDeviceKeyStore::check() const
{
    if (m_unavailable)
        failAsLocked();
}

QCoro::Task<std::optional<QByteArray>> MemoryDeviceKeyStore::load()
{
    const std::lock_guard lock(m_lock);
    check();
    co_return std::optional<QByteArray>(m_raw);
}

QCoro::Task<> MemoryDeviceKeyStore::save(QByteArray bytes)
{
    const std::lock_guard lock(m_lock);
    check();
    m_raw = bytes;
    co_return;
}

void MemoryDeviceKeyStore::setUnavailable(bool unavailable)
{
    const std::lock_guard lock(m_lock);
    m_unavailable = unavailable;
}

} // namespace kirun
