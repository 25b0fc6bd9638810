#pragma once

#include <QByteArray>
#include <QCoro/QCoroTask>
#include <QHash>
#include <QList>
#include <QString>

#include <mutex>
#include <optional>

namespace kirun {

// Where the account notes key (its 32-byte raw scalar) is kept per signed-in
// account; accounts differing only in letter case are one. A store that
// cannot be reached raises KeychainError, never "no key": taking a locked
// keyring for an empty one would make a new key and orphan the account's
// sealed history on every device.
class AccountKeyStore
{
public:
    virtual ~AccountKeyStore() = default;

    // Nothing when no key is stored.
    virtual QCoro::Task<std::optional<QByteArray>> load(QString account) = 0;
    // Replaces any earlier value.
    virtual QCoro::Task<> save(QByteArray bytes, QString account) = 0;
    // Removing an absent key is no error.
    virtual QCoro::Task<> remove(QString account) = 0;
    // Every value the store can find for the account. Nothing here copies
    // keys between devices, so it is the one item (or none).
    virtual QCoro::Task<QList<QByteArray>> loadAll(QString account);
};

// The key in the Secret Service, item "note-key-" + lower-case account, kept
// on this machine only (a key reaches another device only by linking).
class KeychainAccountKeyStore : public AccountKeyStore
{
public:
    explicit KeychainAccountKeyStore(QString service);
    KeychainAccountKeyStore();

    static QString itemName(const QString& account);

    QCoro::Task<std::optional<QByteArray>> load(QString account) override;
    QCoro::Task<> save(QByteArray bytes, QString account) override;
    QCoro::Task<> remove(QString account) override;

private:
    QString m_service;
};

// Keys in process memory, shareable between threads. `unavailable` makes
// every operation fail as a locked keyring does.
class MemoryAccountKeyStore : public AccountKeyStore
{
public:
    QCoro::Task<std::optional<QByteArray>> load(QString account) override;
    QCoro::Task<> save(QByteArray bytes, QString account) override;
    QCoro::Task<> remove(QString account) override;

    void setUnavailable(bool unavailable);

private:
    void check() const;

    mutable std::mutex m_lock;
    QHash<QString, QByteArray> m_keys;
    bool m_unavailable = false;
};

// This device's own transcript key (raw scalar), never shared with another
// device. Raises KeychainError when the store cannot be reached.
class DeviceKeyStore
{
public:
    virtual ~DeviceKeyStore() = default;
    virtual QCoro::Task<std::optional<QByteArray>> load() = 0;
    virtual QCoro::Task<> save(QByteArray bytes) = 0;
};

// The Secret Service item "transcript-key".
class KeychainDeviceKeyStore : public DeviceKeyStore
{
public:
    explicit KeychainDeviceKeyStore(QString service);
    KeychainDeviceKeyStore();

    QCoro::Task<std::optional<QByteArray>> load() override;
    QCoro::Task<> save(QByteArray bytes) override;

private:
    QString m_service;
};

class MemoryDeviceKeyStore : public DeviceKeyStore
{
public:
    explicit MemoryDeviceKeyStore(std::optional<QByteArray> raw = std::nullopt);

    QCoro::Task<std::optional<QByteArray>> load() override;
    QCoro::Task<> save(QByteArray bytes) override;

    void setUnavailable(bool unavailable);

private:
    void check() const;

    mutable std::mutex m_lock;
    std::optional<QByteArray> m_raw;
    bool m_unavailable = false;
};

} // namespace kirun
