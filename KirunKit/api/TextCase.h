#pragma once

#include <QString>

namespace kirun {

// The full Unicode default case mappings, independent of the locale (with
// context rules such as the final sigma, which QString::toLower lacks). Chat
// keys, page ids and the search texts of lists are folded with these, so keys
// made anywhere in the app agree.
QString lowerCased(const QString& text);
QString upperCased(const QString& text);

} // namespace kirun
