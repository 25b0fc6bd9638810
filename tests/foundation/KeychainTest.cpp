// A round trip through QtKeychain against the real Secret Service that the
// test command starts (gnome-keyring inside dbus-run-session).
#include "Wait.h"

#include <QUuid>
#include <qt6keychain/keychain.h>

#include <gtest/gtest.h>

namespace {

// Starts a job and waits for it; returns the job's error.
QKeychain::Error runJob(QKeychain::Job& job)
{
    bool done = false;
    QObject::connect(&job, &QKeychain::Job::finished, [&] { done = true; });
    job.setAutoDelete(false);
    job.setInsecureFallback(false);
    job.start();
    EXPECT_TRUE(kirun::test::waitUntil([&] { return done; }));
    return job.error();
}

TEST(Keychain, WriteReadDeleteOneItem)
{
    const QString service = QStringLiteral("kirun-tests");
    const QString key = QStringLiteral("round-trip-") + QUuid::createUuid().toString(QUuid::WithoutBraces);

    QKeychain::WritePasswordJob write(service);
    write.setKey(key);
    write.setTextData(QStringLiteral("secret value"));
    ASSERT_EQ(runJob(write), QKeychain::NoError) << write.errorString().toStdString();

    QKeychain::ReadPasswordJob read(service);
    read.setKey(key);
    ASSERT_EQ(runJob(read), QKeychain::NoError) << read.errorString().toStdString();
    EXPECT_EQ(read.textData(), QStringLiteral("secret value"));

    QKeychain::DeletePasswordJob remove(service);
    remove.setKey(key);
    ASSERT_EQ(runJob(remove), QKeychain::NoError) << remove.errorString().toStdString();

    QKeychain::ReadPasswordJob readAgain(service);
    readAgain.setKey(key);
    EXPECT_EQ(runJob(readAgain), QKeychain::EntryNotFound);
}

} // namespace
