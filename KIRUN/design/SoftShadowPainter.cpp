#include "SoftShadowPainter.h"

#include <QPainter>
#include <QPainterPath>
#include <QQuickWindow>

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

namespace kirun::design {

namespace {

// Widths of three box blurs whose sum of passes approximates a Gaussian of
// deviation `sigma`.
std::array<int, 3> boxWidths(qreal sigma)
{
    const qreal ideal = std::sqrt(12 * sigma * sigma / 3 + 1);
    int lower = int(std::floor(ideal));
    if (lower % 2 == 0)
        --lower;
    const int upper = lower + 2;
    const qreal m = std::round((12 * sigma * sigma - 3 * lower * lower - 12 * lower - 9) / (-4 * lower - 4));
    std::array<int, 3> widths {};
    for (int i = 0; i < 3; ++i)
        widths[std::size_t(i)] = std::max(1, i < m ? lower : upper);
    return widths;
}

// One box blur of `count` values `stride` apart, in place, through `line`.
void boxBlurLine(uchar* values, int count, qsizetype stride, int radius, std::vector<int>& line)
{
    line.assign(std::size_t(count), 0);
    for (int i = 0; i < count; ++i)
        line[std::size_t(i)] = values[i * stride];
    const int width = 2 * radius + 1;
    int sum = 0;
    const auto at = [&](int i) { return i < 0 || i >= count ? 0 : line[std::size_t(i)]; };
    for (int i = -radius; i <= radius; ++i)
        sum += at(i);
    for (int i = 0; i < count; ++i) {
        values[i * stride] = uchar((sum + width / 2) / width);
        sum += at(i + radius + 1) - at(i - radius);
    }
}

void blurAlpha(QImage& mask, qreal sigma)
{
    if (sigma <= 0)
        return;
    std::vector<int> line;
    for (const int width : boxWidths(sigma)) {
        const int radius = (width - 1) / 2;
        if (radius == 0)
            continue;
        for (int y = 0; y < mask.height(); ++y)
            boxBlurLine(mask.scanLine(y), mask.width(), 1, radius, line);
        for (int x = 0; x < mask.width(); ++x)
            boxBlurLine(mask.bits() + x, mask.height(), mask.bytesPerLine(), radius, line);
    }
}

} // namespace

QImage softShadowImage(QSize canvas, const QRectF& shape, qreal cornerRadius, qreal sigma, const QColor& color)
{
    if (canvas.isEmpty() || shape.isEmpty())
        return {};
    QImage mask(canvas, QImage::Format_Alpha8);
    mask.fill(0);
    {
        QPainter painter(&mask);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        painter.setBrush(Qt::black);
        const qreal r = std::min({ cornerRadius, shape.width() / 2, shape.height() / 2 });
        painter.drawRoundedRect(shape, r, r);
    }
    blurAlpha(mask, sigma);

    QImage shadow(canvas, QImage::Format_ARGB32_Premultiplied);
    shadow.fill(color);
    QPainter painter(&shadow);
    painter.setCompositionMode(QPainter::CompositionMode_DestinationIn);
    painter.drawImage(0, 0, mask);
    return shadow;
}

SoftShadowPainter::SoftShadowPainter(QQuickItem* parent)
    : QQuickPaintedItem(parent)
{ }

void SoftShadowPainter::setShape(const QRectF& shape)
{
    if (shape == m_shape)
        return;
    m_shape = shape;
    changed();
    Q_EMIT lookChanged();
}

void SoftShadowPainter::setCornerRadius(qreal radius)
{
    if (qFuzzyCompare(radius, m_cornerRadius))
        return;
    m_cornerRadius = radius;
    changed();
    Q_EMIT lookChanged();
}

void SoftShadowPainter::setSigma(qreal sigma)
{
    if (qFuzzyCompare(sigma, m_sigma))
        return;
    m_sigma = sigma;
    changed();
    Q_EMIT lookChanged();
}

void SoftShadowPainter::setColor(const QColor& color)
{
    if (color == m_color)
        return;
    m_color = color;
    changed();
    Q_EMIT lookChanged();
}

void SoftShadowPainter::changed()
{
    m_image = QImage();
    update();
}

void SoftShadowPainter::paint(QPainter* painter)
{
    const qreal ratio = window() ? window()->effectiveDevicePixelRatio() : 1.0;
    const QSize pixels = (size() * ratio).toSize();
    // A new size is painted anew; a new look has dropped the image.
    if (m_image.isNull() || m_image.size() != pixels) {
        const QRectF shape(m_shape.topLeft() * ratio, m_shape.size() * ratio);
        m_image = softShadowImage(pixels, shape, m_cornerRadius * ratio, m_sigma * ratio, m_color);
        m_image.setDevicePixelRatio(ratio);
    }
    if (!m_image.isNull())
        painter->drawImage(QPointF(0, 0), m_image);
}

} // namespace kirun::design
