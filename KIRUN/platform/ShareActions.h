#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

namespace kirun::platform {

// Replaces the clipboard's whole content with `text`.
void copyText(const QString& text);

// What the share menu does with a text: copy it, or put it into a new
// e-mail (the desktop portal's composer, else a mailto: address).
class ShareActions : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
public:
    using QObject::QObject;

    // Replaces the clipboard's whole content with `text`.
    Q_INVOKABLE void copy(const QString& text) const;
    // A new e-mail whose body is `text`.
    Q_INVOKABLE void email(const QString& text) const;
};

} // namespace kirun::platform
