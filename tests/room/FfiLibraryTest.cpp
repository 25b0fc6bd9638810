// The real LiveKit library: loading, its errors, and what works without a server.
#include "KIRUN/room/FfiLibrary.h"

#include "KIRUN/room/LiveKitRoom.h"
#include "Wait.h"

#include <QElapsedTimer>
#include <QFile>
#include <QTcpServer>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace kirun;

namespace {

// The version is put into the JSON text unescaped, so it must not contain quotes or backslashes.
QString packageJson(const QString& version)
{
    return uR"({"name":"@livekit/rtc-ffi-bindings-linux-x64-gnu","version":")"_s + version + u"\"}"_s;
}

// A folder holding `library` as the library file beside a package.json of `version`.
QString fakePackage(QTemporaryDir& dir, const QString& library, const QString& version)
{
    const QString file = dir.filePath(u"rtc-node.linux-x64-gnu.node"_s);
    // A link places the library under the package's file name without copying it, so the path
    // returned lies beside the package.json written here. The folder has to outlive the use of
    // that path.
    QFile::link(library, file);
    QFile package(dir.filePath(u"package.json"_s));
    package.open(QIODevice::WriteOnly);
    package.write(packageJson(version).toUtf8());
    return file;
}

// Turns the outcome of check() into text: the sentence of a RoomError, or an empty string when the
// library is accepted. Other exceptions pass through and fail the test.
QString sentenceOf(const QString& file)
{
    try {
        room::FfiLibrary::check(file);
    } catch (const RoomError& error) {
        return error.sentence();
    }
    return {};
}

TEST(FfiLibrary, BrokenLibrariesAreClearErrors)
{
    // These folders are removed when they are destroyed, so they are declared before the rows that
    // hold paths into them.
    QTemporaryDir wrongVersion, noInterface;
    // The rows fail for different reasons: no file at all, the real library beside a foreign
    // version, and the right version beside a stub. The last column is a word the sentence must
    // contain, so that one error cannot pass for another.
    const struct
    {
        const char* name;
        QString file;
        const char* says;
    } rows[] = {
        { "missing", u"/nonexistent/rtc-node.linux-x64-gnu.node"_s, "missing" },
        { "another version", fakePackage(wrongVersion, room::FfiLibrary::path(), u"0.12.72"_s), "0.12.72" },
        { "no C interface",
            fakePackage(noInterface, QStringLiteral(KIRUN_NAPI_STUB), room::FfiLibrary::expectedVersion()), "lacks" },
    };
    for (const auto& row : rows) {
        const QString sentence = sentenceOf(row.file);
        EXPECT_TRUE(sentence.contains(QString::fromUtf8(row.says))) << row.name << ": " << sentence.toStdString();
    }
}

TEST(FfiLibrary, TokensNeverReachTheLog)
{
    const QString line
        = u"connecting to wss://m.test/rtc?access_token=eyWuuKaoJkTMEjF1JxO8.eyJzdWIiOiJhIn0.sig&auto_subscribe=0"_s;
    const QString masked = room::FfiLibrary::masked(line);
    // Base64 of a JSON object starting with {" begins with "eyJ", so this finds the token's header
    // as well as its payload. The parameter after the token must survive, or masking would cut too
    // much.
    EXPECT_FALSE(masked.contains(u"eyJ"_s));
    EXPECT_TRUE(masked.contains(u"auto_subscribe=0"_s));
}

// Takes the room by value so that the suspended coroutine keeps it alive. The two pointers must
// stay valid until done is set, which happens on success and on a RoomError alike.
QCoro::Task<> connectTo(std::shared_ptr<room::LiveKitRoom> room, QString url, QString* sentence, bool* done)
{
    try {
        co_await room->connect(url, u"not-a-token"_s);
    } catch (const RoomError& error) {
        *sentence = error.sentence();
    }
    *done = true;
}

// Loads under the sanitizers of the test build, and a port where nobody
// listens fails as a RoomError.
TEST(FfiLibrary, AClosedPortFailsAsARoomError)
{
    std::shared_ptr<room::LiveKitRoom> livekitRoom;
    ASSERT_NO_THROW(livekitRoom = room::LiveKitRoom::create());
    // Listening without a port lets the system pick a free one; closing the probe then leaves a
    // port number with no listener behind it.
    QTcpServer probe;
    ASSERT_TRUE(probe.listen(QHostAddress::LocalHost));
    const quint16 port = probe.serverPort();
    probe.close();
    QString sentence;
    bool done = false;
    QElapsedTimer clock;
    clock.start();
    auto task = connectTo(livekitRoom, u"ws://127.0.0.1:%1"_s.arg(port), &sentence, &done);
    ASSERT_TRUE(test::waitUntil([&] { return done; }, std::chrono::seconds(30)));
    std::printf("closed port refused after %lld ms\n", static_cast<long long>(clock.elapsed()));
    EXPECT_FALSE(sentence.isEmpty());
    bool left = false;
    // The room and the flag are passed as parameters, which are copied into the coroutine's frame.
    // Captures would live in the temporary lambda, which is gone by the time the coroutine
    // resumes.
    auto leaving = [](std::shared_ptr<room::LiveKitRoom> room, bool* left) -> QCoro::Task<> {
        co_await room->leave();
        *left = true;
    }(livekitRoom, &left);
    // Leaving has to complete even though the connection failed.
    EXPECT_TRUE(test::waitUntil([&] { return left; }));
}

} // namespace
