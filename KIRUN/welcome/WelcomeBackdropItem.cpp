#include "WelcomeBackdropItem.h"

#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

#include <algorithm>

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

// The grid, masked by an elliptical fade centred at (0.3, 0.45) of the area.
QImage grid(const QSize& size)
{
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setPen(QPen(QColor(0, 0, 0, 10), 1)); // black at 0.04
    for (int x = 0; x <= size.width(); x += 64)
        painter.drawLine(QPointF(x + 0.5, 0), QPointF(x + 0.5, size.height()));
    for (int y = 0; y <= size.height(); y += 64)
        painter.drawLine(QPointF(0, y + 0.5), QPointF(size.width(), y + 0.5));

    // An elliptical gradient: a radial one in a space stretched to the area.
    QRadialGradient mask(QPointF(0, 0), 0.6);
    mask.setColorAt(0.2, Qt::black);
    mask.setColorAt(0.75, Qt::transparent);
    QTransform stretch;
    stretch.translate(0.3 * size.width(), 0.45 * size.height());
    stretch.scale(size.width() / 2.0, size.height() / 2.0);
    QBrush brush(mask);
    brush.setTransform(stretch);
    painter.setCompositionMode(QPainter::CompositionMode_DestinationIn);
    painter.fillRect(image.rect(), brush);
    return image;
}

// The glows, softened by about the 24-point blur they are drawn with: painted
// at a twelfth of the size and smoothly scaled back up.
QImage blurredGlows(const QSize& size)
{
    constexpr double shrink = 12;
    QImage small((QSizeF(size) / shrink).toSize().expandedTo(QSize(1, 1)), QImage::Format_ARGB32_Premultiplied);
    small.fill(Qt::transparent);
    QPainter painter(&small);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.scale(1 / shrink, 1 / shrink);
    paintGlows(painter, size.width());
    painter.end();
    return small.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

} // namespace

WelcomeBackdropItem::WelcomeBackdropItem(QQuickItem* parent)
    : QQuickPaintedItem(parent)
{
    setAntialiasing(true);
}

void WelcomeBackdropItem::paint(QPainter* painter)
{
    const QSize size = boundingRect().size().toSize();
    if (size.isEmpty())
        return;
    painter->drawImage(0, 0, blurredGlows(size));
    painter->drawImage(0, 0, grid(size));
}

} // namespace kirun::welcome
