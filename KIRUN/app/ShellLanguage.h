#pragma once

#include "KirunKit/app/Catalog.h"
#include "KirunKit/shell/LanguageSaves.h"

#include <QObject>
#include <QQmlEngine>
#include <QString>
#include <QStringList>

namespace kirun::app {

// The one home of the interface language: chosen by the root view from the
// account, the welcome screen's choice and the device; applied to the
// process-wide interface locale (which installs the translations) and by
// re-translating every text on screen; remembered for the next start, where
// it stands for the device's language (the signed-out screens use it); and
// saved to the account when the account menu changes it, one save at a time
// (the last choice wins on the service and in the app). The window makes the
// one instance and hands it down to the views that need it.
class ShellLanguage : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString current READ current NOTIFY currentChanged)
    Q_PROPERTY(QStringList shipped READ shipped CONSTANT)
    // The languages the menus offer, in catalog order.
    Q_PROPERTY(QList<kirun::Language> interfaceLanguages READ interfaceLanguages CONSTANT)
    Q_PROPERTY(bool saving READ saving NOTIFY savingChanged)
public:
    explicit ShellLanguage(QObject* parent = nullptr);
    // Saves the account's choices with `save` instead of on the service.
    explicit ShellLanguage(LanguageSaves::Save save, QObject* parent = nullptr);

    // The localisations the app ships, "en" first.
    static QStringList shippedLanguages();
    QStringList shipped() const { return shippedLanguages(); }
    QString current() const { return m_current; }
    const QList<Language>& interfaceLanguages() const { return Catalog::interfaceLanguages(); }
    // The language's place in `interfaceLanguages`, or -1.
    Q_INVOKABLE int indexOf(const QString& code) const;

    // `accountLanguage` counts only for an onboarded account.
    Q_INVOKABLE QString choose(const QString& accountLanguage, bool onboarded, const QString& welcomeChoice) const;
    Q_INVOKABLE bool isRightToLeft(const QString& language) const;
    // Loads the language's translations and re-translates the window's texts.
    Q_INVOKABLE void apply(const QString& language);
    // Keeps the language as the app's own preference for the next start.
    Q_INVOKABLE void remember(const QString& language);
    // Saves the account's interface language. A failed save changes nothing
    // and shows nothing: the menu shows the account's language again.
    Q_INVOKABLE void save(const QString& code);
    bool saving() const { return m_saves.saving(); }

    // The preference kept by `remember`, or nothing.
    static QString remembered();
    static constexpr const char* preferenceKey = "interface/languages";

Q_SIGNALS:
    void currentChanged();
    void savingChanged();

private:
    QString m_current;
    QString m_device;
    LanguageSaves m_saves;
};

} // namespace kirun::app
