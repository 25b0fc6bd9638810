#include "KirunKit/api/Pages.h"

#include "KirunKit/api/Hashing.h"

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

size_t qHash(const PageWork& w, size_t seed) noexcept
{
    return hashFields(seed, w.id, w.title, w.url, w.url2, w.imageUrl);
}

} // namespace kirun
