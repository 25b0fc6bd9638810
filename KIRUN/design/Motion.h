#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

namespace kirun::design {

// Whether the desktop asks for reduced motion (GNOME's "enable-animations"
// read through the desktop portal); animations that only decorate stand
// still while it is on.
class Motion : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(bool reduced READ reduced NOTIFY reducedChanged)

public:
    explicit Motion(QObject* parent = nullptr);
    bool reduced() const;

Q_SIGNALS:
    void reducedChanged();
};

} // namespace kirun::design
