#pragma once

#include <QHashFunctions>
#include <QString>

#include <boost/describe/class.hpp>

#include <optional>

namespace kirun {

// The short reference to a public page that people-list entries, inbox notes,
// message requests and sealed-history items carry.
struct PageRef
{
    QString id;
    std::optional<QString> nick {};
    std::optional<QString> name {}; // for a company page, the company's name
    std::optional<QString> logoUrl {};
    std::optional<QString> ownerId {}; // account id of the page's owner
    std::optional<bool> mine {}; // one of the signed-in user's own pages

    // Whether the page belongs to the account: `mine` when the service said
    // so, else the owner id compared case-insensitively; false without either id.
    bool isMine(const std::optional<QString>& accountId) const;

    friend bool operator==(const PageRef&, const PageRef&) = default;
};
BOOST_DESCRIBE_STRUCT(PageRef, (), (id, nick, name, logoUrl, ownerId, mine))

size_t qHash(const PageRef& page, size_t seed = 0) noexcept;

} // namespace kirun
