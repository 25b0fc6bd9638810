#include "PaintedImageItem.h"

#include <QImage>
#include <QPainter>
#include <QQuickWindow>
#include <QSGSimpleTextureNode>

namespace kirun::design {

PaintedImageItem::PaintedImageItem(QQuickItem* parent)
    : QQuickItem(parent)
{
    setFlag(ItemHasContents);
}

void PaintedImageItem::update()
{
    m_dirty = true;
    QQuickItem::update();
}

QSGNode* PaintedImageItem::updatePaintNode(QSGNode* old, UpdatePaintNodeData*)
{
    auto* node = static_cast<QSGSimpleTextureNode*>(old);
    const QSize itemSize(qRound(width()), qRound(height()));
    // Qt Quick asks hidden items for their nodes too: nothing is drawn for
    // them until they show.
    if (itemSize.isEmpty() || !window() || !isVisible()) {
        delete node;
        m_dirty = true;
        return nullptr;
    }
    const QSize pixels = itemSize * window()->effectiveDevicePixelRatio();
    if (!node) {
        node = new QSGSimpleTextureNode;
        node->setOwnsTexture(true);
        m_dirty = true;
    }
    if (m_dirty || node->texture()->textureSize() != pixels) {
        QImage image(pixels, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        {
            QPainter painter(&image);
            if (antialiasing())
                painter.setRenderHints(
                    QPainter::Antialiasing | QPainter::TextAntialiasing | QPainter::SmoothPixmapTransform);
            painter.scale(qreal(pixels.width()) / itemSize.width(), qreal(pixels.height()) / itemSize.height());
            paint(&painter);
        }
        // The texture shares the image's pixels; none are kept here.
        node->setTexture(window()->createTextureFromImage(image));
        m_dirty = false;
    }
    node->setRect(0, 0, itemSize.width(), itemSize.height());
    node->setFiltering(smooth() ? QSGTexture::Linear : QSGTexture::Nearest);
    return node;
}

void PaintedImageItem::geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry)
{
    QQuickItem::geometryChange(newGeometry, oldGeometry);
    if (newGeometry.size() != oldGeometry.size())
        update();
}

void PaintedImageItem::itemChange(ItemChange change, const ItemChangeData& value)
{
    if (change == ItemDevicePixelRatioHasChanged || (change == ItemVisibleHasChanged && value.boolValue))
        update();
    QQuickItem::itemChange(change, value);
}

} // namespace kirun::design
