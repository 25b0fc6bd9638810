#include "app/ShellLanguage.h"

#include "KirunKit/api/AccountEndpoints.h"
#include "KirunKit/app/AppInstance.h"
#include "KirunKit/app/AppModel.h"
#include "KirunKit/client/AuthSession.h"
#include "KirunKit/design/InterfaceLocale.h"
#include "KirunKit/shell/InterfaceLanguage.h"

#include <QCoreApplication>
#include <QDir>
#include <QGuiApplication>
#include <QLocale>
#include <QSettings>

#include <algorithm>

namespace kirun::app {

namespace {

// The device's language as this app sees it: the one the app was last shown
// in when a signed-in account left it, else the system's. Read once, at
// start, so a change during the run counts from the next start.
QString deviceLanguageAtStart()
{
    const QString remembered = ShellLanguage::remembered();
    return InterfaceLanguage::languageCode(remembered.isEmpty() ? QLocale::system().name() : remembered);
}

QCoro::Task<void> saveForAccount(QString code)
{
    AppModel& app = appModel();
    ProfilePatch patch;
    patch.uiLang = code;
    try {
        const User account = co_await app.session().send(Endpoints::updateProfile(patch), &app);
        app.apply(account);
    } catch (const std::exception&) {
        // The account keeps its language.
    }
}

} // namespace

ShellLanguage::ShellLanguage(QObject* parent)
    : ShellLanguage(&saveForAccount, parent)
{ }

ShellLanguage::ShellLanguage(LanguageSaves::Save save, QObject* parent)
    : QObject(parent)
    , m_device(deviceLanguageAtStart())
    , m_saves(std::move(save))
{
    connect(&m_saves, &LanguageSaves::savingChanged, this, &ShellLanguage::savingChanged);
}

QStringList ShellLanguage::shippedLanguages()
{
    return InterfaceLocale::shippedLocalisations();
}

int ShellLanguage::indexOf(const QString& code) const
{
    const auto& languages = interfaceLanguages();
    const auto found = std::ranges::find(languages, code, &Language::code);
    return found == languages.end() ? -1 : int(found - languages.begin());
}

QString ShellLanguage::choose(const QString& accountLanguage, bool onboarded, const QString& welcomeChoice) const
{
    const auto present = [](const QString& text) -> std::optional<QString> {
        return text.isEmpty() ? std::nullopt : std::optional<QString>(text);
    };
    return InterfaceLanguage::choose(onboarded ? present(accountLanguage) : std::nullopt, present(welcomeChoice),
        present(m_device), shippedLanguages());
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
    // The process-wide interface language: texts built in code follow it,
    // and it installs the translations of every string table.
    InterfaceLocale::instance().setLocaleID(language);
    // Dates and numbers drawn by views follow the same language.
    QLocale::setDefault(QLocale(language));
    if (QQmlEngine* engine = qmlEngine(this))
        engine->retranslate();
    Q_EMIT currentChanged();
}

void ShellLanguage::remember(const QString& language)
{
    QSettings().setValue(QString::fromLatin1(preferenceKey), QStringList { language });
}

void ShellLanguage::save(const QString& code)
{
    m_saves.choose(code);
}

QString ShellLanguage::remembered()
{
    const QStringList languages = QSettings().value(QString::fromLatin1(preferenceKey)).toStringList();
    return languages.isEmpty() ? QString() : languages.constFirst();
}

} // namespace kirun::app

#include "moc_ShellLanguage.cpp"
