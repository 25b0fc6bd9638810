/*
 * Keeps a stale flag between frames and hands it to the subclass's `redraw`, which decides what to
 * rebuild. The flag is set by `update`, by a new size or pixel ratio and by showing again, and
 * cleared once `redraw` has run.
 */
#include "RedrawnItem.h"

#include <QImage>
#include <QQuickWindow>
#include <QSGSimpleTextureNode>

namespace kirun::design {

RedrawnItem::RedrawnItem(QQuickItem* parent)
    : QQuickItem(parent)
{
    setFlag(ItemHasContents);
}

void RedrawnItem::update()
{
    // `QQuickItem::update` is not virtual: called through a base pointer it schedules a frame
    // without setting this flag.
    m_stale = true;
    QQuickItem::update();
}

QSGNode* RedrawnItem::updatePaintNode(QSGNode* old, UpdatePaintNodeData*)
{
    if (qRound(width()) <= 0 || qRound(height()) <= 0 || !window() || !isVisible()) {
        delete old;
        // The nodes are gone, so the next visible frame must build them from nothing.
        m_stale = true;
        return nullptr;
    }
    QSGNode* node = redraw(old, m_stale);
    m_stale = false;
    return node;
}

void RedrawnItem::geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry)
{
    QQuickItem::geometryChange(newGeometry, oldGeometry);
    // A mere move keeps the nodes.
    if (newGeometry.size() != oldGeometry.size())
        update();
}

void RedrawnItem::itemChange(ItemChange change, const ItemChangeData& value)
{
    if (change == ItemDevicePixelRatioHasChanged || (change == ItemVisibleHasChanged && value.boolValue))
        update();
    QQuickItem::itemChange(change, value);
}

QSGSimpleTextureNode* RedrawnItem::pictureNode(const QImage& image, const QRectF& rect, bool smooth) const
{
    auto* node = new QSGSimpleTextureNode;
    node->setOwnsTexture(true);
    node->setTexture(window()->createTextureFromImage(image));
    node->setRect(rect);
    node->setFiltering(smooth ? QSGTexture::Linear : QSGTexture::Nearest);
    return node;
}

} // namespace kirun::design

#include "moc_RedrawnItem.cpp"
