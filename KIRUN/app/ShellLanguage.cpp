#include "app/ShellLanguage.h"

#include "KirunKit/app/Catalog.h"
#include "KirunKit/shell/InterfaceLanguage.h"

#include <QCoreApplication>
#include <QDir>
#include <QGuiApplication>
#include <QLocale>
#include <QSettings>

namespace kirun::app {

namespace {

const QString translationsFolder = QStringLiteral(":/i18n");

} // namespace

ShellLanguage::ShellLanguage(QObject* parent)
    : QObject(parent)
{ }

QStringList ShellLanguage::shippedLanguages()
{
    QStringList languages { QStringLiteral("en") };
    const QStringList files = QDir(translationsFolder).entryList({ QStringLiteral("kirun_*.qm") }, QDir::Files);
    for (const QString& file : files) {
        const QString language = file.mid(6, file.size() - 6 - 3);
        if (!languages.contains(language))
            languages.append(language);
    }
    return languages;
}

QString ShellLanguage::choose(const QString& accountLanguage, bool onboarded, const QString& welcomeChoice) const
{
    const auto present = [](const QString& text) -> std::optional<QString> {
        return text.isEmpty() ? std::nullopt : std::optional<QString>(text);
    };
    const QString device = InterfaceLanguage::languageCode(QLocale::system().name());
    return InterfaceLanguage::choose(onboarded ? present(accountLanguage) : std::nullopt, present(welcomeChoice),
        present(device), shippedLanguages());
}

QVariantList ShellLanguage::interfaceLanguages() const
{
    QVariantList languages;
    for (const Language& language : Catalog::interfaceLanguages())
        languages.append(
            QVariantMap { { QStringLiteral("code"), language.code }, { QStringLiteral("native"), language.native } });
    return languages;
}

bool ShellLanguage::isRightToLeft(const QString& language) const
{
    return InterfaceLanguage::isRightToLeft(language);
}

void ShellLanguage::apply(const QString& language)
{
    if (language == m_current)
        return;
    m_current = language;
    if (m_translator) {
        QCoreApplication::removeTranslator(m_translator.get());
        m_translator.reset();
    }
    auto translator = std::make_unique<QTranslator>();
    if (translator->load(QStringLiteral("kirun_") + language, translationsFolder)) {
        QCoreApplication::installTranslator(translator.get());
        m_translator = std::move(translator);
    }
    // Dates and numbers drawn by views follow the same language.
    QLocale::setDefault(QLocale(language));
    if (QQmlEngine* engine = qmlEngine(this))
        engine->retranslate();
    emit currentChanged();
}

void ShellLanguage::remember(const QString& language)
{
    QSettings().setValue(QString::fromLatin1(preferenceKey), QStringList { language });
}

QString ShellLanguage::remembered()
{
    const QStringList languages = QSettings().value(QString::fromLatin1(preferenceKey)).toStringList();
    return languages.isEmpty() ? QString() : languages.constFirst();
}

} // namespace kirun::app
