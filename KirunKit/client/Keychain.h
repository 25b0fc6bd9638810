#pragma once

#include <QByteArray>
#include <QCoro/QCoroTask>
#include <QString>

#include <chrono>
#include <exception>
#include <optional>

namespace kirun {

// The service name of every keychain item the app keeps ("tokens",
// "install-id", "transcript-key").
inline const QString keychainService = QStringLiteral("app.kirun.KIRUN");

// The Secret Service could not be reached, is locked, or refused the
// operation. Never raised for an item that simply does not exist.
class KeychainError : public std::exception
{
public:
    explicit KeychainError(const QString& message);
    const QString& message() const { return m_message; }
    const char* what() const noexcept override { return m_what.constData(); }

private:
    QString m_message;
    QByteArray m_what;
};

// Generic-password items of the Secret Service addressed by (service, account).
// Items are stored in the user's default collection, on this machine only;
// there is never a plain-text fallback.
//
// The item's bytes, or nothing when there is no such item. Throws KeychainError,
// also for an item in a locked collection whose unlock was declined: locked
// is never "no item".
QCoro::Task<std::optional<QByteArray>> keychainRead(QString account, QString service = keychainService);
// Replaces the item in place (one store call: no window without an item).
// Throws KeychainError.
QCoro::Task<> keychainSave(QString account, QByteArray bytes, QString service = keychainService);
// Removes the item; an absent item is no error. Throws KeychainError (an
// item left in a locked collection is not removed).
QCoro::Task<> keychainDelete(QString account, QString service = keychainService);

// Once the person declines to unlock the keyring, the keychain fails at once
// (no new prompt) until the keyring is unlocked some other way, or until the
// person asks again: sign-in and "Try again" call this before they read.
void keychainAskAgain();

// How long one keychain job may take before it is given up (and released,
// so the jobs after it run): long enough to answer an unlock prompt. For
// tests that stop a keyring; the app keeps the default.
void setKeychainTimeLimit(std::chrono::milliseconds limit);

// A stable identifier of this installation ("cid" of a call join): 32
// lower-case hexadecimal digits, created on first use and kept in the keychain
// item "install-id". Any text already stored is returned as it is.
struct InstallID
{
    // Never fails: when the keychain cannot keep a new identifier, it is used
    // for this call only.
    static QCoro::Task<QString> value(QString service = keychainService);
};

} // namespace kirun
