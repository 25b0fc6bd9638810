// The rounded shape's shadow: full colour under the shape, a Gaussian fall
// across its edges, nothing beyond the blur, the same on every side.
#include "design/SoftShadowPainter.h"

#include <QPainter>

#include <gtest/gtest.h>

namespace {

using kirun::design::drawSoftShadow;
using kirun::design::softShadowImage;
using kirun::design::softShadowParts;

int alphaAt(const QImage& image, int x, int y)
{
    return qAlpha(image.pixel(x, y));
}

TEST(SoftShadow, FallsOffAcrossTheEdgeLikeAGaussianAndIsSymmetric)
{
    const QColor color(0, 0, 0, 200);
    const qreal sigma = 8;
    // A 100 × 60 shape with 40 px around it.
    const QImage image = softShadowImage(QSize(180, 140), QRectF(40, 40, 100, 60), 12, sigma, color);
    ASSERT_EQ(image.size(), QSize(180, 140));

    EXPECT_NEAR(alphaAt(image, 90, 70), 200, 2); // under the middle of the shape
    EXPECT_EQ(alphaAt(image, 0, 0), 0); // beyond the blur
    EXPECT_EQ(alphaAt(image, 179, 139), 0);
    // Across the left edge (x = 40) on the middle row: about half at the
    // edge, about 16 % one deviation outside, about 84 % one deviation in.
    EXPECT_NEAR(alphaAt(image, 40, 70), 100, 12);
    EXPECT_NEAR(alphaAt(image, 32, 70), 32, 12);
    EXPECT_NEAR(alphaAt(image, 48, 70), 168, 12);
    for (int x = 10; x < 60; ++x)
        EXPECT_LE(alphaAt(image, x, 70), alphaAt(image, x + 1, 70)) << x;
    // Mirror images left to right and top to bottom.
    for (int offset : { 0, 5, 20, 35 }) {
        EXPECT_NEAR(alphaAt(image, 40 - offset, 70), alphaAt(image, 139 + offset, 70), 2) << offset;
        EXPECT_NEAR(alphaAt(image, 90, 40 - offset), alphaAt(image, 90, 99 + offset), 2) << offset;
    }
}

TEST(SoftShadow, AnEmptyShapeOrCanvasDrawsNothing)
{
    EXPECT_TRUE(softShadowImage(QSize(0, 10), QRectF(0, 0, 5, 5), 2, 3, Qt::black).isNull());
    EXPECT_TRUE(softShadowImage(QSize(10, 10), QRectF(2, 2, 0, 5), 2, 3, Qt::black).isNull());
}

// The shadow drawn from its parts is the whole shadow, pixel for pixel:
// wide and tall cards (parts made small both ways), a bubble too low to
// shrink downwards, a circle (nothing alike to leave out), fractional edges,
// no blur.
TEST(SoftShadow, ItsPartsDrawTheWholeShadow)
{
    struct Case
    {
        QSize canvas;
        QRectF shape;
        qreal cornerRadius;
        qreal sigma;
    };
    const Case cases[] = {
        { QSize(600, 460), QRectF(50, 62, 500, 360), 24, 16 },
        { QSize(400, 90), QRectF(28, 36, 344, 38), 16, 9 },
        { QSize(148, 148), QRectF(36, 46, 76, 76), 38, 12 },
        { QSize(333, 221), QRectF(20.5, 19.25, 290.5, 180.75), 12, 5.5 },
        { QSize(300, 200), QRectF(10, 10, 280, 180), 8, 0 },
        { QSize(90, 70), QRectF(30, 30, 30, 10), 4, 3 },
    };
    const QColor color(10, 20, 40, 90);
    for (const Case& c : cases) {
        const QImage whole = softShadowImage(c.canvas, c.shape, c.cornerRadius, c.sigma, color);
        const auto parts = softShadowParts(c.canvas, c.shape, c.cornerRadius, c.sigma, color);
        QImage drawn(c.canvas, QImage::Format_ARGB32_Premultiplied);
        drawn.fill(Qt::transparent);
        {
            QPainter painter(&drawn);
            painter.setRenderHint(QPainter::SmoothPixmapTransform);
            drawSoftShadow(painter, parts);
        }
        EXPECT_EQ(drawn, whole) << c.canvas.width() << "x" << c.canvas.height();
    }
    // The wide card is blurred at a fraction of its size.
    const auto card = softShadowParts(QSize(600, 460), QRectF(50, 62, 500, 360), 24, 16, color);
    EXPECT_LT(card.image.width() * card.image.height(), 600 * 460 / 4);
}

} // namespace
