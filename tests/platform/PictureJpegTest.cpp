// Preparing a picked picture for upload: the quality ladder (through an
// injected encoder), a real large noisy photo brought under the limits and
// read back by an independent reader (libmagic's `file`), and data that is
// no picture Qt can read.
#include "Wait.h"
#include "platform/Platform.h"

#include <QBuffer>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QThread>

#include <gtest/gtest.h>

#include <mutex>

using namespace Qt::StringLiterals;
using namespace kirun;

namespace {

struct Ladder
{
    const char* name;
    // The encoder's result per step (0.85, 0.7, 0.5, 0.35): a size, or -1
    // for a failed encoding.
    std::vector<qsizetype> sizes;
    std::optional<qsizetype> expected;
    std::vector<double> asked;
};

TEST(PictureJpeg, TriesTheQualitiesInTurnUntilOneIsSmallEnough)
{
    const Ladder ladders[] = {
        { "first fits", { 1'500'000, 0, 0, 0 }, 1'500'000, { 0.85 } },
        { "exactly the limit", { 2'000'000, 0, 0, 0 }, 2'000'000, { 0.85 } },
        { "third fits", { 3'000'000, 2'000'001, 1'900'000, 0 }, 1'900'000, { 0.85, 0.7, 0.5 } },
        { "a failed step passes on", { -1, 2'500'000, -1, 1'000'000 }, 1'000'000, { 0.85, 0.7, 0.5, 0.35 } },
        { "none fits", { 4'000'000, 3'000'000, 2'500'000, 2'000'001 }, std::nullopt, { 0.85, 0.7, 0.5, 0.35 } },
        { "none encodes", { -1, -1, -1, -1 }, std::nullopt, { 0.85, 0.7, 0.5, 0.35 } },
    };
    for (const Ladder& ladder : ladders) {
        std::mutex lock;
        std::vector<double> asked;
        std::vector<double> sides;
        bool offMainThread = true;
        QThread* const main = QThread::currentThread();
        const auto encoder = [&](const QByteArray& data, double maxSide, double quality) -> std::optional<QByteArray> {
            const std::scoped_lock guard(lock);
            offMainThread = offMainThread && QThread::currentThread() != main;
            EXPECT_EQ(data, "picked picture");
            const qsizetype size = ladder.sizes.at(asked.size());
            asked.push_back(quality);
            sides.push_back(maxSide);
            if (size < 0)
                return std::nullopt;
            return QByteArray(size, 'j');
        };
        const std::optional<QByteArray> jpeg = test::run(platform::pictureJPEG("picked picture", encoder));
        EXPECT_EQ(jpeg ? std::optional(jpeg->size()) : std::nullopt, ladder.expected) << ladder.name;
        EXPECT_EQ(asked, ladder.asked) << ladder.name;
        EXPECT_EQ(sides, std::vector<double>(asked.size(), 1600.0)) << ladder.name;
        EXPECT_TRUE(offMainThread) << ladder.name;
    }
}

// "1600x1200" from libmagic's description of a JPEG file.
std::optional<QSize> sizeByFile(const QByteArray& jpeg)
{
    const QString file = QStandardPaths::findExecutable(u"file"_s);
    QTemporaryDir dir;
    QFile out(dir.filePath(u"picture.jpg"_s));
    if (file.isEmpty() || !out.open(QIODevice::WriteOnly) || out.write(jpeg) != jpeg.size())
        return std::nullopt;
    out.close();
    QProcess reader;
    reader.start(file, { u"-b"_s, out.fileName() });
    if (!reader.waitForFinished(30000))
        return std::nullopt;
    const QString description = QString::fromUtf8(reader.readAllStandardOutput());
    if (!description.startsWith(u"JPEG image data"_s))
        return std::nullopt;
    const QRegularExpressionMatch match = QRegularExpression(u", (\\d+)x(\\d+),"_s).match(description);
    if (!match.hasMatch())
        return std::nullopt;
    return QSize(match.captured(1).toInt(), match.captured(2).toInt());
}

TEST(PictureJpeg, ALargeNoisyPhotoComesUnderTheLimits)
{
    // Noise is the hardest case for JPEG's compression. (Even so a 1600-pixel
    // picture stays near 1.3 MB at 0.85: the ladder's lower steps are shown
    // with the injected encoder above.)
    QImage photo(4000, 3000, QImage::Format_RGB32);
    QRandomGenerator noise(26);
    for (int y = 0; y < photo.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(photo.scanLine(y));
        for (int x = 0; x < photo.width(); ++x)
            line[x] = noise.generate() | 0xff000000u;
    }
    // As a camera stores it.
    QByteArray original;
    QBuffer buffer(&original);
    buffer.open(QIODevice::WriteOnly);
    ASSERT_TRUE(photo.save(&buffer, "JPEG", 95));

    const std::optional<QByteArray> jpeg = test::run(platform::pictureJPEG(original));
    ASSERT_TRUE(jpeg.has_value());
    EXPECT_LE(jpeg->size(), 2'000'000);
    EXPECT_EQ(sizeByFile(*jpeg), QSize(1600, 1200));
}

TEST(PictureJpeg, DataThatIsNoReadablePictureGivesNothing)
{
    // The start of an HEIC photo: Debian's Qt has no HEIF reader.
    QByteArray heic = QByteArray::fromHex("0000001c6674797068656963000000006d69663168656963");
    heic += QByteArray(4000, '\x11');
    const QByteArray cases[] = { QByteArray(), QByteArray("not a picture at all"), heic,
        QByteArray::fromHex("ffd8ffe000104a464946") /* a JPEG's first bytes only */ };
    for (const QByteArray& data : cases)
        EXPECT_EQ(test::run(platform::pictureJPEG(data)), std::nullopt) << data.left(12).toHex().toStdString();
}

TEST(PictureJpeg, ASmallPictureKeepsItsSize)
{
    QImage small(300, 200, QImage::Format_RGB32);
    small.fill(QColor(15, 123, 108));
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    ASSERT_TRUE(small.save(&buffer, "PNG"));
    const std::optional<QByteArray> jpeg = test::run(platform::pictureJPEG(png));
    ASSERT_TRUE(jpeg.has_value());
    EXPECT_EQ(sizeByFile(*jpeg), QSize(300, 200));
}

} // namespace
