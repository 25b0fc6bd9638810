// The SVG picture item: fitted and centred at its size, and nothing at all
// for a source it cannot read.
#include "design/SvgPicture.h"

#include <QFile>
#include <QPainter>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using kirun::design::SvgPicture;

namespace {

QImage drawn(SvgPicture& picture, QSize size)
{
    // The item is painted straight into an image, with no window or scene, so its size has to be
    // set by hand before paint.
    picture.setSize(size);
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    // A new QImage holds uninitialised pixels. Without this fill the alpha checks would read
    // whatever was in memory.
    image.fill(Qt::transparent);
    QPainter painter(&image);
    picture.paint(&painter);
    return image;
}

TEST(SvgPicture, IsFittedAndCentredInTheItem)
{
    QTemporaryDir dir;
    const QString file = dir.filePath(u"tall.svg"_s);
    QFile svg(file);
    ASSERT_TRUE(svg.open(QIODevice::WriteOnly));
    // Twice as tall as wide, red all over.
    svg.write(R"(<svg xmlns="http://www.w3.org/2000/svg" width="10" height="20" viewBox="0 0 10 20">)"
              R"(<rect width="10" height="20" fill="#ff0000"/></svg>)");
    // Closing flushes the text to disk. The picture opens the file by its path, so it could
    // otherwise find it empty.
    svg.close();

    SvgPicture picture;
    picture.setSource(QUrl::fromLocalFile(file));
    ASSERT_TRUE(picture.valid());
    const QImage image = drawn(picture, QSize(100, 100));
    // A 50 × 100 column in the middle; the sides stay empty.
    EXPECT_EQ(image.pixelColor(50, 50), QColor(Qt::red));
    // Scaled to the height of 100, the width is 100 × 10 / 20 = 50, and the margin (100 - 50) / 2
    // = 25. The column covers x = 25 to 74, so this pixel sits just inside its top left corner,
    // clear of the edge's smoothing.
    EXPECT_EQ(image.pixelColor(27, 2), QColor(Qt::red));
    EXPECT_EQ(image.pixelColor(10, 50).alpha(), 0);
    EXPECT_EQ(image.pixelColor(90, 50).alpha(), 0);
}

TEST(SvgPicture, DrawsNothingForWhatItCannotRead)
{
    QTemporaryDir dir;
    const QString notSvg = dir.filePath(u"note.svg"_s);
    QFile file(notSvg);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("not a picture");
    file.close();

    const QUrl sources[] = {
        QUrl::fromLocalFile(notSvg),
        QUrl::fromLocalFile(dir.filePath(u"missing.svg"_s)),
        // Never fetched.
        QUrl(u"https://example.com/picture.svg"_s),
        QUrl(),
    };
    // Each source gets a fresh item, so one case cannot pass or fail on what an earlier one left
    // behind.
    for (const QUrl& source : sources) {
        SvgPicture picture;
        picture.setSource(source);
        EXPECT_FALSE(picture.valid()) << source.toString().toStdString();
        const QImage image = drawn(picture, QSize(20, 20));
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x)
                ASSERT_EQ(image.pixelColor(x, y).alpha(), 0) << source.toString().toStdString();
        }
    }
}

} // namespace
