#pragma once

#include "design/RedrawnItem.h"

#include <QtQml/qqmlregistration.h>

namespace kirun::welcome {

// The welcome screen's still backdrop: three soft coloured glows in a field
// 20 % wider than the screen and raised 140 points, and a 64-point grid that
// fades out from left of and above the centre.
//
// No picture of the whole window is made: the glows are one small picture
// that the scene graph stretches over the item, and each grid line is a
// picture of its visible stretch only. The window-sized picture this once
// was held 3.7 MB and took most of the first frame's drawing.
class WelcomeBackdropItem : public kirun::design::RedrawnItem
{
    Q_OBJECT
    QML_NAMED_ELEMENT(WelcomeBackdrop)
public:
    explicit WelcomeBackdropItem(QQuickItem* parent = nullptr);

protected:
    QSGNode* redraw(QSGNode* old, bool stale) override;
};

} // namespace kirun::welcome
