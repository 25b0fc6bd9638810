// A locked keyring on the real Secret Service: gnome-keyring of its own in a
// private D-Bus session (the other tests share the session's keyring, which
// must stay unlocked), a collection locked through the service's Lock
// method, and a system prompter of the test's own that cancels every unlock
// it is asked for and counts them.
//
// Locked is "unavailable", never "no key": nothing is made or registered
// over it; a cancelled unlock prompt is not brought back by the next read,
// only by the person asking again or the keyring unlocked elsewhere.
#include "KirunKit/client/Keychain.h"
#include "KirunKit/client/TokenStore.h"
#include "NotesFixture.h"

#include <QCoreApplication>
#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusContext>
#include <QDBusMessage>
#include <QDBusMetaType>
#include <QDBusObjectPath>
#include <QDBusPendingCall>
#include <QDBusVariant>
#include <QProcess>
#include <QTemporaryDir>
#include <QTimer>

namespace kirun::test {

// A Secret Service secret: (session, parameters, value, content type).
struct PlainSecret
{
    QDBusObjectPath session;
    QByteArray parameters;
    QByteArray value;
    QString contentType;
};

inline QDBusArgument& operator<<(QDBusArgument& argument, const PlainSecret& secret)
{
    argument.beginStructure();
    argument << secret.session << secret.parameters << secret.value << secret.contentType;
    argument.endStructure();
    return argument;
}

inline const QDBusArgument& operator>>(const QDBusArgument& argument, PlainSecret& secret)
{
    argument.beginStructure();
    argument >> secret.session >> secret.parameters >> secret.value >> secret.contentType;
    argument.endStructure();
    // Qt D-Bus's streaming signature: the argument outlives the expression.
    return argument; // NOLINT(bugprone-return-const-ref-from-parameter)
}

} // namespace kirun::test

Q_DECLARE_METATYPE(kirun::test::PlainSecret)

namespace kirun::test {
namespace {

using namespace Qt::StringLiterals;
using State = NotesSync::State;

const QString keyringPassword = u"kirun-tests"_s;
const QString secrets = u"org.freedesktop.secrets"_s;
const QString servicePath = u"/org/freedesktop/secrets"_s;

// The system prompter gnome-keyring asks to show its unlock prompt: it
// answers every prompt as a person pressing Cancel.
class CancellingPrompter : public QObject, protected QDBusContext
{
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.gnome.keyring.internal.Prompter")

public:
    int prompts = 0;

    bool start()
    {
        QDBusConnection bus = QDBusConnection::sessionBus();
        return bus.registerObject(u"/org/gnome/keyring/Prompter"_s, this, QDBusConnection::ExportScriptableSlots)
            && bus.registerService(u"org.gnome.keyring.SystemPrompter"_s);
    }

public Q_SLOTS:
    Q_SCRIPTABLE void BeginPrompting(const QDBusObjectPath& callback) { ready(callback, QString()); }
    Q_SCRIPTABLE void PerformPrompt(
        const QDBusObjectPath& callback, const QString& type, const QVariantMap& properties, const QString& exchange)
    {
        Q_UNUSED(type)
        Q_UNUSED(properties)
        Q_UNUSED(exchange)
        ++prompts;
        ready(callback, u"no"_s);
    }
    Q_SCRIPTABLE void StopPrompting(const QDBusObjectPath& callback) { call(callback, u"PromptDone"_s, {}); }

private:
    // After this method's own reply: the caller takes the callback only
    // once its call has returned.
    void ready(const QDBusObjectPath& callback, const QString& reply)
    {
        call(callback, u"PromptReady"_s, { reply, QVariant::fromValue(QVariantMap()), QString() });
    }
    void call(const QDBusObjectPath& callback, const QString& method, const QVariantList& arguments)
    {
        const QString caller = message().service();
        QTimer::singleShot(0, this, [caller, path = callback.path(), method, arguments] {
            QDBusMessage message = QDBusMessage::createMethodCall(
                caller, path, u"org.gnome.keyring.internal.Prompter.Callback"_s, method);
            message.setArguments(arguments);
            QDBusConnection::sessionBus().asyncCall(message);
        });
    }
};

QDBusMessage callSecrets(
    const QString& path, const QString& interface, const QString& method, const QVariantList& arguments)
{
    QDBusMessage message = QDBusMessage::createMethodCall(secrets, path, interface, method);
    message.setArguments(arguments);
    return QDBusConnection::sessionBus().call(message);
}

QDBusObjectPath defaultCollection()
{
    const QDBusMessage answer
        = callSecrets(servicePath, u"org.freedesktop.Secret.Service"_s, u"ReadAlias"_s, { u"default"_s });
    return answer.arguments().value(0).value<QDBusObjectPath>();
}

bool lockDefaultCollection()
{
    const QList<QDBusObjectPath> paths { defaultCollection() };
    const QDBusMessage answer
        = callSecrets(servicePath, u"org.freedesktop.Secret.Service"_s, u"Lock"_s, { QVariant::fromValue(paths) });
    return answer.type() == QDBusMessage::ReplyMessage;
}

// What the person does in the keyring's own tool: unlock with the password.
bool unlockElsewhere()
{
    const QDBusMessage session = callSecrets(servicePath, u"org.freedesktop.Secret.Service"_s, u"OpenSession"_s,
        { u"plain"_s, QVariant::fromValue(QDBusVariant(QString())) });
    if (session.type() != QDBusMessage::ReplyMessage)
        return false;
    const PlainSecret master { session.arguments().value(1).value<QDBusObjectPath>(), {}, keyringPassword.toUtf8(),
        u"text/plain"_s };
    const QDBusMessage answer = callSecrets(servicePath, u"org.gnome.keyring.InternalUnsupportedGuiltRiddenInterface"_s,
        u"UnlockWithMasterPassword"_s, { QVariant::fromValue(defaultCollection()), QVariant::fromValue(master) });
    return answer.type() == QDBusMessage::ReplyMessage;
}

// Runs in the child, on the private bus with its own keyring.
TEST_F(NotesTest, LockedKeyringChild)
{
    if (qEnvironmentVariableIsEmpty("KIRUN_LOCKED_KEYRING_CHILD"))
        GTEST_SKIP() << "runs only as the child of ALockedKeyringIsNotAnEmptyOne";
    qDBusRegisterMetaType<PlainSecret>();
    qDBusRegisterMetaType<QList<QDBusObjectPath>>();
    CancellingPrompter prompter;
    ASSERT_TRUE(prompter.start());

    const QString service = u"kirun-tests-locked"_s;
    const auto store = std::make_shared<KeychainAccountKeyStore>(service);
    KeychainTokenStore tokens(service);
    const P256PrivateKey kept = P256PrivateKey::generate();
    run(store->save(kept.rawScalar(), accountA));
    run(tokens.save(oldPair));
    ASSERT_TRUE(lockDefaultCollection());

    // The first read asks to unlock; the person cancels. Locked is not empty:
    // no key is made or registered over it.
    NotesSync model(*app, store);
    run(model.check());
    EXPECT_EQ(prompter.prompts, 1);
    EXPECT_EQ(model.state(), State::Failed);
    EXPECT_FALSE(model.hasKey());
    EXPECT_THROW(run(model.startOver()), KeychainError);
    EXPECT_TRUE(registrations().isEmpty());

    // Every later use fails at once, without bringing the prompt back.
    EXPECT_THROW(run(store->load(accountA)), KeychainError);
    EXPECT_THROW(run(store->loadAll(accountA)), KeychainError);
    EXPECT_THROW(run(store->save("other", accountA)), KeychainError);
    EXPECT_THROW(run(store->remove(accountA)), KeychainError);
    EXPECT_THROW(run(tokens.load()), KeychainError);
    run(model.check());
    EXPECT_EQ(prompter.prompts, 1);

    // The person asks again ("Try again", signing in): one more prompt.
    keychainAskAgain();
    EXPECT_THROW(run(tokens.load()), KeychainError);
    EXPECT_EQ(prompter.prompts, 2);
    EXPECT_THROW(run(store->load(accountA)), KeychainError);
    EXPECT_EQ(prompter.prompts, 2);

    // Unlocked in the keyring's own tool: the key is there, as it was.
    ASSERT_TRUE(unlockElsewhere());
    EXPECT_EQ(run(store->load(accountA)), kept.rawScalar());
    EXPECT_EQ(run(tokens.load()), oldPair);
    run(model.check());
    EXPECT_EQ(model.state(), State::Ready);
    ASSERT_TRUE(model.key());
    EXPECT_EQ(model.key()->rawScalar(), kept.rawScalar());
    EXPECT_EQ(notes->publicKey, kept.publicKey().text());
    EXPECT_EQ(prompter.prompts, 2);
}

TEST(LockedKeyring, ALockedKeyringIsNotAnEmptyOne)
{
    QTemporaryDir home;
    ASSERT_TRUE(home.isValid());
    for (const char* folder : { "data", "config", "cache", "runtime" })
        ASSERT_TRUE(QDir(home.path()).mkpath(QString::fromLatin1(folder)));
    QFile::setPermissions(home.filePath(u"runtime"_s), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);

    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(u"KIRUN_LOCKED_KEYRING_CHILD"_s, u"1"_s);
    environment.insert(u"HOME"_s, home.path());
    environment.insert(u"XDG_DATA_HOME"_s, home.filePath(u"data"_s));
    environment.insert(u"XDG_CONFIG_HOME"_s, home.filePath(u"config"_s));
    environment.insert(u"XDG_CACHE_HOME"_s, home.filePath(u"cache"_s));
    environment.insert(u"XDG_RUNTIME_DIR"_s, home.filePath(u"runtime"_s));
    environment.remove(u"DISPLAY"_s);
    environment.remove(u"WAYLAND_DISPLAY"_s);
    QProcess child;
    child.setProcessEnvironment(environment);
    child.setProcessChannelMode(QProcess::MergedChannels);
    // The keyring reads its password on standard input; the child test runs
    // on the bus the keyring serves and stops it afterwards.
    const QString script = u"eval \"$(printf '%s' \"$1\" | gnome-keyring-daemon --unlock --components=secrets)\"; "
                           u"\"$0\" --gtest_filter=NotesTest.LockedKeyringChild; status=$?; "
                           u"kill \"$GNOME_KEYRING_PID\" 2>/dev/null; exit $status"_s;
    child.start(u"dbus-run-session"_s,
        { u"--"_s, u"sh"_s, u"-c"_s, script, QCoreApplication::applicationFilePath(), keyringPassword });
    ASSERT_TRUE(child.waitForFinished(120000));
    const QByteArray output = child.readAll();
    EXPECT_EQ(child.exitCode(), 0) << output.constData();
    EXPECT_TRUE(output.contains("[  PASSED  ] 1 test")) << output.constData();
}

} // namespace
} // namespace kirun::test

#include "LockedKeyringTest.moc"
