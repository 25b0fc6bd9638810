#include "WelcomeLanguageMenu.h"

#include "KirunKit/app/Catalog.h"
#include "KirunKit/welcome/WelcomeLanguage.h"

using namespace Qt::StringLiterals;

namespace kirun::welcome {

QVariantList WelcomeLanguageMenu::languages() const
{
    QVariantList list;
    for (const Language& language : Catalog::interfaceLanguages())
        list.append(QVariantMap { { u"code"_s, language.code }, { u"native"_s, language.native } });
    return list;
}

QString WelcomeLanguageMenu::label(const QString& localeID) const
{
    return WelcomeLanguage::label(localeID);
}

} // namespace kirun::welcome
