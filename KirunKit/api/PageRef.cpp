/*
 * Settles page ownership, preferring the service's own flag over an id comparison, and hashes the
 * same six fields that equality compares, keeping hash and equality in step.
 */
#include "KirunKit/api/PageRef.h"

#include "KirunKit/api/Hashing.h"
#include "KirunKit/api/TextCase.h"

namespace kirun {

bool PageRef::isMine(const std::optional<QString>& accountId) const
{
    if (mine)
        return *mine;
    if (!ownerId || !accountId)
        return false;
    return lowerCased(*ownerId) == lowerCased(*accountId);
}

size_t qHash(const PageRef& page, size_t seed) noexcept
{
    return hashFields(seed, page.id, page.nick, page.name, page.logoUrl, page.ownerId, page.mine);
}

} // namespace kirun
