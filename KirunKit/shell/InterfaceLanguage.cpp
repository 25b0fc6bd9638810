#include "KirunKit/shell/InterfaceLanguage.h"

#include <QLocale>

namespace kirun::InterfaceLanguage {

QString languageCode(const QString& identifier)
{
    const QLocale locale(identifier);
    // QLocale falls back to "C" for what it cannot read.
    if (locale.language() == QLocale::C || locale.language() == QLocale::AnyLanguage)
        return {};
    return QLocale::languageToCode(locale.language(), QLocale::ISO639Part1);
}

namespace {

std::optional<QString> match(const QString& code, const QStringList& shipped)
{
    for (const QString& identifier : shipped) {
        const QString shippedCode = languageCode(identifier);
        if (!shippedCode.isEmpty() && shippedCode == code)
            return identifier;
    }
    return std::nullopt;
}

} // namespace

QString choose(const std::optional<QString>& accountLanguage, const std::optional<QString>& welcomeChoice,
    const std::optional<QString>& deviceLanguage, const QStringList& shipped)
{
    const std::optional<QString> preferred = accountLanguage ? accountLanguage : welcomeChoice;
    if (preferred) {
        if (auto found = match(*preferred, shipped))
            return *found;
    }
    if (deviceLanguage) {
        if (auto found = match(*deviceLanguage, shipped))
            return *found;
    }
    return QStringLiteral("en");
}

bool isRightToLeft(const QString& identifier)
{
    return !languageCode(identifier).isEmpty() && QLocale(identifier).textDirection() == Qt::RightToLeft;
}

} // namespace kirun::InterfaceLanguage
