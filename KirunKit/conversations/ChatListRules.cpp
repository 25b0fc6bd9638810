/*
 * Decides which people the conversation list shows, counts its folders and picks the folder rows
 * and menu entries, all from the arguments alone. Having an account is the first divider: without
 * one a person is a guest, and the archive mark has no bearing. A search bypasses the folders, so
 * shows applies either the folder or the match, not both.
 */
#include "KirunKit/conversations/ChatListRules.h"

namespace kirun::ChatListRules {

namespace {

QString withoutAtSigns(QString text)
{
    while (text.startsWith(u'@'))
        text.remove(0, 1);
    while (text.endsWith(u'@'))
        text.chop(1);
    return text;
}

bool inFolder(const Person& person, bool archived, ChatListMode mode)
{
    switch (mode) {
    case ChatListMode::Chats:
        return person.hasAccount() && !archived;
    case ChatListMode::Archive:
        return person.hasAccount() && archived;
    case ChatListMode::Guests:
        return !person.hasAccount();
    }
    return false;
}

} // namespace

bool matches(const Person& person, const QString& q)
{
    if (person.title().toLower().contains(q))
        return true;
    // A missing nickname counts as empty text. A query of nothing but "@" signs is empty once
    // stripped, and since every string contains the empty one, it matches everybody here.
    if (person.nick.value_or(QString()).toLower().contains(withoutAtSigns(q)))
        return true;
    return person.lang.value_or(QString()).toLower() == q;
}

bool shows(const Person& person, bool archived, const QString& query, ChatListMode mode)
{
    if (query.isEmpty())
        return inFolder(person, archived, mode);
    // Blanks alone, such as two spaces, trim to nothing and show everybody from every folder.
    const QString q = query.trimmed().toLower();
    return q.isEmpty() || matches(person, q);
}

QList<Person> visiblePeople(const QList<Person>& people, const std::function<bool(const Person&)>& isArchived,
    const QString& query, ChatListMode mode)
{
    QList<Person> shown;
    for (const Person& person : people) {
        if (shows(person, isArchived(person), query, mode))
            shown.append(person);
    }
    return shown;
}

FolderCounts folderCounts(const QList<Person>& people, const std::function<bool(const Person&)>& isArchived)
{
    FolderCounts counts;
    for (const Person& person : people) {
        // Guests are sorted out first, so a guest marked archived adds to guests alone.
        if (!person.hasAccount())
            ++counts.guests;
        else if (isArchived(person))
            ++counts.archived;
    }
    return counts;
}

QList<FolderRow> folderRows(ChatListMode mode, FolderCounts counts)
{
    if (mode != ChatListMode::Chats)
        return { { FolderRowKind::Back, std::nullopt } };
    QList<FolderRow> rows;
    // Two archived chats and no guests give a single Archive row with the badge 2.
    if (counts.archived >= 1)
        rows.append({ FolderRowKind::Archive, counts.archived });
    if (counts.guests >= 1)
        rows.append({ FolderRowKind::Guests, counts.guests });
    return rows;
}

QList<MenuItem> rowMenu(const Person& person, bool archived)
{
    if (!person.hasAccount())
        return { MenuItem::RemoveFromList };
    return { archived ? MenuItem::Unarchive : MenuItem::Archive, MenuItem::Divider, MenuItem::DeleteChat };
}

} // namespace kirun::ChatListRules

#include "moc_ChatListRules.cpp"
