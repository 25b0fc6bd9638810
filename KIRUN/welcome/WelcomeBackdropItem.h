#pragma once

#include "design/PaintedImageItem.h"

#include <QQmlEngine>

namespace kirun::welcome {

// The welcome screen's still backdrop: three soft coloured glows in a field
// 20 % wider than the screen and raised 140 points, and a 64-point grid that
// fades out from left of and above the centre. Drawn once per size.
class WelcomeBackdropItem : public kirun::design::PaintedImageItem
{
    Q_OBJECT
    QML_NAMED_ELEMENT(WelcomeBackdrop)
public:
    explicit WelcomeBackdropItem(QQuickItem* parent = nullptr);
    void paint(QPainter* painter) override;
};

} // namespace kirun::welcome
