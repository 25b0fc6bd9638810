/*
 * Answers the QML menu's label requests by passing the locale ID to WelcomeLanguage.
 */
#include "WelcomeLanguageMenu.h"

#include "KirunKit/welcome/WelcomeLanguage.h"

namespace kirun::welcome {

QString WelcomeLanguageMenu::label(const QString& localeID) const
{
    return WelcomeLanguage::label(localeID);
}

} // namespace kirun::welcome

#include "moc_WelcomeLanguageMenu.cpp"
