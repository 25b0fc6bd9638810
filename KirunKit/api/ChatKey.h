#pragma once

#include "KirunKit/api/People.h"

#include <QList>
#include <QString>

#include <optional>

namespace kirun {

// Keys of conversations: "<account id>" for the direct conversation,
// "<account id>#<page id lower-cased>" for one through a page, and
// "guest:<name lower-cased>" for a guest (Person::chatKey). Account ids keep
// their case; nothing is trimmed.
namespace ChatKey {

// The account id, then "#" and the page id lower-cased when a non-empty page id is given.
QString make(const QString& accountId, const std::optional<QString>& pageId);

// The account id part of a key: the first run of text between "#" separators
// after skipping leading ones; empty for "" and "##".
QString personID(const QString& key);

// One entry per account for pickers, in input order: an account's direct entry
// wins over its page entries, else its first page entry; entries sharing the
// winner's chat key stay too. Linear time.
QList<Person> distinctPeople(const QList<Person>& people);

} // namespace ChatKey
} // namespace kirun
