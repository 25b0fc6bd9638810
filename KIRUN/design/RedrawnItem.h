#pragma once

#include <QQuickItem>
#include <QtQml/qqmlregistration.h>

class QImage;
class QSGSimpleTextureNode;

namespace kirun::design {

// An item that makes its scene-graph nodes again only when it is stale:
// when asked (update()), when its size or the window's pixel ratio changes,
// or when it shows again. While it is hidden, has no size or no window it
// holds no nodes at all; Qt Quick asks hidden items for their nodes too.
class RedrawnItem : public QQuickItem
{
    Q_OBJECT
    QML_ANONYMOUS

public:
    explicit RedrawnItem(QQuickItem* parent = nullptr);

    // Makes the item's nodes again for the next frame.
    void update();

protected:
    // The item's nodes for the next frame, given the last ones (`old`, null
    // the first time); `stale` says they must be made again.
    virtual QSGNode* redraw(QSGNode* old, bool stale) = 0;
    // A node showing `image` over `rect` (item points), which owns the
    // texture: the texture then holds the only copy of the pixels.
    QSGSimpleTextureNode* pictureNode(const QImage& image, const QRectF& rect, bool smooth) const;

    QSGNode* updatePaintNode(QSGNode* old, UpdatePaintNodeData* data) final;
    void geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) override;
    void itemChange(ItemChange change, const ItemChangeData& value) override;

private:
    bool m_stale = true;
};

} // namespace kirun::design
