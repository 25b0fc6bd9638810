#include "KirunKit/welcome/WelcomeLanguage.h"

#include "KirunKit/app/Catalog.h"

namespace kirun::WelcomeLanguage {

QString label(const QString& localeID)
{
    // "pt_BR", "pt-BR" and "zh_Hans_CN" all name their language first.
    const QString code = localeID.section(u'_', 0, 0).section(u'-', 0, 0).toLower();
    const std::optional<Language> language = Catalog::language(code);
    return language ? language->native : QStringLiteral("English");
}

} // namespace kirun::WelcomeLanguage
