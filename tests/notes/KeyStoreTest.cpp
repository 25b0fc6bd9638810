// The key stores: one contract over the memory stores and the real Secret
// Service (gnome-keyring in the test session), and a store that cannot be
// reached reported as such, never as empty.
#include "KirunKit/client/Keychain.h"
#include "KirunKit/notes/AccountKeyStore.h"
#include "Wait.h"

#include <QCoreApplication>
#include <QProcess>
#include <QUuid>

#include <gtest/gtest.h>

using namespace kirun;
using namespace Qt::StringLiterals;
using kirun::test::run;

namespace {

// A random service name on each call keeps one test's items, and those an earlier run left in the
// same keyring, out of another's reads. The tests expect a first load to find nothing, which a
// fixed name could not promise.
QString freshService()
{
    return u"kirun-tests-"_s + QUuid::createUuid().toString(QUuid::Id128);
}

struct StoreCase
{
    const char* name;
    std::function<std::shared_ptr<AccountKeyStore>(const QString& service)> make;
    // True for the store whose items can also be read straight from the keychain.
    bool keychain;
};

// Factories rather than ready stores, so that each is built inside the loop with its own fresh
// service; the memory store ignores that name.
const StoreCase storeCases[] = {
    { "memory", [](const QString&) { return std::make_shared<MemoryAccountKeyStore>(); }, false },
    { "keychain", [](const QString& service) { return std::make_shared<KeychainAccountKeyStore>(service); }, true },
};

} // namespace

TEST(AccountKeyStore, OneContractForMemoryAndKeychain)
{
    for (const StoreCase& c : storeCases) {
        SCOPED_TRACE(c.name);
        const QString service = freshService();
        const std::shared_ptr<AccountKeyStore> store = c.make(service);
        // A reachable store without the key answers with no value or an empty list. KeychainError
        // is kept for a store that cannot be reached.
        EXPECT_EQ(run(store->load(u"ab12cd"_s)), std::nullopt);
        EXPECT_TRUE(run(store->loadAll(u"ab12cd"_s)).isEmpty());
        EXPECT_NO_THROW(run(store->remove(u"ab12cd"_s))); // removing nothing is silent

        // Both saves name the same account in mixed case, so the second replaces the first:
        // loadAll finds one item, not two, whichever case it asks in.
        run(store->save("first", u"AB12cd"_s));
        run(store->save("second", u"AB12cd"_s));
        EXPECT_EQ(run(store->load(u"ab12cd"_s)), QByteArray("second"));
        EXPECT_EQ(run(store->loadAll(u"AB12CD"_s)), QList<QByteArray> { "second" });
        EXPECT_EQ(run(store->load(u"other"_s)), std::nullopt);
        if (c.keychain) { // one item, under the lower-cased account
            // Goes round the store: a changed item name would pass a save and load that share it,
            // but would lose the keys already kept under the old one.
            EXPECT_EQ(run(keychainRead(u"note-key-ab12cd"_s, service)), QByteArray("second"));
        }

        run(store->remove(u"AB12CD"_s));
        EXPECT_EQ(run(store->load(u"ab12cd"_s)), std::nullopt);
    }
}

TEST(DeviceKeyStore, KeepsOneKeyOnThisDevice)
{
    const QString service = freshService();
    KeychainDeviceKeyStore keychain(service);
    MemoryDeviceKeyStore memory;
    // The casts give the braced list one element type; the two stores' own pointer types differ.
    for (DeviceKeyStore* store : { static_cast<DeviceKeyStore*>(&keychain), static_cast<DeviceKeyStore*>(&memory) }) {
        EXPECT_EQ(run(store->load()), std::nullopt);
        run(store->save("one"));
        run(store->save("two"));
        EXPECT_EQ(run(store->load()), QByteArray("two"));
    }
    // The item name carries no account, so a service holds one device key and the second save
    // wrote over the first.
    EXPECT_EQ(run(keychainRead(u"transcript-key"_s, service)), QByteArray("two"));
    EXPECT_EQ(run(MemoryDeviceKeyStore(QByteArray("given")).load()), QByteArray("given"));
}

TEST(KeyStoreUnavailable, MemoryStoresFailAsALockedKeyringDoes)
{
    MemoryAccountKeyStore accounts;
    // Saved before the outage and read again after it: being unavailable hides the key without
    // dropping it, and the refused save and remove leave it as it was.
    run(accounts.save("kept", u"a"_s));
    accounts.setUnavailable(true);
    EXPECT_THROW(run(accounts.load(u"a"_s)), KeychainError);
    EXPECT_THROW(run(accounts.loadAll(u"a"_s)), KeychainError);
    EXPECT_THROW(run(accounts.save("x", u"a"_s)), KeychainError);
    EXPECT_THROW(run(accounts.remove(u"a"_s)), KeychainError);
    accounts.setUnavailable(false);
    EXPECT_EQ(run(accounts.load(u"a"_s)), QByteArray("kept"));

    MemoryDeviceKeyStore device;
    device.setUnavailable(true);
    // This store was never given a key, so a plain miss would be nullopt; the throw tells the two
    // apart.
    EXPECT_THROW(run(device.load()), KeychainError);
    EXPECT_THROW(run(device.save("x")), KeychainError);
}

// Runs in a child whose D-Bus address leads nowhere.
TEST(KeyStoreUnavailable, ChildWithoutSecretService)
{
    if (qEnvironmentVariableIsEmpty("KIRUN_KEYCHAIN_CHILD"))
        GTEST_SKIP() << "runs only as the child of NoSecretServiceIsNotAnEmptyStore";
    KeychainAccountKeyStore accounts(freshService());
    // The service is new and holds nothing, so a swallowed connection error would look just like
    // an empty store here.
    EXPECT_THROW(run(accounts.load(u"a"_s)), KeychainError);
    EXPECT_THROW(run(accounts.loadAll(u"a"_s)), KeychainError);
    EXPECT_THROW(run(accounts.save("x", u"a"_s)), KeychainError);
    KeychainDeviceKeyStore device(freshService());
    EXPECT_THROW(run(device.load()), KeychainError);
}

TEST(KeyStoreUnavailable, NoSecretServiceIsNotAnEmptyStore)
{
    QProcess child;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(u"KIRUN_KEYCHAIN_CHILD"_s, u"1"_s);
    // Set for the child alone, so this process and its other tests keep their session bus.
    environment.insert(u"DBUS_SESSION_BUS_ADDRESS"_s, u"unix:path=/nonexistent/kirun-no-bus"_s);
    child.setProcessEnvironment(environment);
    child.setProcessChannelMode(QProcess::MergedChannels);
    child.start(QCoreApplication::applicationFilePath(), { u"--gtest_filter=KeyStoreUnavailable.Child*"_s });
    ASSERT_TRUE(child.waitForFinished(60000));
    const QByteArray output = child.readAll();
    EXPECT_EQ(child.exitCode(), 0) << output.constData();
    // Exit code 0 is not enough: a skipped test, or a filter that matches none, also ends with 0
    // but reports 0 tests passed.
    EXPECT_TRUE(output.contains("[  PASSED  ] 1 test")) << output.constData();
}
