#pragma once

#include <QString>

namespace kirun::WelcomeLanguage {

// The name the welcome screen's language menu shows for the interface locale
// in effect: the catalog's native name of its language part ("de_CH" →
// "Deutsch"), or "English" when that language is not one of the twelve.
QString label(const QString& localeID);

} // namespace kirun::WelcomeLanguage
