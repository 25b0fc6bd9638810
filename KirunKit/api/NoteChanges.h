#pragma once

#include "KirunKit/client/ApiCoding.h"

#include <QList>
#include <QString>

#include <boost/describe/class.hpp>

#include <optional>

namespace kirun {

// The answer to an edit of the user's own text note.
struct EditedNote
{
    QString id;
    QString text; // as the service now stores it (the sent cut)
    std::optional<QString> translated {}; // absent or null: no translation

    friend bool operator==(const EditedNote&, const EditedNote&) = default;
};
BOOST_DESCRIBE_STRUCT(EditedNote, (), (id, text, translated))

// One archived conversation: the other person's account and the page it runs
// through, archived at a service date text (read leniently by the model:
// an unreadable date must not lose the whole list).
struct ArchivedChat
{
    QString person;
    std::optional<QString> page {};
    QString at;

    friend bool operator==(const ArchivedChat&, const ArchivedChat&) = default;
};
BOOST_DESCRIBE_STRUCT(ArchivedChat, (), (person, page, at))

// The archive list: {"items": [...]}.
struct ArchivedChats
{
    using Item = ArchivedChat;

    QList<Item> items;

    friend bool operator==(const ArchivedChats&, const ArchivedChats&) = default;
};
BOOST_DESCRIBE_STRUCT(ArchivedChats, (), (items))

} // namespace kirun
