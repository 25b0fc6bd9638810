// Shrinking a picture to JPEG, read back by an independent JPEG reader.
#include "platform/Platform.h"

#include <QBuffer>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// A picture of the given size in one half-transparent colour. The alpha channel is deliberate: the
// three components expected below show that the JPEG drops it.
QByteArray png(int width, int height)
{
    QImage image(width, height, QImage::Format_ARGB32);
    image.fill(QColor(30, 120, 200, 128));
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

// What Node's reader makes of the bytes: "WIDTHxHEIGHT components=N".
QString readWithNode(const QByteArray& jpeg)
{
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("out.jpg"));
    QFile out(file);
    out.open(QIODevice::WriteOnly);
    out.write(jpeg);
    // Closed before Node starts, so all bytes are in the file. The temporary directory is removed
    // on return.
    out.close();
    QProcess node;
    node.start(QStringLiteral("node"), { QStringLiteral(KIRUN_TEST_SOURCE_DIR "/tests/shell/jpeg-size.mjs"), file });
    // A failure comes back as text in place of the size, so the caller's comparison fails and
    // shows the reason.
    if (!node.waitForFinished(30000) || node.exitCode() != 0)
        return QStringLiteral("node failed: ") + QString::fromUtf8(node.readAllStandardError());
    return QString::fromUtf8(node.readAllStandardOutput()).trimmed();
}

TEST(DownscaledJPEG, ShrinksTheLongerSideNeverEnlargesAndRejectsNonImages)
{
    // The longer side becomes maxSide and the other is scaled and rounded: 2000 * 1600 / 3000 =
    // 1066.7 gives 1067, and 3 * 1600 / 1601 = 2.998 gives 3. At 800x600 both sides are within the
    // limit and stay as they are.
    const struct
    {
        int width, height;
        double maxSide;
        const char* expected;
    } cases[] = {
        { 3000, 2000, 1600, "1600x1067 components=3" },
        { 2000, 3000, 1600, "1067x1600 components=3" },
        { 800, 600, 1600, "800x600 components=3" },
        { 1601, 3, 1600, "1600x3 components=3" },
    };
    for (const auto& c : cases) {
        const auto jpeg = kirun::platform::downscaledJPEG(png(c.width, c.height), c.maxSide, 0.8);
        ASSERT_TRUE(jpeg.has_value()) << c.width << "x" << c.height;
        EXPECT_EQ(readWithNode(*jpeg), QString::fromUtf8(c.expected)) << c.width << "x" << c.height;
    }

    EXPECT_FALSE(kirun::platform::downscaledJPEG(QByteArray("not an image"), 1600, 0.8).has_value());
    EXPECT_FALSE(kirun::platform::downscaledJPEG(QByteArray(), 1600, 0.8).has_value());
    // The first 40 bytes hold the PNG signature and header, 33 bytes together, but no pixels: the
    // size is readable and the picture still must be refused.
    EXPECT_FALSE(kirun::platform::downscaledJPEG(png(10, 10).left(40), 1600, 0.8).has_value());
}

TEST(DownscaledJPEG, TransparencyBecomesWhiteAndQualityShowsInTheSize)
{
    QImage clear(200, 200, QImage::Format_ARGB32);
    clear.fill(Qt::transparent);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    clear.save(&buffer, "PNG");
    const auto jpeg = kirun::platform::downscaledJPEG(bytes, 100, 0.9);
    ASSERT_TRUE(jpeg.has_value());
    const QImage back = QImage::fromData(*jpeg, "JPEG");
    // The centre of the 100x100 result. Transparent pixels are stored as black, so without a white
    // background this would be dark; the margin below 255 allows for JPEG loss.
    EXPECT_GT(qGray(back.pixel(50, 50)), 250);

    // A busy pattern, because a flat picture would compress to much the same size at either
    // quality. It is 600 wide and the limit is 600, so no scaling blurs the comparison.
    QImage noise(600, 400, QImage::Format_RGB32);
    for (int y = 0; y < noise.height(); ++y)
        for (int x = 0; x < noise.width(); ++x)
            noise.setPixel(x, y, qRgb((x * 37 + y * 11) % 256, (x * y) % 256, (x ^ y) % 256));
    QByteArray noisy;
    QBuffer noisyBuffer(&noisy);
    noisyBuffer.open(QIODevice::WriteOnly);
    noise.save(&noisyBuffer, "PNG");
    EXPECT_LT(kirun::platform::downscaledJPEG(noisy, 600, 0.3)->size(),
        kirun::platform::downscaledJPEG(noisy, 600, 0.95)->size());
}

} // namespace
