// The token stores and keychain items against the real Secret Service that the
// test command starts (gnome-keyring in a private D-Bus session).
#include "KirunKit/client/Keychain.h"

#include "KirunKit/client/AuthSession.h"
#include "KirunKit/client/TokenStore.h"
#include "KirunKit/core/FirstFrame.h"
#include "KirunKit/core/SessionBusAddress.h"
#include "PrivateBusConfig.h"
#include "StandIn.h"
#include "Wait.h"

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QUrl>
#include <QUuid>

#include <gtest/gtest.h>

#include <csignal>
#include <iostream>

namespace {

using namespace Qt::StringLiterals;
using kirun::test::run;

// Tests run in parallel processes against one keyring: each uses its own
// service name so their items never meet.
QString freshService()
{
    return u"kirun-tests-"_s + QUuid::createUuid().toString(QUuid::Id128);
}

const kirun::TokenPair pairA { u"access-a"_s, u"refresh-a"_s, 3600 };
const kirun::TokenPair pairB { u"access-b"_s, u"refresh-b"_s, 60 };

TEST(KeychainTokenStore, SaveLoadReplaceAndClear)
{
    const QString service = freshService();
    kirun::KeychainTokenStore store(service);
    EXPECT_EQ(run(store.load()), std::nullopt);
    EXPECT_NO_THROW(run(store.clear())); // clearing nothing is silent

    run(store.save(pairA));
    EXPECT_EQ(run(store.load()), pairA);
    // The item holds the pair under camelCase keys.
    EXPECT_EQ(run(kirun::keychainRead(u"tokens"_s, service)),
        QByteArray(R"({"accessToken":"access-a","expiresIn":3600,"refreshToken":"refresh-a"})"));

    run(store.save(pairB));
    EXPECT_EQ(run(store.load()), pairB);
    // A second store over the same item sees it: nothing is cached.
    EXPECT_EQ(run(kirun::KeychainTokenStore(service).load()), pairB);

    run(store.clear());
    EXPECT_EQ(run(store.load()), std::nullopt);
}

TEST(KeychainTokenStore, CorruptItemLoadsAsNothingAndStays)
{
    const QString service = freshService();
    kirun::KeychainTokenStore store(service);
    const std::vector<QByteArray> corrupt = {
        "not json",
        R"({"access_token":"a","refresh_token":"r","expires_in":1})", // the service's keys
        R"({"accessToken":"a","refreshToken":"r"})", // no expiresIn
        R"({"accessToken":"a","refreshToken":"r","expiresIn":"1"})",
        R"({"accessToken":"a","refreshToken":"r","expiresIn":1.5})",
        R"([1])",
    };
    for (const QByteArray& bytes : corrupt) {
        run(kirun::keychainSave(u"tokens"_s, bytes, service));
        EXPECT_EQ(run(store.load()), std::nullopt) << bytes.constData();
        EXPECT_EQ(run(kirun::keychainRead(u"tokens"_s, service)), bytes);
    }
    run(store.save(pairA));
    EXPECT_EQ(run(store.load()), pairA);
}

TEST(InstallID, CreatedOnceThenStable)
{
    const QString service = freshService();
    const QString first = run(kirun::InstallID::value(service));
    EXPECT_TRUE(QRegularExpression(u"^[0-9a-f]{32}$"_s).match(first).hasMatch()) << first.toStdString();
    EXPECT_EQ(run(kirun::InstallID::value(service)), first);
    EXPECT_EQ(run(kirun::keychainRead(u"install-id"_s, service)), first.toUtf8());
}

TEST(InstallID, StoredTextIsKeptUnlessItIsNotUtf8)
{
    const QString service = freshService();
    for (const QByteArray& stored : { QByteArray("ABC-DEF"), QByteArray("") }) {
        run(kirun::keychainSave(u"install-id"_s, stored, service));
        EXPECT_EQ(run(kirun::InstallID::value(service)), QString::fromUtf8(stored));
        EXPECT_EQ(run(kirun::keychainRead(u"install-id"_s, service)), stored);
    }
    run(kirun::keychainSave(u"install-id"_s, QByteArray("\xff\xfe"), service));
    const QString replaced = run(kirun::InstallID::value(service));
    EXPECT_EQ(replaced.size(), 32);
    EXPECT_EQ(run(kirun::keychainRead(u"install-id"_s, service)), replaced.toUtf8());
}

TEST(MemoryTokenStore, EmptyUntilSavedAndAfterClear)
{
    kirun::MemoryTokenStore store;
    EXPECT_EQ(run(store.load()), std::nullopt);
    run(store.save(pairA));
    run(store.save(pairB));
    EXPECT_EQ(run(store.load()), pairB);
    run(store.clear());
    EXPECT_EQ(run(store.load()), std::nullopt);
}

// While the app's window has not drawn its first frame, the keychain waits
// before it reaches the Secret Service; it goes on once the frame is drawn,
// or once the hold's limit has passed.
TEST(KeychainAfterFirstFrame, WaitsWhileTheFirstFrameIsHeld)
{
    const QString service = freshService();
    kirun::KeychainTokenStore store(service);
    run(store.save(pairA));
    kirun::FirstFrame& frame = kirun::FirstFrame::instance();
    for (const bool released : { true, false }) {
        SCOPED_TRACE(released ? "released by the frame" : "released by the limit");
        frame.hold(released ? std::chrono::minutes(5) : std::chrono::milliseconds(1500));
        QObject context;
        std::optional<kirun::TokenPair> loaded;
        bool done = false;
        QCoro::connect(store.load(), &context, [&](std::optional<kirun::TokenPair> pair) {
            loaded = pair;
            done = true;
        });
        kirun::test::spin(std::chrono::milliseconds(500));
        EXPECT_FALSE(done);
        if (released)
            frame.release();
        ASSERT_TRUE(kirun::test::waitUntil([&] { return done; }));
        EXPECT_EQ(loaded, pairA);
        EXPECT_FALSE(frame.held());
    }
    run(store.clear());
}

// Where the session bus's socket can be seen, the keychain connects to the
// bus only once the first frame is drawn; elsewhere it connects at once to
// learn whether there is a bus at all.
TEST(KeychainAfterFirstFrame, SeesTheBusSocketWithoutConnecting)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QDir dir(folder.path());
    for (const char* name : { "bus", "dbus socket" }) {
        QFile file(dir.filePath(QString::fromUtf8(name)));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }
    const QString socket = dir.filePath(u"bus"_s);
    const QString spaced = QString::fromUtf8(QUrl::toPercentEncoding(dir.filePath(u"dbus socket"_s), "/"));
    const QString empty = dir.filePath(u"empty"_s);
    dir.mkpath(empty);
    const struct
    {
        QString address;
        QString runtime;
        bool seen;
    } cases[] = {
        { u"unix:path="_s + socket + u",guid=0123"_s, {}, true },
        { u"unix:path="_s + spaced, {}, true },
        { u"tcp:host=localhost,port=4;unix:guid=1,path="_s + socket, {}, true },
        { u"unix:path=/nonexistent/kirun-no-bus"_s, folder.path(), false },
        { u"unix:abstract=/tmp/dbus-kirun,guid=0123"_s, {}, false },
        { u"unix:path="_s, {}, false },
        { {}, folder.path(), true },
        { {}, empty, false },
        { {}, {}, false },
    };
    for (const auto& c : cases)
        EXPECT_EQ(kirun::sessionBusSocketSeen(c.address, c.runtime), c.seen)
            << c.address.toStdString() << " in " << c.runtime.toStdString();
}

// Runs inside a child process whose D-Bus address leads nowhere: every
// operation reports the keychain as unavailable, none pretends to be empty,
// and none waits for a first frame still held (the window's first screen is
// then the one that says so).
TEST(KeychainUnavailable, ChildReportsEveryOperation)
{
    if (qEnvironmentVariableIsEmpty("KIRUN_KEYCHAIN_CHILD"))
        GTEST_SKIP() << "runs only as the child of ReportedNotEmpty";
    if (!qEnvironmentVariableIsEmpty("KIRUN_KEYCHAIN_HOLD_FRAME"))
        kirun::FirstFrame::instance().hold(std::chrono::minutes(5));
    kirun::KeychainTokenStore store(freshService());
    EXPECT_THROW(run(store.load()), kirun::KeychainError);
    EXPECT_THROW(run(store.save(pairA)), kirun::KeychainError);
    EXPECT_THROW(run(store.clear()), kirun::KeychainError);
    // The install id still answers, for this call only.
    EXPECT_EQ(run(kirun::InstallID::value(freshService())).size(), 32);
}

TEST(KeychainUnavailable, ReportedNotEmpty)
{
    QProcess child;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(u"KIRUN_KEYCHAIN_CHILD"_s, u"1"_s);
    environment.insert(u"KIRUN_KEYCHAIN_HOLD_FRAME"_s, u"1"_s);
    environment.insert(u"DBUS_SESSION_BUS_ADDRESS"_s, u"unix:path=/nonexistent/kirun-no-bus"_s);
    child.setProcessEnvironment(environment);
    child.setProcessChannelMode(QProcess::MergedChannels);
    child.start(QCoreApplication::applicationFilePath(),
        { u"--gtest_filter=KeychainUnavailable.ChildReportsEveryOperation"_s });
    ASSERT_TRUE(child.waitForFinished(60000));
    const QByteArray output = child.readAll();
    EXPECT_EQ(child.exitCode(), 0) << output.constData();
    EXPECT_TRUE(output.contains("[  PASSED  ] 1 test")) << output.constData();
}

// A Secret Service the bus can start in name only (its program never takes
// the name): the keychain gives up after its own short start limit instead of
// holding the caller until the bus's activation limit.
TEST(KeychainUnavailable, AProviderThatNeverStartsIsReportedSoon)
{
    if (QStandardPaths::findExecutable(u"dbus-run-session"_s).isEmpty())
        FAIL() << "dbus-run-session is missing (run scripts/setup)";
    QTemporaryDir folder;
    const QDir dir(folder.path());
    dir.mkpath(u"services"_s);
    QFile service(dir.filePath(u"services/org.freedesktop.secrets.service"_s));
    ASSERT_TRUE(service.open(QIODevice::WriteOnly));
    service.write("[D-BUS Service]\nName=org.freedesktop.secrets\nExec=/bin/sleep 120\n");
    service.close();
    QFile config(dir.filePath(u"bus.conf"_s));
    ASSERT_TRUE(config.open(QIODevice::WriteOnly));
    config.write(kirun::test::privateBusConfig(
        folder.path(), dir.filePath(u"services"_s), u"<limit name=\"service_start_timeout\">120000</limit>"_s));
    config.close();

    QProcess child;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(u"KIRUN_KEYCHAIN_CHILD"_s, u"1"_s);
    child.setProcessEnvironment(environment);
    child.setProcessChannelMode(QProcess::MergedChannels);
    QElapsedTimer clock;
    clock.start();
    child.start(u"dbus-run-session"_s,
        { u"--config-file"_s, config.fileName(), u"--"_s, QCoreApplication::applicationFilePath(),
            u"--gtest_filter=KeychainUnavailable.ChildReportsEveryOperation"_s });
    ASSERT_TRUE(child.waitForFinished(180000));
    const QByteArray output = child.readAll();
    EXPECT_EQ(child.exitCode(), 0) << output.constData();
    EXPECT_TRUE(output.contains("[  PASSED  ] 1 test")) << output.constData();
    // Four keychain operations, each giving up at its start limit, well
    // before the bus's two minutes would have run out for the first one.
    EXPECT_LT(clock.elapsed(), 100000);
}

// A keyring daemon of the child's own, in a D-Bus session of its own where
// nothing starts another one: the test may kill it without touching the
// keyring other tests share.
class OwnKeyring
{
public:
    OwnKeyring()
    {
        m_daemon.setProgram(u"gnome-keyring-daemon"_s);
        m_daemon.setArguments({ u"--foreground"_s, u"--unlock"_s, u"--components=secrets"_s });
        m_daemon.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        m_daemon.start();
        m_daemon.waitForStarted();
        m_daemon.write("kirun-tests");
        m_daemon.closeWriteChannel();
        kirun::test::waitUntil([] { return secretsOwned(); }, std::chrono::seconds(20));
    }
    ~OwnKeyring() { kill(SIGTERM); }
    OwnKeyring(const OwnKeyring&) = delete;
    OwnKeyring& operator=(const OwnKeyring&) = delete;

    static bool secretsOwned()
    {
        return QDBusConnection::sessionBus().interface()->isServiceRegistered(u"org.freedesktop.secrets"_s);
    }
    // Sends the daemon this signal; a stopped daemon keeps its name.
    void signal(int number) { ::kill(pid_t(m_daemon.processId()), number); }
    // Ends the daemon with this signal and waits until the bus has let its
    // name go.
    void kill(int number)
    {
        if (m_daemon.state() == QProcess::NotRunning)
            return;
        signal(number);
        if (number != SIGCONT)
            signal(SIGCONT);
        m_daemon.waitForFinished(10000);
        kirun::test::waitUntil([] { return !secretsOwned(); }, std::chrono::seconds(10));
    }

private:
    QProcess m_daemon;
};

// Runs a test of this program in a D-Bus session of its own (with no
// service the bus could start by itself) and private folders.
void runAlone(const char* test, bool& passed)
{
    if (QStandardPaths::findExecutable(u"dbus-run-session"_s).isEmpty())
        FAIL() << "dbus-run-session is missing (run scripts/setup)";
    QTemporaryDir folder;
    const QDir dir(folder.path());
    dir.mkpath(u"services"_s);
    QFile config(dir.filePath(u"bus.conf"_s));
    ASSERT_TRUE(config.open(QIODevice::WriteOnly));
    config.write(kirun::test::privateBusConfig(folder.path(), dir.filePath(u"services"_s)));
    config.close();

    QProcess child;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(u"KIRUN_KEYRING_CHILD"_s, u"1"_s);
    for (const char* name : { "HOME", "XDG_DATA_HOME", "XDG_CONFIG_HOME", "XDG_CACHE_HOME", "XDG_RUNTIME_DIR" }) {
        const QString path = dir.filePath(QString::fromLatin1(name));
        dir.mkpath(path);
        QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        environment.insert(QString::fromLatin1(name), path);
    }
    child.setProcessEnvironment(environment);
    child.setProcessChannelMode(QProcess::MergedChannels);
    child.start(u"dbus-run-session"_s,
        { u"--config-file"_s, config.fileName(), u"--"_s, QCoreApplication::applicationFilePath(),
            u"--gtest_filter="_s + QString::fromLatin1(test) });
    ASSERT_TRUE(child.waitForFinished(240000));
    const QByteArray output = child.readAll();
    EXPECT_EQ(child.exitCode(), 0) << output.constData();
    EXPECT_TRUE(output.contains("[  PASSED  ] 1 test")) << output.constData();
    passed = child.exitCode() == 0;
}

bool isChild()
{
    return !qEnvironmentVariableIsEmpty("KIRUN_KEYRING_CHILD");
}

// A keyring killed mid-session stops no request: the pair was read once.
// A renewal it cannot keep is reported as the keychain's failure, and the
// first request once a keyring is back stores the renewed pair and goes out
// with it.
TEST(KeyringLost, ChildSession)
{
    if (!isChild())
        GTEST_SKIP() << "runs only as the child of AKilledKeyringStopsNoRequest";
    using kirun::APIError;
    auto first = std::make_unique<OwnKeyring>();
    ASSERT_TRUE(OwnKeyring::secretsOwned());
    const QString service = freshService();
    auto keychain = std::make_shared<kirun::KeychainTokenStore>(service);
    run(keychain->save(pairA));
    kirun::standin::StandIn server;
    ASSERT_TRUE(server.start());
    kirun::AuthSession session(server.baseUrl(), std::make_shared<kirun::RememberingTokenStore>(keychain));
    server.answer("GET", "/rooms", kirun::standin::Answer::json("{}"));
    const kirun::APIRequest<kirun::Empty> rooms { .method = "GET", .path = u"/rooms"_s };
    run(session.send(rooms));

    first->kill(SIGKILL);
    ASSERT_FALSE(OwnKeyring::secretsOwned());
    run(session.send(rooms));
    EXPECT_EQ(server.count("GET", "/rooms"), 2);
    // A start meanwhile (nothing read yet) is told the keychain's failure:
    // the window's "Try again" then starts again.
    const auto freshSession = [&] {
        return std::make_unique<kirun::AuthSession>(server.baseUrl(),
            std::make_shared<kirun::RememberingTokenStore>(std::make_shared<kirun::KeychainTokenStore>(service)));
    };
    auto starting = freshSession();
    try {
        run(starting->restore());
        ADD_FAILURE() << "a start without a keyring went unreported";
    } catch (const APIError& error) {
        EXPECT_EQ(error.kind(), APIError::Kind::keychainUnavailable);
    }

    // The service renews the pair; the keychain cannot keep the new one.
    server.answerOnce("GET", "/rooms", kirun::standin::Answer::error(401, u"expired"_s));
    server.answer("POST", "/auth/refresh",
        kirun::standin::Answer::json(R"({"access_token":"access-b","refresh_token":"refresh-b","expires_in":60})"));
    try {
        run(session.send(rooms));
        ADD_FAILURE() << "a renewal the keychain could not keep went unreported";
    } catch (const APIError& error) {
        EXPECT_EQ(error.kind(), APIError::Kind::keychainUnavailable);
        EXPECT_EQ(
            error.userMessage(), u"The secure storage is locked or unavailable. Unlock your keyring and try again."_s);
    }
    QElapsedTimer clock;
    clock.start();
    EXPECT_THROW(run(session.send(rooms)), APIError);
    // Given up soon: nothing waits for a keyring that is not there.
    EXPECT_LT(clock.elapsed(), 15000);

    OwnKeyring second;
    ASSERT_TRUE(OwnKeyring::secretsOwned());
    const qsizetype sent = server.count("GET", "/rooms");
    run(session.send(rooms));
    EXPECT_EQ(server.count("GET", "/rooms"), sent + 1);
    EXPECT_EQ(server.requests().back().header("Authorization"), "Bearer access-b");
    EXPECT_EQ(run(kirun::KeychainTokenStore(service).load()), pairB);

    // "Try again" of that start, the keyring back: the account is restored.
    server.answer("GET", "/me",
        kirun::standin::Answer::json(
            R"({"id":"6f1c2a3e-1b2c-4d5e-8f90-0123456789ab","name":"Ann","ui_lang":"en","onboarded":true})"));
    const std::optional<kirun::User> user = run(starting->restore());
    ASSERT_TRUE(user);
    EXPECT_EQ(user->name, u"Ann"_s);
}

TEST(KeyringLost, AKilledKeyringStopsNoRequest)
{
    if (isChild())
        GTEST_SKIP();
    bool passed = false;
    runAlone("KeyringLost.ChildSession", passed);
}

// A keyring that stops answering holds a keychain job only for the time
// limit: the job is given up, and the next one is not queued behind it.
TEST(KeyringLost, ChildStuckJob)
{
    if (!isChild())
        GTEST_SKIP() << "runs only as the child of AStuckJobIsGivenUpAndReleased";
    const QString service = freshService();
    auto daemon = std::make_unique<OwnKeyring>();
    run(kirun::keychainSave(u"tokens"_s, "pair", service));
    kirun::setKeychainTimeLimit(std::chrono::seconds(3));
    daemon->signal(SIGSTOP);
    QElapsedTimer clock;
    clock.start();
    EXPECT_THROW(run(kirun::keychainRead(u"tokens"_s, service)), kirun::KeychainError);
    EXPECT_THROW(run(kirun::keychainRead(u"tokens"_s, service)), kirun::KeychainError);
    EXPECT_LT(clock.elapsed(), 20000);
    daemon->kill(SIGKILL);
    OwnKeyring second;
    ASSERT_TRUE(OwnKeyring::secretsOwned());
    EXPECT_EQ(run(kirun::keychainRead(u"tokens"_s, service)), QByteArray("pair"));
}

TEST(KeyringLost, AStuckJobIsGivenUpAndReleased)
{
    if (isChild())
        GTEST_SKIP();
    bool passed = false;
    runAlone("KeyringLost.ChildStuckJob", passed);
}

} // namespace
