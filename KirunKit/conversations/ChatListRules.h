#pragma once

#include "KirunKit/api/People.h"

#include <QList>
#include <QObject>
#include <QString>

#include <functional>
#include <optional>

namespace kirun {

namespace ChatListModes {
Q_NAMESPACE

// Which folder the conversations list shows. (QML reads enumerators only when
// they begin with a capital letter.)
enum class ChatListMode { Chats, Archive, Guests };
Q_ENUM_NS(ChatListMode)

} // namespace ChatListModes

using ChatListModes::ChatListMode;

// Which conversations the list shows for a search and a folder, how many sit
// in the two folders, and what a row's menu offers. Pure rules: the list
// never sorts, it keeps the people model's order.
namespace ChatListRules {

// Whether a person is found by the search text `q` (already trimmed and
// lower-cased): the row title contains it, or the nickname contains it once
// the "@" signs around it are dropped, or the language code equals it. The
// title test keeps the "@", so "@ann" finds nicknames only.
bool matches(const Person& person, const QString& q);

// Whether a person's row shows. A non-empty query (as typed, blanks
// included) looks across every folder; an empty one keeps the folder's
// people: chats and archive by the archive mark, guests by having no account.
bool shows(const Person& person, bool archived, const QString& query, ChatListMode mode);

// The people the list shows, in the model's order.
QList<Person> visiblePeople(const QList<Person>& people, const std::function<bool(const Person&)>& isArchived,
    const QString& query, ChatListMode mode);

struct FolderCounts
{
    int archived = 0; // people with an account whose chat is archived
    int guests = 0; // people without an account

    friend bool operator==(const FolderCounts&, const FolderCounts&) = default;
};

FolderCounts folderCounts(const QList<Person>& people, const std::function<bool(const Person&)>& isArchived);

enum class FolderRowKind { Back, Archive, Guests };

struct FolderRow
{
    FolderRowKind kind;
    std::optional<int> count; // no badge without one

    friend bool operator==(const FolderRow&, const FolderRow&) = default;
};

// The folder rows under the conversations: in the chats folder one row per
// non-empty folder (archive first); in another folder only the way back.
QList<FolderRow> folderRows(ChatListMode mode, FolderCounts counts);

enum class MenuItem { Archive, Unarchive, Divider, DeleteChat, RemoveFromList };

// A conversation row's menu: the archive toggle, a divider and "Delete
// chat" for a person with an account; "Remove from the list" for a guest.
QList<MenuItem> rowMenu(const Person& person, bool archived);

} // namespace ChatListRules

} // namespace kirun
