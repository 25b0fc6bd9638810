/*
 * Builds the addresses under which a page can be read in its languages, and the short form of a
 * link for display. The catalog drives the loop, so a translation whose code it does not contain
 * is left out.
 */
#include "KirunKit/pages/LanguageLinks.h"

#include "KirunKit/app/Catalog.h"
#include "KirunKit/pages/WebAddress.h"

#include <QCoreApplication>

using namespace Qt::StringLiterals;

namespace kirun::pages {

QList<PageLanguageLink> languageLinks(const std::optional<QString>& link, const MyPage& saved)
{
    QList<PageLanguageLink> links;
    if (!link)
        return links;
    for (const Language& language : Catalog::languages()) {
        PageLanguageLink item { language.code, {}, {} };
        // Tested first, so the original keeps the bare link even if its own code is also marked
        // ready.
        if (saved.sourceLang == language.code) {
            item.label = language.native + u" · "_s + QCoreApplication::translate("Mac", "original");
            item.url = *link;
        } else if (saved.translations.value(language.code) == u"ready") {
            item.label = language.native;
            item.url = *link + u'/' + language.code;
        } else {
            continue;
        }
        if (parsesAsUrl(item.url))
            links.append(item);
    }
    return links;
}

QString shownLink(const QString& link)
{
    return QString(link).remove(u"https://"_s);
}

} // namespace kirun::pages

#include "moc_LanguageLinks.cpp"
