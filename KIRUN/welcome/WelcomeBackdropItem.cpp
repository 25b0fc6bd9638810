#include "WelcomeBackdropItem.h"

#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QQuickWindow>
#include <QRadialGradient>
#include <QSGSimpleTextureNode>

#include <algorithm>
#include <cmath>

namespace kirun::welcome {

namespace {

struct Glow
{
    QColor colour;
    double opacity;
    double rx; // × field width
    double ry; // points
    double px;
    double py;
};

constexpr double fieldHeight = 760;
constexpr int gridStep = 64;

void paintGlows(QPainter& painter, double width)
{
    static const Glow glows[] = {
        { QColor(255, 196, 140), 0.5, 0.38, 349.6, 0.18, 0.32 },
        { QColor(255, 168, 196), 0.42, 0.34, 334.4, 0.82, 0.26 },
        { QColor(139, 232, 251), 0.28, 0.26, 273.6, 0.30, 0.80 },
    };
    const double field = 1.2 * width;
    const double left = -0.1 * width;
    const double top = -140;
    for (const Glow& glow : glows) {
        const double rx = glow.rx * field;
        const QPointF centre(left + glow.px * field, top + glow.py * fieldHeight);
        QColor inner = glow.colour;
        inner.setAlphaF(float(glow.opacity));
        QColor outer = glow.colour;
        outer.setAlphaF(0);
        QRadialGradient gradient(centre, 0.7 * std::max(rx, glow.ry));
        gradient.setColorAt(0, inner);
        gradient.setColorAt(1, outer);
        QPainterPath ellipse;
        ellipse.addEllipse(centre, rx, glow.ry);
        painter.fillPath(ellipse, gradient);
    }
}

// The glows, softened by about the 24-point blur they are drawn with:
// painted at a twelfth of the size, to be drawn smoothly scaled back up.
QImage smallGlows(const QSizeF& size)
{
    constexpr double shrink = 12;
    QImage small((size / shrink).toSize().expandedTo(QSize(1, 1)), QImage::Format_ARGB32_Premultiplied);
    small.fill(Qt::transparent);
    QPainter painter(&small);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.scale(1 / shrink, 1 / shrink);
    paintGlows(painter, size.width());
    painter.end();
    return small;
}

// The grid's colour: black at 0.04, faded by an elliptical mask centred at
// (0.3, 0.45) of the area.
QBrush gridBrush(const QSizeF& size)
{
    // An elliptical gradient: a radial one in a space stretched to the area.
    QRadialGradient fade(QPointF(0, 0), 0.6);
    fade.setColorAt(0.2, QColor(0, 0, 0, 10));
    fade.setColorAt(0.75, QColor(0, 0, 0, 0));
    QTransform stretch;
    stretch.translate(0.3 * size.width(), 0.45 * size.height());
    stretch.scale(size.width() / 2.0, size.height() / 2.0);
    QBrush brush(fade);
    brush.setTransform(stretch);
    return brush;
}

// A grid line's picture and where it lies, in device pixels.
struct LinePicture
{
    QImage image;
    QRect pixels;
};

// The picture's columns become its rows.
QImage transposed(const QImage& image)
{
    QImage result(image.height(), image.width(), image.format());
    for (int y = 0; y < image.height(); ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x)
            reinterpret_cast<QRgb*>(result.scanLine(x))[y] = row[x];
    }
    return result;
}

// The one-point-wide grid line `line` (in points) as a picture of the pixels
// it lights, cut to the stretch the fade leaves visible; null where the fade
// hides it all.
LinePicture gridLine(const QSizeF& size, qreal ratio, const QRectF& line)
{
    const QRect pixels = QRectF(line.topLeft() * ratio, line.size() * ratio)
                             .toAlignedRect()
                             .intersected(QRect(QPoint(0, 0), (size * ratio).toSize()));
    if (pixels.isEmpty())
        return {};
    // The line is drawn lying along the picture's rows, a vertical one
    // through a painter that swaps x and y: drawn standing, each of its
    // pixels would be a span of its own, and the raster engine hands a
    // drawing of that many spans to a pool of threads it starts for it.
    const bool vertical = line.height() > line.width();
    QImage strip(vertical ? pixels.size().transposed() : pixels.size(), QImage::Format_ARGB32_Premultiplied);
    strip.fill(Qt::transparent);
    {
        QPainter painter(&strip);
        painter.setTransform(vertical ? QTransform(0, 1, 1, 0, -pixels.top(), -pixels.left())
                                      : QTransform::fromTranslate(-pixels.left(), -pixels.top()));
        painter.scale(ratio, ratio);
        painter.fillRect(line, gridBrush(size));
    }
    // Only the stretch that the fade leaves visible is kept.
    const auto lit = [&strip](int x) {
        for (int y = 0; y < strip.height(); ++y) {
            if (qAlpha(reinterpret_cast<const QRgb*>(strip.constScanLine(y))[x]) != 0)
                return true;
        }
        return false;
    };
    int first = 0;
    while (first < strip.width() && !lit(first))
        ++first;
    if (first == strip.width())
        return {};
    int last = strip.width() - 1;
    while (!lit(last))
        --last;
    const QImage kept = strip.copy(first, 0, last - first + 1, strip.height());
    if (vertical)
        return { transposed(kept), QRect(pixels.left(), pixels.top() + first, kept.height(), kept.width()) };
    return { kept, QRect(pixels.left() + first, pixels.top(), kept.width(), kept.height()) };
}

} // namespace

WelcomeBackdropItem::WelcomeBackdropItem(QQuickItem* parent)
    : RedrawnItem(parent)
{ }

QSGNode* WelcomeBackdropItem::redraw(QSGNode* old, bool stale)
{
    if (old && !stale)
        return old;
    delete old;
    const QSizeF size(qRound(width()), qRound(height()));
    auto* root = new QSGNode;
    root->appendChildNode(pictureNode(smallGlows(size), QRectF(QPointF(0, 0), size), true));
    const qreal ratio = window()->effectiveDevicePixelRatio();
    const auto append = [&](const QRectF& place) {
        const LinePicture line = gridLine(size, ratio, place);
        if (!line.image.isNull()) {
            const QRectF rect(QPointF(line.pixels.topLeft()) / ratio, QSizeF(line.pixels.size()) / ratio);
            root->appendChildNode(pictureNode(line.image, rect, false));
        }
    };
    const double w = size.width();
    const double h = size.height();
    for (int x = 0; x < w; x += gridStep)
        append(QRectF(x, 0, 1, h));
    for (int y = 0; y < h; y += gridStep)
        append(QRectF(0, y, w, 1));
    return root;
}

} // namespace kirun::welcome

#include "moc_WelcomeBackdropItem.cpp"
