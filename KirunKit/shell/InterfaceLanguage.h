#pragma once

#include <QString>
#include <QStringList>

#include <optional>

namespace kirun::InterfaceLanguage {

// The interface language: the onboarded account's choice, else the one picked
// before signing in, matched by language code against the shipped
// localisations in their order (the matching identifier is the result, e.g.
// "zh-Hans" for "zh"); then the device's language code; else "en".
// `accountLanguage` is the account's interface language, given only for an
// onboarded account.
QString choose(const std::optional<QString>& accountLanguage, const std::optional<QString>& welcomeChoice,
    const std::optional<QString>& deviceLanguage, const QStringList& shipped);

// Whether the language an identifier names is written right to left.
bool isRightToLeft(const QString& identifier);

// The language code of an identifier ("zh-Hans" → "zh"); empty when it names
// no language.
QString languageCode(const QString& identifier);

} // namespace kirun::InterfaceLanguage
