// Saving a file whole or not at all: a new file, an existing file replaced,
// and failures that leave the old file and no temporary file behind.
#include "platform/SaveWhole.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <csignal>
#include <sys/fsuid.h>
#include <sys/resource.h>
#include <unistd.h>

using namespace Qt::StringLiterals;
using kirun::platform::saveWhole;

namespace {

QByteArray contentOf(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void write(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    ASSERT_EQ(file.write(bytes), bytes.size());
}

QStringList entries(const QString& folder)
{
    return QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
}

// Permission bits bind root only when its file-system identity is another
// user's: the tests run as root here, as a person's desktop never does.
class AsSomeoneElse
{
public:
    AsSomeoneElse()
        : m_root(geteuid() == 0)
    {
        if (m_root)
            setfsuid(65534);
    }
    ~AsSomeoneElse()
    {
        if (m_root)
            setfsuid(0);
    }
    AsSomeoneElse(const AsSomeoneElse&) = delete;
    AsSomeoneElse& operator=(const AsSomeoneElse&) = delete;

private:
    bool m_root;
};

// A folder others may enter, as a home folder's subfolder is.
struct Folder
{
    QTemporaryDir dir;
    Folder()
    {
        QFile::setPermissions(dir.path(),
            QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner | QFileDevice::ReadOther
                | QFileDevice::ExeOther);
    }
    QString path(const QString& name) const { return dir.filePath(name); }
};

TEST(SaveWhole, WritesANewFileAndReplacesAnExistingOneWhole)
{
    Folder folder;
    const QString path = folder.path(u"KIRUN-anna.png"_s);
    EXPECT_EQ(saveWhole(path, "first picture, long enough to outlast the next"), std::nullopt);
    EXPECT_EQ(contentOf(path), "first picture, long enough to outlast the next");

    // A shorter file leaves nothing of the longer one behind it.
    EXPECT_EQ(saveWhole(path, "second"), std::nullopt);
    EXPECT_EQ(contentOf(path), "second");
    EXPECT_EQ(entries(folder.dir.path()), QStringList { u"KIRUN-anna.png"_s });

    // Nothing at all is a file too.
    EXPECT_EQ(saveWhole(path, QByteArray()), std::nullopt);
    EXPECT_TRUE(QFile::exists(path));
    EXPECT_EQ(contentOf(path), QByteArray());
}

TEST(SaveWhole, AFolderThatCannotBeWrittenKeepsTheOldFileAndSaysWhy)
{
    Folder folder;
    const QString locked = folder.path(u"locked"_s);
    ASSERT_TRUE(QDir().mkpath(locked));
    const QString path = locked + u"/KIRUN-anna.png"_s;
    write(path, "the old picture");
    ASSERT_TRUE(QFile::setPermissions(
        locked, QFileDevice::ReadOwner | QFileDevice::ExeOwner | QFileDevice::ReadOther | QFileDevice::ExeOther));

    std::optional<QString> problem;
    {
        const AsSomeoneElse other;
        problem = saveWhole(path, "the new picture");
    }
    QFile::setPermissions(locked, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    ASSERT_TRUE(problem.has_value());
    EXPECT_FALSE(problem->isEmpty());
    EXPECT_EQ(contentOf(path), "the old picture");
    EXPECT_EQ(entries(locked), QStringList { u"KIRUN-anna.png"_s });
}

TEST(SaveWhole, AWriteThatFailsHalfwayKeepsTheOldFileAndLeavesNoTemporaryFile)
{
    Folder folder;
    const QString path = folder.path(u"KIRUN-anna.png"_s);
    write(path, "the old picture");

    // The disk "fills up" after 1 KiB: the write itself fails.
    const QByteArray big(65536, 'x');
    struct rlimit before
    {
    };
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &before), 0);
    const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    struct rlimit small = before;
    small.rlim_cur = 1024;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
    const std::optional<QString> problem = saveWhole(path, big);
    setrlimit(RLIMIT_FSIZE, &before);
    std::signal(SIGXFSZ, oldHandler);

    ASSERT_TRUE(problem.has_value());
    EXPECT_FALSE(problem->isEmpty());
    EXPECT_EQ(contentOf(path), "the old picture");
    EXPECT_EQ(entries(folder.dir.path()), QStringList { u"KIRUN-anna.png"_s });
}

TEST(SaveWhole, APathThroughAFileOrIntoNowhereSaysWhyAndWritesNothing)
{
    Folder folder;
    write(folder.path(u"plain.txt"_s), "text");
    for (const QString& path : { folder.path(u"plain.txt/KIRUN-anna.png"_s), folder.path(u"gone/KIRUN-anna.png"_s) }) {
        const std::optional<QString> problem = saveWhole(path, "picture");
        ASSERT_TRUE(problem.has_value()) << path.toStdString();
        EXPECT_FALSE(problem->isEmpty());
    }
    EXPECT_EQ(entries(folder.dir.path()), QStringList { u"plain.txt"_s });
    EXPECT_EQ(contentOf(folder.path(u"plain.txt"_s)), "text");
}

} // namespace
