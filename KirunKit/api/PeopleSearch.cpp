/*
 * Turns lookup hits and message requests into Person values, so both can be used like entries of
 * the people list. Call totals start at zero, and the page's ownership flag is set here because
 * Person's title and picture depend on it.
 */
#include "KirunKit/api/PeopleSearch.h"

#include "KirunKit/api/Hashing.h"

namespace kirun {

Person FoundPerson::person() const
{
    // Read once so that firstAt and lastAt are identical.
    const QDateTime now = QDateTime::currentDateTimeUtc();
    // A company hit without a page id has no page to reference and falls through to the plain
    // form, under the company's name.
    if (isCompany() && pageId) {
        // The hit's photo is the logo here and its id the owner's account. Without an owner entry,
        // the person takes the page's name and has no photo.
        PageRef page { *pageId, nick, name, photoUrl, id, false };
        return Person(id, owner ? owner->name : name, lang, owner ? owner->photoUrl : std::nullopt, 0, 0, now, now,
            std::nullopt, std::nullopt, std::nullopt, std::move(page));
    }
    return Person(id, name, lang, photoUrl, 0, 0, now, now, std::nullopt, nick, std::nullopt, std::nullopt);
}

Person MessageRequest::person() const
{
    std::optional<PageRef> mine = page;
    if (mine)
        mine->mine = true; // whatever the answer said: the sender wrote to one of the user's pages
    return Person(from.id, from.name, from.lang, from.photoUrl, 0, 0, createdAt, createdAt, std::nullopt, from.nick,
        std::nullopt, std::move(mine));
}

size_t qHash(const FoundOwner& o, size_t seed) noexcept
{
    return hashFields(seed, o.name, o.photoUrl);
}

size_t qHash(const FoundPerson& f, size_t seed) noexcept
{
    return hashFields(seed, f.id, f.nick, f.name, f.photoUrl, f.line, f.lang, f.pageUrl, f.pageId, f.kind, f.owner);
}

size_t qHash(const RequestSender& s, size_t seed) noexcept
{
    return hashFields(seed, s.id, s.name, s.photoUrl, s.lang, s.nick);
}

size_t qHash(const RequestProposal& p, size_t seed) noexcept
{
    return hashFields(seed, p.id, p.startsAt, p.minutes);
}

size_t qHash(const MessageRequest& r, size_t seed) noexcept
{
    return hashFields(seed, r.id, r.from, r.createdAt, r.count, r.lastText, r.page, r.proposal);
}

} // namespace kirun
