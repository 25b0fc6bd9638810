#pragma once

#include "KirunKit/shell/LanguageSaves.h"

#include <QObject>
#include <QQmlEngine>

namespace kirun::app {

// The account menu's interface-language choice, saved to the account one
// save at a time (the last choice wins on the service and in the app). A
// failed save changes nothing and shows nothing.
class AccountLanguage : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(bool saving READ saving NOTIFY savingChanged)
public:
    explicit AccountLanguage(QObject* parent = nullptr);

    Q_INVOKABLE void choose(const QString& code);
    bool saving() const;

signals:
    void savingChanged();

private:
    LanguageSaves m_saves;
};

} // namespace kirun::app
