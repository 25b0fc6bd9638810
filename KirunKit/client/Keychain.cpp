#include "KirunKit/client/Keychain.h"

#include <QCoro/QCoroSignal>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QStringDecoder>
#include <QUuid>
#include <qt6keychain/keychain.h>

#include <chrono>
#include <memory>

namespace kirun {

namespace {

struct JobDeleter
{
    void operator()(QKeychain::Job* job) const { job->deleteLater(); }
};
template<typename J> using JobPointer = std::unique_ptr<J, JobDeleter>;

template<typename J> JobPointer<J> makeJob(const QString& service, const QString& account)
{
    JobPointer<J> job(new J(service));
    job->setAutoDelete(false);
    // Secrets never go to a plain-text file, whatever the desktop offers.
    job->setInsecureFallback(false);
    job->setKey(account);
    return job;
}

// Without a Secret Service on the session bus a keychain job never finishes,
// and one the bus cannot start holds it until the bus's own activation limit
// (about half a minute) while the window waits. Ask the bus to start it and
// give up soon: a provider that starts at all starts within a few seconds.
constexpr std::chrono::seconds serviceStartLimit { 5 };

QCoro::Task<> requireSecretService()
{
    const QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected())
        throw KeychainError(QStringLiteral("The secure storage cannot be reached (no D-Bus session)"));
    QDBusMessage start = QDBusMessage::createMethodCall(QStringLiteral("org.freedesktop.DBus"),
        QStringLiteral("/org/freedesktop/DBus"), QStringLiteral("org.freedesktop.DBus"),
        QStringLiteral("StartServiceByName"));
    start << QStringLiteral("org.freedesktop.secrets") << 0u;
    QDBusPendingCallWatcher started(bus.asyncCall(start, int(std::chrono::milliseconds(serviceStartLimit).count())));
    if (!started.isFinished())
        co_await qCoro(&started, &QDBusPendingCallWatcher::finished);
    if (!started.isError())
        co_return;
    if (started.error().type() == QDBusError::NoReply || started.error().type() == QDBusError::Timeout)
        throw KeychainError(QStringLiteral("The secure storage (Secret Service) did not start"));
    throw KeychainError(QStringLiteral("No secure storage (Secret Service) is running"));
}

// Long enough for the user to answer an unlock prompt.
constexpr std::chrono::minutes jobTimeLimit { 2 };

// Starts the job and waits for it to finish, without a nested event loop.
// The caller owns the job and awaits this at once, so it outlives the wait.
QCoro::Task<> finish(QKeychain::Job* job)
{
    co_await requireSecretService();
    bool done = false;
    const auto connection = QObject::connect(job, &QKeychain::Job::finished, job, [&done] { done = true; });
    job->start();
    if (!done) {
        const auto finished = co_await qCoro(job, &QKeychain::Job::finished, jobTimeLimit);
        if (!finished)
            throw KeychainError(QStringLiteral("The secure storage did not answer"));
    }
    QObject::disconnect(connection);
}

[[noreturn]] void fail(const QKeychain::Job& job, const char* what)
{
    throw KeychainError(QString::fromLatin1(what) + QStringLiteral(": ") + job.errorString());
}

} // namespace

KeychainError::KeychainError(const QString& message)
    : m_message(message)
    , m_what(message.toUtf8())
{ }

QCoro::Task<std::optional<QByteArray>> keychainRead(QString account, QString service)
{
    auto job = makeJob<QKeychain::ReadPasswordJob>(service, account);
    co_await finish(job.get());
    if (job->error() == QKeychain::EntryNotFound)
        co_return std::nullopt;
    if (job->error() != QKeychain::NoError)
        fail(*job, "The keychain could not be read");
    co_return job->binaryData();
}

QCoro::Task<> keychainSave(QString account, QByteArray bytes, QString service)
{
    auto job = makeJob<QKeychain::WritePasswordJob>(service, account);
    job->setBinaryData(bytes);
    co_await finish(job.get());
    if (job->error() != QKeychain::NoError)
        fail(*job, "The keychain could not store the item");
}

QCoro::Task<> keychainDelete(QString account, QString service)
{
    auto job = makeJob<QKeychain::DeletePasswordJob>(service, account);
    co_await finish(job.get());
    if (job->error() != QKeychain::NoError && job->error() != QKeychain::EntryNotFound)
        fail(*job, "The keychain could not remove the item");
}

QCoro::Task<QString> InstallID::value(QString service)
{
    const QString account = QStringLiteral("install-id");
    try {
        if (const std::optional<QByteArray> stored = co_await keychainRead(account, service)) {
            QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
            const QString text = utf8(*stored);
            if (!utf8.hasError())
                co_return text;
        }
    } catch (const KeychainError&) {
        // Unreadable keychain: a fresh identifier serves this call.
    }
    const QString fresh = QUuid::createUuid().toString(QUuid::Id128).toLower();
    try {
        co_await keychainSave(account, fresh.toUtf8(), service);
    } catch (const KeychainError&) {
        // Not kept: the next call makes another one.
    }
    co_return fresh;
}

} // namespace kirun
