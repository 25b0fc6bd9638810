#pragma once

#include "RedrawnItem.h"

#include <QtQml/qqmlregistration.h>

namespace kirun::design {

// An item drawn with QPainter into one image of its size in device pixels,
// which the scene graph then shows as it is. Unlike QQuickPaintedItem it
// holds that image once: Qt Quick's software renderer gives a painted item
// a blank image and paints a second one, and the welcome screen's backdrop,
// shadows and pictures held twice their pixels for the first frame.
class PaintedImageItem : public kirun::design::RedrawnItem
{
    Q_OBJECT
    QML_ANONYMOUS

public:
    explicit PaintedImageItem(QQuickItem* parent = nullptr);

    // Draws the item over (0, 0, width, height) in item coordinates; the
    // painter is scaled to device pixels and antialiased when the item is.
    virtual void paint(QPainter* painter) = 0;

protected:
    QSGNode* redraw(QSGNode* old, bool stale) override;
};

} // namespace kirun::design
