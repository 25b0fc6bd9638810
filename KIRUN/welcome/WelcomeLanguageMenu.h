#pragma once

#include "KirunKit/app/Catalog.h"

#include <QObject>
#include <QQmlEngine>

namespace kirun::welcome {

// The welcome screen's language menu: the twelve interface languages by their
// own names, and the label of the language in effect.
class WelcomeLanguageMenu : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(QList<kirun::Language> languages READ languages CONSTANT)
public:
    using QObject::QObject;

    // In menu order.
    const QList<Language>& languages() const { return Catalog::interfaceLanguages(); }
    Q_INVOKABLE QString label(const QString& localeID) const;
};

} // namespace kirun::welcome
