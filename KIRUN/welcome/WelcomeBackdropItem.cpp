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

// The grid's lines, black at 0.04, faded by an elliptical mask centred at
// (0.3, 0.45) of the area: the lines are drawn with the faded colour, so
// only their pixels are touched.
void paintGrid(QPainter& painter, const QSize& size)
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
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setPen(QPen(brush, 1));
    for (int x = 0; x <= size.width(); x += 64)
        painter.drawLine(QPoint(x, 0), QPoint(x, size.height()));
    for (int y = 0; y <= size.height(); y += 64)
        painter.drawLine(QPoint(0, y), QPoint(size.width(), y));
    painter.restore();
}

// The glows, softened by about the 24-point blur they are drawn with:
// painted at a twelfth of the size, to be drawn smoothly scaled back up.
QImage smallGlows(const QSize& size)
{
    constexpr double shrink = 12;
    QImage small((QSizeF(size) / shrink).toSize().expandedTo(QSize(1, 1)), QImage::Format_ARGB32_Premultiplied);
    small.fill(Qt::transparent);
    QPainter painter(&small);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.scale(1 / shrink, 1 / shrink);
    paintGlows(painter, size.width());
    painter.end();
    return small;
}

} // namespace

WelcomeBackdropItem::WelcomeBackdropItem(QQuickItem* parent)
    : design::PaintedImageItem(parent)
{
    setAntialiasing(true);
}

void WelcomeBackdropItem::paint(QPainter* painter)
{
    const QSize size = boundingRect().size().toSize();
    if (size.isEmpty())
        return;
    // Scaled straight onto the item, not into a window-sized image first.
    painter->save();
    painter->setRenderHint(QPainter::SmoothPixmapTransform);
    painter->drawImage(QRectF(QPointF(0, 0), QSizeF(size)), smallGlows(size));
    painter->restore();
    paintGrid(*painter, size);
}

} // namespace kirun::welcome
