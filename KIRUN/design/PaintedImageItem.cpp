/*
 * Paints the item into an image of device pixels, turns it into a texture and shows that through
 * one texture node. The node is reused between frames; the image is painted again only when the
 * item is stale or its pixel size has changed.
 */
#include "PaintedImageItem.h"

#include <QImage>
#include <QPainter>
#include <QQuickWindow>
#include <QSGSimpleTextureNode>

namespace kirun::design {

PaintedImageItem::PaintedImageItem(QQuickItem* parent)
    : RedrawnItem(parent)
{ }

QSGNode* PaintedImageItem::redraw(QSGNode* old, bool stale)
{
    auto* node = static_cast<QSGSimpleTextureNode*>(old);
    const QSize itemSize(qRound(width()), qRound(height()));
    const QSize pixels = itemSize * window()->effectiveDevicePixelRatio();
    if (!node) {
        node = new QSGSimpleTextureNode;
        // The node deletes its texture when it gets a new one or is itself deleted.
        node->setOwnsTexture(true);
    }
    if (stale || !node->texture() || node->texture()->textureSize() != pixels) {
        QImage image(pixels, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        {
            QPainter painter(&image);
            if (antialiasing())
                painter.setRenderHints(
                    QPainter::Antialiasing | QPainter::TextAntialiasing | QPainter::SmoothPixmapTransform);
            // The scale comes from the rounded sizes, so the painting fills the image exactly: 101
            // points at ratio 1.25 give 126 pixels and a scale of 126/101. The base class has
            // already ruled out a zero size.
            painter.scale(qreal(pixels.width()) / itemSize.width(), qreal(pixels.height()) / itemSize.height());
            paint(&painter);
        }
        // The texture shares the image's pixels; none are kept here.
        node->setTexture(window()->createTextureFromImage(image));
    }
    node->setRect(0, 0, itemSize.width(), itemSize.height());
    node->setFiltering(smooth() ? QSGTexture::Linear : QSGTexture::Nearest);
    return node;
}

} // namespace kirun::design

#include "moc_PaintedImageItem.cpp"
