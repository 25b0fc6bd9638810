/*
 * Derives what a conversation shows and is filed under from a person and the page it runs through.
 * The conversation key comes from ChatKey::make for people and inbox notes alike, so a note lands
 * in its sender's conversation. Title and picture depend on whose page it is.
 */
#include "KirunKit/api/People.h"

#include "KirunKit/api/ChatKey.h"
#include "KirunKit/api/Hashing.h"
#include "KirunKit/api/TextCase.h"

#include <utility>

using namespace Qt::StringLiterals;

namespace kirun {

Person::Person(std::optional<QString> id, QString name, std::optional<QString> lang, std::optional<QString> photoUrl,
    qint64 calls, qint64 seconds, QDateTime firstAt, QDateTime lastAt, std::optional<QString> tz,
    std::optional<QString> nick, std::optional<QString> request, std::optional<PageRef> page)
    : id(std::move(id))
    , name(std::move(name))
    , lang(std::move(lang))
    , photoUrl(std::move(photoUrl))
    , calls(calls)
    , seconds(seconds)
    , firstAt(std::move(firstAt))
    , lastAt(std::move(lastAt))
    , tz(std::move(tz))
    , nick(std::move(nick))
    , request(std::move(request))
    , page(std::move(page))
{ }

std::optional<QString> Person::chatID() const
{
    if (!id)
        return std::nullopt;
    return ChatKey::make(*id, page ? std::optional<QString>(page->id) : std::nullopt);
}

// Guests have no id, so the name stands in: "Anna" and "ANNA" both give "guest:anna" and share one
// conversation.
QString Person::chatKey() const
{
    if (auto key = chatID())
        return *key;
    return u"guest:"_s + lowerCased(name);
}

QString Person::title() const
{
    // An absent flag compares unequal to true, so a page of unknown ownership is treated as
    // someone else's. With page "Bakery" and person "Ana" the title is "Bakery · Ana"; an empty
    // page name leaves "Ana".
    if (!page || page->mine == true)
        return name;
    const std::optional<QString>& pageName = page->name;
    return pageName && !pageName->isEmpty() ? *pageName + u" · "_s + name : name;
}

std::optional<QString> Person::avatarUrl() const
{
    if (page && page->mine != true && page->logoUrl)
        return page->logoUrl;
    return photoUrl;
}

bool Person::viaMyPage() const
{
    return page && page->mine == true;
}

QString InboxNote::chatKey() const
{
    return ChatKey::make(from.id, page ? std::optional<QString>(page->id) : std::nullopt);
}

size_t qHash(const Person& p, size_t seed) noexcept
{
    return hashFields(seed, p.id, p.name, p.lang, p.photoUrl, p.calls, p.seconds, p.firstAt, p.lastAt, p.tz, p.nick,
        p.request, p.page);
}

} // namespace kirun
