#pragma once

#include <QObject>
#include <QQmlEngine>
#include <QVariantList>

namespace kirun::welcome {

// The welcome screen's language menu: the twelve interface languages by their
// own names, and the label of the language in effect.
class WelcomeLanguageMenu : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(QVariantList languages READ languages CONSTANT)
public:
    using QObject::QObject;

    // [{ code, native }] in menu order.
    QVariantList languages() const;
    Q_INVOKABLE QString label(const QString& localeID) const;
};

} // namespace kirun::welcome
