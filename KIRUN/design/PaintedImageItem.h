#pragma once

#include <QQuickItem>
#include <QtQml/qqmlregistration.h>

namespace kirun::design {

// An item drawn with QPainter into one image of its size in device pixels,
// which the scene graph then shows as it is. Unlike QQuickPaintedItem it
// holds that image once: Qt Quick's software renderer gives a painted item
// a blank image and paints a second one, and the welcome screen's backdrop,
// shadows and pictures held twice their pixels for the first frame.
class PaintedImageItem : public QQuickItem
{
    Q_OBJECT
    QML_ANONYMOUS

public:
    explicit PaintedImageItem(QQuickItem* parent = nullptr);

    // Draws the item over (0, 0, width, height) in item coordinates; the
    // painter is scaled to device pixels and antialiased when the item is.
    virtual void paint(QPainter* painter) = 0;
    // Draws the item again for the next frame.
    void update();

protected:
    QSGNode* updatePaintNode(QSGNode* node, UpdatePaintNodeData* data) override;
    void geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) override;
    void itemChange(ItemChange change, const ItemChangeData& value) override;

private:
    bool m_dirty = true;
};

} // namespace kirun::design
