#include "KirunKit/client/Keychain.h"

#include "KirunKit/core/FirstFrame.h"
#include "KirunKit/core/SessionBusAddress.h"

#include <QCoro/QCoroSignal>
#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusMetaType>
#include <QDBusObjectPath>
#include <QDBusPendingCallWatcher>
#include <QDBusVariant>
#include <QLibrary>
#include <QStringDecoder>
#include <QUuid>
#include <qt6keychain/keychain.h>

#include <chrono>
#include <memory>

namespace kirun {

namespace {

// Marks a job given up on while the keychain library still runs it.
constexpr char abandonedJob[] = "kirunAbandoned";

struct JobDeleter
{
    void operator()(QKeychain::Job* job) const
    {
        // The library calls a running job back when its answer finally
        // comes (a stopped daemon's call times out, a killed one's fails):
        // deleting it now would leave it a dangling job. It deletes itself
        // then, and the jobs queued behind it start.
        if (job->property(abandonedJob).toBool())
            job->setAutoDelete(true);
        else
            job->deleteLater();
    }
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

// The keychain library talks to the Secret Service through libsecret, which
// keeps one connection per process with a session the service opened for
// it. A keyring daemon that died takes that session along, and a new daemon
// refuses every item sent under it ("The session wrapping the secret does
// not exist") for as long as the process lives. When the provider changes,
// and after a failure, the cached connection is dropped, so the next job
// opens a fresh one. libsecret is the
// library the keychain library loaded: loading it again gives the same one.
void forgetSecretServiceConnection()
{
    using Disconnect = void (*)();
    static const auto disconnect
        = reinterpret_cast<Disconnect>(QLibrary::resolve(QStringLiteral("secret-1"), 0, "secret_service_disconnect"));
    if (disconnect)
        disconnect();
}

// The unique bus name of the provider the last job met.
QString lastProvider;

// Without a Secret Service on the session bus a keychain job never finishes,
// and one the bus cannot start holds it until the bus's own activation limit
// (about half a minute) while the window waits. Ask the bus to start it and
// give up soon: a provider that starts at all starts within a few seconds.
constexpr std::chrono::seconds serviceStartLimit { 5 };

QCoro::Task<> requireSecretService()
{
    // A desktop without a session bus is told at once, so that the window's
    // first screen is the one that says so. Where the bus's socket is there
    // to be seen, connecting (a thread, the handshake and a round trip on
    // the bus) waits until the first frame has been drawn.
    const QString noSession = QStringLiteral("The secure storage cannot be reached (no D-Bus session)");
    if (!sessionBusSocketSeen() && !QDBusConnection::sessionBus().isConnected())
        throw KeychainError(noSession);
    co_await FirstFrame::instance().passed();
    const QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected())
        throw KeychainError(noSession);
    // A running provider needs no start, and a bus that cannot start one
    // (no service file) refuses to start even a running one. A provider
    // other than the one the last job met (the keyring daemon was restarted)
    // knows nothing of the connection kept for that one.
    QDBusMessage owner = QDBusMessage::createMethodCall(QStringLiteral("org.freedesktop.DBus"),
        QStringLiteral("/org/freedesktop/DBus"), QStringLiteral("org.freedesktop.DBus"),
        QStringLiteral("GetNameOwner"));
    owner << QStringLiteral("org.freedesktop.secrets");
    QDBusPendingCallWatcher asked(bus.asyncCall(owner, int(std::chrono::milliseconds(serviceStartLimit).count())));
    if (!asked.isFinished())
        co_await qCoro(&asked, &QDBusPendingCallWatcher::finished);
    if (!asked.isError() && !asked.reply().arguments().isEmpty()) {
        const QString current = asked.reply().arguments().constFirst().toString();
        if (!lastProvider.isEmpty() && current != lastProvider)
            forgetSecretServiceConnection();
        lastProvider = current;
        co_return;
    }
    QDBusMessage start = QDBusMessage::createMethodCall(QStringLiteral("org.freedesktop.DBus"),
        QStringLiteral("/org/freedesktop/DBus"), QStringLiteral("org.freedesktop.DBus"),
        QStringLiteral("StartServiceByName"));
    start << QStringLiteral("org.freedesktop.secrets") << 0u;
    QDBusPendingCallWatcher started(bus.asyncCall(start, int(std::chrono::milliseconds(serviceStartLimit).count())));
    if (!started.isFinished())
        co_await qCoro(&started, &QDBusPendingCallWatcher::finished);
    if (!started.isError()) {
        // Started now: whichever provider the last job met is gone.
        if (!lastProvider.isEmpty())
            forgetSecretServiceConnection();
        lastProvider.clear();
        co_return;
    }
    if (started.error().type() == QDBusError::NoReply || started.error().type() == QDBusError::Timeout)
        throw KeychainError(QStringLiteral("The secure storage (Secret Service) did not start"));
    throw KeychainError(QStringLiteral("No secure storage (Secret Service) is running"));
}

// Long enough for the user to answer an unlock prompt.
std::chrono::milliseconds jobTimeLimit = std::chrono::minutes(2);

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
        if (!finished) {
            QObject::disconnect(connection);
            job->setProperty(abandonedJob, true);
            forgetSecretServiceConnection();
            throw KeychainError(QStringLiteral("The secure storage did not answer"));
        }
    }
    QObject::disconnect(connection);
}

[[noreturn]] void fail(const QKeychain::Job& job, const char* what)
{
    forgetSecretServiceConnection();
    throw KeychainError(QString::fromLatin1(what) + QStringLiteral(": ") + job.errorString());
}

const QString secretsName = QStringLiteral("org.freedesktop.secrets");

// An answer of the Secret Service, or none when it gave an error.
QCoro::Task<std::optional<QDBusMessage>> askSecrets(QDBusMessage call)
{
    QDBusPendingCallWatcher answered(QDBusConnection::sessionBus().asyncCall(call));
    if (!answered.isFinished())
        co_await qCoro(&answered, &QDBusPendingCallWatcher::finished);
    if (answered.isError())
        co_return std::nullopt;
    co_return answered.reply();
}

// Whether the item of (service, account) lies in a locked collection. The
// Secret Service lists such an item by its attributes (those the keychain
// library gives its items) without opening it; a read whose unlock prompt
// was cancelled, or could not be shown, finds no item at all, and that is
// not "no item".
QCoro::Task<bool> itemLocked(QString service, QString account)
{
    QDBusMessage search = QDBusMessage::createMethodCall(secretsName, QStringLiteral("/org/freedesktop/secrets"),
        QStringLiteral("org.freedesktop.Secret.Service"), QStringLiteral("SearchItems"));
    const QMap<QString, QString> attributes { { QStringLiteral("user"), account },
        { QStringLiteral("server"), service } };
    static const bool registered = [] {
        qDBusRegisterMetaType<QMap<QString, QString>>();
        qDBusRegisterMetaType<QList<QDBusObjectPath>>();
        return true;
    }();
    Q_UNUSED(registered)
    search << QVariant::fromValue(attributes);
    const std::optional<QDBusMessage> answer = co_await askSecrets(search);
    if (!answer || answer->arguments().size() < 2)
        co_return false;
    const auto locked = qdbus_cast<QList<QDBusObjectPath>>(answer->arguments().at(1));
    co_return !locked.isEmpty();
}

// Whether the collection new items go to is locked.
QCoro::Task<bool> defaultCollectionLocked()
{
    QDBusMessage get
        = QDBusMessage::createMethodCall(secretsName, QStringLiteral("/org/freedesktop/secrets/aliases/default"),
            QStringLiteral("org.freedesktop.DBus.Properties"), QStringLiteral("Get"));
    get << QStringLiteral("org.freedesktop.Secret.Collection") << QStringLiteral("Locked");
    const std::optional<QDBusMessage> answer = co_await askSecrets(get);
    if (!answer || answer->arguments().isEmpty())
        co_return false;
    co_return qdbus_cast<QDBusVariant>(answer->arguments().constFirst()).variant().toBool();
}

// The person declined to unlock the keyring (or no prompt could be shown).
// Until the keyring is unlocked elsewhere or the person asks again, nothing
// reaches the keyring in a way that would prompt: background work that
// reads the store every few seconds would otherwise bring the prompt back
// each time it is cancelled. Main thread only.
bool unlockDeclined = false;

[[noreturn]] void failLocked()
{
    throw KeychainError(QStringLiteral("The keyring is locked"));
}

// Fails at once while a declined keyring stays locked; `writing` also
// counts a locked collection for new items.
QCoro::Task<> refuseWhileDeclined(QString service, QString account, bool writing)
{
    if (!unlockDeclined)
        co_return;
    co_await requireSecretService();
    bool locked = co_await itemLocked(service, account);
    if (!locked && writing)
        locked = co_await defaultCollectionLocked();
    if (locked)
        failLocked();
    unlockDeclined = false;
}

// After a job that found no item or failed: a locked keyring is reported
// as such, and its prompt is not shown again by itself.
QCoro::Task<> failIfLocked(QString service, QString account, bool writing)
{
    bool locked = co_await itemLocked(service, account);
    if (!locked && writing)
        locked = co_await defaultCollectionLocked();
    if (locked) {
        unlockDeclined = true;
        failLocked();
    }
}

} // namespace

void setKeychainTimeLimit(std::chrono::milliseconds limit)
{
    jobTimeLimit = limit;
}

void keychainAskAgain()
{
    unlockDeclined = false;
}

KeychainError::KeychainError(const QString& message)
    : m_message(message)
    , m_what(message.toUtf8())
{ }

QCoro::Task<std::optional<QByteArray>> keychainRead(QString account, QString service)
{
    co_await refuseWhileDeclined(service, account, false);
    auto job = makeJob<QKeychain::ReadPasswordJob>(service, account);
    co_await finish(job.get());
    if (job->error() == QKeychain::EntryNotFound) {
        co_await failIfLocked(service, account, false);
        co_return std::nullopt;
    }
    if (job->error() != QKeychain::NoError) {
        co_await failIfLocked(service, account, false);
        fail(*job, "The keychain could not be read");
    }
    co_return job->binaryData();
}

QCoro::Task<> keychainSave(QString account, QByteArray bytes, QString service)
{
    co_await refuseWhileDeclined(service, account, true);
    auto job = makeJob<QKeychain::WritePasswordJob>(service, account);
    job->setBinaryData(bytes);
    co_await finish(job.get());
    if (job->error() != QKeychain::NoError) {
        co_await failIfLocked(service, account, true);
        fail(*job, "The keychain could not store the item");
    }
}

QCoro::Task<> keychainDelete(QString account, QString service)
{
    co_await refuseWhileDeclined(service, account, false);
    auto job = makeJob<QKeychain::DeletePasswordJob>(service, account);
    co_await finish(job.get());
    // A locked item is not found to be deleted, yet it stays.
    if (job->error() == QKeychain::NoError || job->error() == QKeychain::EntryNotFound)
        co_await failIfLocked(service, account, false);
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
