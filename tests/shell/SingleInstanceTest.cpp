// The single-instance socket, seen from a peer in the same process (the
// two-process hand-over is in TwoInstancesTest).
#include "KirunKit/shell/SingleInstance.h"

#include "Wait.h"

#include <QLocalSocket>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

namespace {

using kirun::SingleInstance;

class SingleInstanceTest : public ::testing::Test
{
protected:
    QString path() const { return dir.filePath(QStringLiteral("instance")); }

    // Sends raw bytes as a later launch would, without blocking the server.
    QByteArray exchange(const QByteArray& bytes)
    {
        QLocalSocket peer;
        peer.connectToServer(path());
        EXPECT_TRUE(kirun::test::waitUntil([&] { return peer.state() == QLocalSocket::ConnectedState; }));
        peer.write(bytes);
        QByteArray reply;
        kirun::test::waitUntil(
            [&] {
                reply += peer.readAll();
                return reply.endsWith('\n') || peer.state() == QLocalSocket::UnconnectedState;
            },
            std::chrono::seconds(3));
        return reply;
    }

    QTemporaryDir dir;
};

TEST_F(SingleInstanceTest, TheFirstServesAndHandsOverLaterLaunchesURLs)
{
    SingleInstance first(path());
    ASSERT_EQ(first.claim({}), SingleInstance::Role::Primary);
    EXPECT_TRUE(first.isServing());
    // Only this user may reach the socket.
    struct stat info
    {
    };
    ASSERT_EQ(::stat(QFile::encodeName(path()).constData(), &info), 0);
    EXPECT_EQ(info.st_mode & 0077, 0u);

    QSignalSpy activated(&first, &SingleInstance::activated);
    EXPECT_EQ(exchange("kirun-instance 1\nkirun://C/abcdefghjk\nnot a url\nhttps://x.test/@Ann_Lee\n\n"), "ok\n");
    ASSERT_EQ(activated.size(), 1);
    // The links stay exactly as they were written; only non-links are dropped.
    EXPECT_EQ(activated[0][0].toStringList(),
        (QStringList { QStringLiteral("kirun://C/abcdefghjk"), QStringLiteral("https://x.test/@Ann_Lee") }));

    // A plain second launch (no link) only asks for the window.
    EXPECT_EQ(exchange("kirun-instance 1\n\n"), "ok\n");
    ASSERT_EQ(activated.size(), 2);
    EXPECT_TRUE(activated[1][0].toStringList().isEmpty());
}

TEST_F(SingleInstanceTest, StrangersAndFloodsAreDroppedWithoutActivation)
{
    SingleInstance first(path());
    ASSERT_EQ(first.claim({}), SingleInstance::Role::Primary);
    QSignalSpy activated(&first, &SingleInstance::activated);

    EXPECT_EQ(exchange("GET / HTTP/1.1\n\n"), QByteArray());
    EXPECT_EQ(exchange("kirun-instance 1\n" + QByteArray(qsizetype { 70 } * 1024, 'a')), QByteArray());
    // A message that ends as it should but is just over the 64 KiB cap.
    const QByteArray head = "kirun-instance 1\nkirun://c/abcdefghjk?pad=";
    const QByteArray end = "\n\n";
    const QByteArray padding(64 * 1024 + 1 - head.size() - end.size(), 'a');
    ASSERT_EQ(head.size() + padding.size() + end.size(), 64 * 1024 + 1);
    EXPECT_EQ(exchange(head + padding + end), QByteArray());
    EXPECT_TRUE(activated.isEmpty());
    // Still serving afterwards.
    EXPECT_EQ(exchange("kirun-instance 1\n\n"), "ok\n");
}

TEST_F(SingleInstanceTest, ASocketLeftByACrashedInstanceIsTakenOver)
{
    // A bound but never listening socket file: what a killed process leaves.
    const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    ASSERT_GE(fd, 0);
    sockaddr_un address {};
    address.sun_family = AF_UNIX;
    const QByteArray native = QFile::encodeName(path());
    ASSERT_LT(static_cast<size_t>(native.size()), sizeof(address.sun_path));
    std::copy(native.begin(), native.end(), address.sun_path);
    ASSERT_EQ(::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof(address)), 0);
    ::close(fd);

    SingleInstance instance(path());
    EXPECT_EQ(instance.claim({}), SingleInstance::Role::Primary);
    EXPECT_EQ(exchange("kirun-instance 1\n\n"), "ok\n");
}

TEST_F(SingleInstanceTest, WithoutARuntimeFolderTheAppRunsAlone)
{
    SingleInstance instance(QStringLiteral("/nonexistent-folder/kirun-instance"));
    EXPECT_EQ(instance.claim({}), SingleInstance::Role::Alone);
    EXPECT_FALSE(instance.isServing());
}

} // namespace
