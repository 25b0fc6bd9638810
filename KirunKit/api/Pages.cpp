/*
 * Builds the body that saves a page and supplies the hashes of its links and works. The body
 * starts with the nested lists, turned into JSON arrays in their held order, and then joins them
 * with the page's own fields.
 */
#include "KirunKit/api/Pages.h"

#include "KirunKit/api/Hashing.h"
#include "KirunKit/client/JsonBody.h"

#include <QJsonArray>
#include <QJsonObject>

#include <utility>

using namespace Qt::StringLiterals;

namespace kirun {

size_t qHash(const PageLink& link, size_t seed) noexcept
{
    return hashFields(seed, link.url);
}

PageWork::PageWork(std::optional<QString> id, QString title, QString url, QString url2, std::optional<QString> imageUrl)
    : id(std::move(id))
    , title(std::move(title))
    , url(std::move(url))
    , url2(std::move(url2))
    , imageUrl(std::move(imageUrl))
{ }

// Leaves out foundUrl and localID because equality ignores them: hashing localID would give two
// equal works different hashes and break lookups in hashed containers.
size_t qHash(const PageWork& w, size_t seed) noexcept
{
    return hashFields(seed, w.id, w.title, w.url, w.url2, w.imageUrl);
}

QByteArray MyPage::jsonBody() const
{
    QJsonArray linkObjects;
    for (const PageLink& link : links)
        linkObjects.append(QJsonObject { { u"url"_s, link.url } });
    QJsonArray workObjects;
    for (const PageWork& work : works) {
        QJsonObject object { { u"title"_s, work.title }, { u"url"_s, work.url }, { u"url2"_s, work.url2 } };
        // A work not yet saved has no id, so its object carries only title, url and url2; a saved
        // one names itself by id.
        if (work.id)
            object.insert(u"id"_s, *work.id);
        workObjects.append(object);
    }
    // The page's identity travels in the path, its pictures through their own
    // uploads; the service keeps url, sourceLang and translations itself.
    return kirun::jsonBody({
        { u"nick"_s, nick },
        { u"kind"_s, kind },
        { u"line"_s, line },
        { u"about"_s, about },
        { u"place"_s, place },
        { u"tags"_s, tags },
        { u"links"_s, linkObjects },
        { u"works"_s, workObjects },
        { u"published"_s, published },
        { u"indexable"_s, indexable },
        { u"findable"_s, findable },
        { u"strangers"_s, strangers },
        { u"name"_s, isCompany() ? std::optional(name.value_or(QString())) : std::nullopt },
    });
}

} // namespace kirun
