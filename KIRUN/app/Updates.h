#pragma once

#include <QObject>
#include <QQmlEngine>

namespace kirun::app {

// The self-update seam. On Linux the package manager updates the app, so no
// update feed exists and a check is never possible: there is no "Check for
// Updates…" item. A build with a feed would report `canCheck` here.
class Updates : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(bool canCheck READ canCheck CONSTANT)
public:
    using QObject::QObject;
    bool canCheck() const { return false; }
};

} // namespace kirun::app
