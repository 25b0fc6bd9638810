#pragma once

#include "PaintedImageItem.h"

#include <QColor>
#include <QImage>
#include <QRectF>
#include <QtQml/qqmlregistration.h>

namespace kirun::design {

// The blurred shadow of a rounded rectangle as an image of `canvas` pixels:
// the shape at `shape`, blurred like a Gaussian of deviation `sigma` (three
// box blurs), in `color`.
QImage softShadowImage(QSize canvas, const QRectF& shape, qreal cornerRadius, qreal sigma, const QColor& color);

// The same shadow made small: away from the corners every row (and column)
// of the shadow is like the next, so only the corners and one row and column
// between them are blurred, and `drawSoftShadow` repeats that row and column
// over the canvas. A card's shadow then costs the blur of its corners, not of
// its whole area.
struct SoftShadowParts
{
    QImage image; // the canvas less `removed` pixels; null for no shadow
    QSize canvas;
    QPoint middle; // the image's repeated column (x) and row (y)
    QSize removed; // pixels of the canvas the repeats stand for, across and down
};
SoftShadowParts softShadowParts(
    QSize canvas, const QRectF& shape, qreal cornerRadius, qreal sigma, const QColor& color);
// Draws the parts over the canvas at the painter's origin, the same pixels
// as `softShadowImage` with the same arguments.
void drawSoftShadow(QPainter& painter, const SoftShadowParts& parts);

// Paints the shadow over the whole item from its parts, kept until the size
// or the look changes. The shadow is made once per size: a Canvas with a
// shadow blur repainted on the main thread in every layout pass, seconds per
// card in a debug build and most of a window's first frame.
class SoftShadowPainter : public kirun::design::PaintedImageItem
{
    Q_OBJECT
    QML_ELEMENT
    // The shape, in the item's coordinates.
    Q_PROPERTY(QRectF shape READ shape WRITE setShape NOTIFY lookChanged)
    Q_PROPERTY(qreal cornerRadius READ cornerRadius WRITE setCornerRadius NOTIFY lookChanged)
    Q_PROPERTY(qreal sigma READ sigma WRITE setSigma NOTIFY lookChanged)
    Q_PROPERTY(QColor color READ color WRITE setColor NOTIFY lookChanged)

public:
    explicit SoftShadowPainter(QQuickItem* parent = nullptr);

    QRectF shape() const { return m_shape; }
    void setShape(const QRectF& shape);
    qreal cornerRadius() const { return m_cornerRadius; }
    void setCornerRadius(qreal radius);
    qreal sigma() const { return m_sigma; }
    void setSigma(qreal sigma);
    QColor color() const { return m_color; }
    void setColor(const QColor& color);

    void paint(QPainter* painter) override;

Q_SIGNALS:
    void lookChanged();

private:
    void changed();

    QRectF m_shape;
    qreal m_cornerRadius = 0;
    qreal m_sigma = 5;
    QColor m_color = QColor(0, 0, 0, 41);
    SoftShadowParts m_parts; // no image when the look changed
};

} // namespace kirun::design
