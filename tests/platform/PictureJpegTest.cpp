// Preparing a picked picture for upload: the quality ladder (through an
// injected encoder), a real large noisy photo brought under the limits and
// read back by an independent reader (libmagic's `file`), photos of many
// megapixels as cameras store them (turned upright, their metadata left
// behind), and data that is no picture Qt can read, each with its reason.
#include "LargePhotos.h"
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
#include <QThreadPool>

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

QByteArray pngOf(const QImage& image)
{
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return png;
}

TEST(PictureJpeg, TriesTheQualitiesInTurnUntilOneIsSmallEnough)
{
    QImage small(30, 20, QImage::Format_RGB32);
    small.fill(Qt::darkCyan);
    const QByteArray picked = pngOf(small);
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
        bool outsideQtsPool = true;
        QThread* const main = QThread::currentThread();
        const auto encoder = [&](const QByteArray& data, double maxSide, double quality) -> std::optional<QByteArray> {
            const std::scoped_lock guard(lock);
            offMainThread = offMainThread && QThread::currentThread() != main;
            // Painting waits on Qt's global pool for its pieces of fills.
            outsideQtsPool = outsideQtsPool && !QThreadPool::globalInstance()->contains(QThread::currentThread());
            EXPECT_EQ(data, picked);
            const qsizetype size = ladder.sizes.at(asked.size());
            asked.push_back(quality);
            sides.push_back(maxSide);
            if (size < 0)
                return std::nullopt;
            return QByteArray(size, 'j');
        };
        const platform::PreparedPicture picture = test::run(platform::pictureJPEG(picked, encoder));
        EXPECT_EQ(picture.jpeg ? std::optional(picture.jpeg->size()) : std::nullopt, ladder.expected) << ladder.name;
        if (!picture.jpeg) {
            EXPECT_EQ(picture.problem, platform::PictureProblem::unreadable) << ladder.name;
        }
        EXPECT_EQ(asked, ladder.asked) << ladder.name;
        EXPECT_EQ(sides, std::vector<double>(asked.size(), 1600.0)) << ladder.name;
        EXPECT_TRUE(offMainThread) << ladder.name;
        EXPECT_TRUE(outsideQtsPool) << ladder.name;
    }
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

    const std::optional<QByteArray> jpeg = test::run(platform::pictureJPEG(original)).jpeg;
    ASSERT_TRUE(jpeg.has_value());
    EXPECT_LE(jpeg->size(), 2'000'000);
    EXPECT_EQ(test::jpegSizeByFile(*jpeg), QSize(1600, 1200));
}

// Phones and cameras take photos above the 33.5 megapixels Qt's reader holds
// whole (128 MB): they are decoded straight at the size sent.
TEST(PictureJpeg, PhotosOfManyMegapixelsAreTurnedUprightAndLeaveTheirMetadataBehind)
{
    const struct
    {
        const char* name;
        QSize stored;
        quint16 orientation;
        QSize sent;
        // Where the red corner of the stored picture shows in the sent one.
        Qt::Corner red;
    } photos[] = {
        { "48 MP", { 8000, 6000 }, 1, { 1600, 1200 }, Qt::TopLeftCorner },
        { "50 MP", { 8160, 6120 }, 1, { 1600, 1200 }, Qt::TopLeftCorner },
        { "panorama", { 16384, 4096 }, 1, { 1600, 400 }, Qt::TopLeftCorner },
        { "48 MP held upright", { 8000, 6000 }, 6, { 1200, 1600 }, Qt::TopRightCorner },
        { "48 MP upside down", { 8000, 6000 }, 3, { 1600, 1200 }, Qt::BottomRightCorner },
    };
    for (const auto& photo : photos) {
        SCOPED_TRACE(photo.name);
        const QByteArray original = test::photoJpeg(photo.stored, photo.orientation);
        ASSERT_TRUE(test::carriesMetadata(original));
        const platform::PreparedPicture prepared = test::run(platform::pictureJPEG(original));
        ASSERT_TRUE(prepared.jpeg.has_value());
        EXPECT_LE(prepared.jpeg->size(), platform::pictureMaxBytes);
        EXPECT_EQ(test::jpegSizeByFile(*prepared.jpeg), photo.sent);
        EXPECT_FALSE(test::carriesMetadata(*prepared.jpeg));
        const QImage sent = QImage::fromData(*prepared.jpeg, "JPEG");
        const int in = 20;
        const QPoint corners[] = { { in, in }, { sent.width() - in, in }, { in, sent.height() - in },
            { sent.width() - in, sent.height() - in } };
        const Qt::Corner order[]
            = { Qt::TopLeftCorner, Qt::TopRightCorner, Qt::BottomLeftCorner, Qt::BottomRightCorner };
        for (int i = 0; i < 4; ++i) {
            const QColor colour = sent.pixelColor(corners[i]);
            EXPECT_EQ(colour.red() > 180 && colour.green() < 80, order[i] == photo.red) << "corner " << i;
        }
    }
}

// A BMP header of the given size and no pixels: all a reader needs to know
// what decoding it would hold.
QByteArray bmpHeader(int width, int height)
{
    QByteArray header = QByteArray::fromHex("424d");
    const auto u32 = [&](quint32 v) {
        for (int shift = 0; shift < 32; shift += 8)
            header.append(char((v >> shift) & 0xff));
    };
    u32(54 + quint32(width) * quint32(height) * 3);
    u32(0);
    u32(54);
    u32(40);
    u32(quint32(width));
    u32(quint32(height));
    header.append(QByteArray::fromHex("01001800")); // one plane, 24 bits
    for (int i = 0; i < 6; ++i)
        u32(0);
    return header;
}

TEST(PictureJpeg, DataThatCannotBeAPictureSaysWhy)
{
    using platform::PictureProblem;
    // The start of an HEIC photo: Debian's Qt has no HEIF reader.
    QByteArray heic = QByteArray::fromHex("0000001c6674797068656963000000006d69663168656963");
    heic += QByteArray(4000, '\x11');
    const struct
    {
        const char* name;
        QByteArray data;
        PictureProblem problem;
    } cases[] = {
        { "empty", QByteArray(), PictureProblem::unreadable },
        { "text", QByteArray("not a picture at all"), PictureProblem::unknownKind },
        { "heic", heic, PictureProblem::unknownKind },
        { "a JPEG's first bytes only", QByteArray::fromHex("ffd8ffe000104a464946"), PictureProblem::unreadable },
        // A format read only whole, past what the reader holds: 36 MP.
        { "a BMP of 36 MP", bmpHeader(6000, 6000), PictureProblem::tooLarge },
    };
    for (const auto& c : cases) {
        const platform::PreparedPicture prepared = test::run(platform::pictureJPEG(c.data));
        EXPECT_EQ(prepared.jpeg, std::nullopt) << c.name;
        EXPECT_EQ(prepared.problem, c.problem) << c.name;
    }
    // The same BMP under the limit is judged by its pixels, which it lacks.
    EXPECT_EQ(platform::pictureProblem(bmpHeader(1000, 1000)), std::nullopt);
}

TEST(PictureJpeg, ASmallPictureKeepsItsSize)
{
    QImage small(300, 200, QImage::Format_RGB32);
    small.fill(QColor(15, 123, 108));
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    ASSERT_TRUE(small.save(&buffer, "PNG"));
    const std::optional<QByteArray> jpeg = test::run(platform::pictureJPEG(png)).jpeg;
    ASSERT_TRUE(jpeg.has_value());
    EXPECT_EQ(test::jpegSizeByFile(*jpeg), QSize(300, 200));
}

} // namespace
