#pragma once

#include <QList>
#include <QLocale>
#include <QObject>
#include <QString>
#include <QStringList>

#include <memory>
#include <vector>

class QTranslator;

namespace kirun {

// The string tables: one Qt translation context per feature. Texts of a
// feature are looked up in its own table; the default table holds the shared
// words ("Today", "Try again", ...).
namespace StringTable {
inline constexpr const char* defaultTable = "Default";
inline constexpr const char* mac = "Mac";
inline constexpr const char* call = "Call";
inline constexpr const char* people = "People";
inline constexpr const char* planner = "Planner";
inline constexpr const char* pages = "Pages";
inline constexpr const char* summary = "Summary";
inline constexpr const char* calendar = "Calendar";
inline constexpr const char* linkedIn = "LinkedIn";
} // namespace StringTable

// The interface language of the whole process: the locale in which code
// builds its texts (errors, titles, dates), which may differ from the
// system's. It starts as the system locale; the root view writes it with the
// language it chose, before it builds any screen. Main thread only.
//
// Writing it swaps the installed Qt translators: every "<name>_<lang>.qm"
// under ":/i18n" that matches the new locale is installed, so later lookups
// (QCoreApplication::translate, qsTranslate in QML after the engine's
// retranslate()) speak the new language. Texts built earlier stay as built.
class InterfaceLocale : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString localeID READ localeID WRITE setLocaleID NOTIFY localeIDChanged)

public:
    // The one holder of the process, made on first use.
    static InterfaceLocale& instance();

    ~InterfaceLocale() override;

    // A locale identifier such as "en", "ru", "zh-Hans" or "pt-BR".
    QString localeID() const { return m_localeID; }
    // Notifies and re-installs translators only when the value changes.
    void setLocaleID(const QString& id);

    // The locale made from the identifier (for number and date formats).
    QLocale locale() const { return m_locale; }

    // The localisations the app ships: "en" (the language of the keys) and
    // every language with a compiled table under ":/i18n", in catalog order.
    static QStringList shippedLocalisations();

Q_SIGNALS:
    void localeIDChanged();

private:
    InterfaceLocale();
    void installTranslators();

    QString m_localeID;
    QLocale m_locale;
    std::vector<std::unique_ptr<QTranslator>> m_translators;
};

// Shorthand for InterfaceLocale::instance().localeID().
QString interfaceLocaleID();

// The interface lookup: the key (its English text) translated in the given
// table for the current interface language; the key itself when the table has
// no entry. With n >= 0 the plural form for n is chosen and "%n" replaced.
// Further values are substituted by the caller with QString::arg ("%1" ...).
QString interfaceText(const char* table, const char* key, int n = -1);
// A count inside an interface text, in the interface language's digits
// (Arabic-Indic in Arabic), as the dates beside it are written.
QString interfaceNumber(qint64 number);

} // namespace kirun
