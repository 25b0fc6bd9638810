/*
 * Keeps a flat copy of the people with their chat summaries and archive flags, so that data()
 * answers without reading the history. rebuild() replaces all rows when the people or the history
 * object change. Note writes take a narrower path: noteChats() gathers keys, flushChats() runs
 * once from the event loop, and refreshChats() updates the rows found through m_rowsByKey. That
 * index holds row numbers, so it must be replaced together with m_rows.
 */
#include "KirunKit/people/ConversationList.h"

#include "KirunKit/history/LocalHistory.h"
#include "KirunKit/people/PeopleModel.h"

#include <utility>

namespace kirun {

ConversationList::ConversationList(PeopleModel& people, QObject* parent)
    : QAbstractListModel(parent)
    , m_people(people)
{
    connect(&people, &PeopleModel::peopleChanged, this, &ConversationList::rebuild);
    connect(&people, &PeopleModel::archiveChanged, this, &ConversationList::refreshArchived);
    connect(&people, &PeopleModel::historyChanged, this, [this] {
        followHistory();
        rebuild();
    });
    followHistory();
    rebuild();
}

// Moves the notesChanged connection to the current history. The old connection is cut first, so
// writes to a former store no longer reach these rows. Without a history, rows keep empty
// summaries.
void ConversationList::followHistory()
{
    LocalHistory* history = m_people.history();
    if (history == m_history && m_historyConnection)
        return;
    disconnect(m_historyConnection);
    m_history = history;
    if (history)
        m_historyConnection = connect(history, &LocalHistory::notesChanged, this, &ConversationList::noteChats);
}

void ConversationList::rebuild()
{
    // A full read covers whatever writes are still waiting.
    m_touched.clear();
    const QList<Person>& people = m_people.people();
    QList<Row> rows;
    rows.reserve(people.size());
    // Several people may share a chat key: if rows 0 and 3 do, the key maps to [0, 3] and is asked
    // for only once in the bulk read.
    QHash<QString, QList<int>> byKey;
    byKey.reserve(people.size());
    QStringList keys;
    keys.reserve(people.size());
    for (const Person& person : people) {
        const QString key = person.chatKey();
        auto& slot = byKey[key];
        if (slot.isEmpty())
            keys.append(key);
        slot.append(int(rows.size()));
        rows.append({ person, key, {}, false });
    }
    if (m_history) {
        const QHash<QString, ChatSummary> summaries = m_history->chatSummaries(keys);
        for (Row& row : rows)
            row.summary = summaries.value(row.key);
    }
    for (Row& row : rows)
        row.archived = m_people.isArchived(row.person);

    // Compared before the move below, while m_rows still holds the old rows.
    const bool countChanges = rows.size() != m_rows.size();
    // The new rows are complete by now, so the reset covers just the swap of the rows and their
    // index.
    beginResetModel();
    m_rows = std::move(rows);
    m_rowsByKey = std::move(byKey);
    endResetModel();
    if (countChanges)
        Q_EMIT countChanged();
}

// Writes to chats A, B and A again within one turn leave [A, B] and a single queued flush.
void ConversationList::noteChats(const QStringList& keys)
{
    for (const QString& key : keys) {
        if (!m_touched.contains(key))
            m_touched.append(key);
    }
    if (m_flushQueued)
        return;
    m_flushQueued = true;
    QMetaObject::invokeMethod(this, &ConversationList::flushChats, Qt::QueuedConnection);
}

void ConversationList::flushChats()
{
    // Cleared before the read, so a write reported from here on queues a flush of its own. If
    // rebuild() has emptied the list in the meantime, the flush finds no keys and ends without a
    // read.
    m_flushQueued = false;
    refreshChats(std::exchange(m_touched, {}));
}

void ConversationList::refreshChats(const QStringList& keys)
{
    // Chats without a row are dropped before the history is asked, so writes to them cost no read.
    QStringList listed;
    for (const QString& key : keys) {
        if (m_rowsByKey.contains(key))
            listed.append(key);
    }
    if (listed.isEmpty() || !m_history)
        return;
    const QHash<QString, ChatSummary> summaries = m_history->chatSummaries(listed);
    for (const QString& key : std::as_const(listed)) {
        const ChatSummary summary = summaries.value(key);
        for (int index : m_rowsByKey.value(key)) {
            Row& row = m_rows[index];
            // The archive flag is worked out again too, because it depends on the newest note: a
            // message newer than the archive mark brings the chat back.
            const bool archived = m_people.isArchived(row.person);
            // Rows that come out the same send no signal, which spares the views a redraw.
            if (row.summary == summary && row.archived == archived)
                continue;
            row.summary = summary;
            row.archived = archived;
            const QModelIndex changed = this->index(index);
            Q_EMIT dataChanged(changed, changed);
        }
    }
}

// Only the archive marks changed here, so summaries are kept and the signal names the single role
// that views must read again.
void ConversationList::refreshArchived()
{
    for (int index = 0; index < m_rows.size(); ++index) {
        Row& row = m_rows[index];
        const bool archived = m_people.isArchived(row.person);
        if (row.archived == archived)
            continue;
        row.archived = archived;
        const QModelIndex changed = this->index(index);
        Q_EMIT dataChanged(changed, changed, { ArchivedRole });
    }
}

int ConversationList::rowCount(const QModelIndex& parent) const
{
    // A list has no children, so a valid parent gets zero rows.
    return parent.isValid() ? 0 : int(m_rows.size());
}

Person ConversationList::person(int row) const
{
    return row >= 0 && row < m_rows.size() ? m_rows[row].person : Person();
}

ChatSummary ConversationList::summary(int row) const
{
    return row >= 0 && row < m_rows.size() ? m_rows[row].summary : ChatSummary();
}

QVariant ConversationList::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= m_rows.size())
        return {};
    const Row& row = m_rows[index.row()];
    const Person& person = row.person;
    // Empty for a chat without notes; each of the newest-note roles below then falls back to an
    // empty text, false or an invalid date.
    const std::optional<LocalNote>& newest = row.summary.newest;
    switch (role) {
    case ChatKeyRole:
        return row.key;
    case TitleRole:
        return person.title();
    case NameRole:
        return person.name;
    case PersonIdRole:
        return person.id.value_or(QString());
    case PageIdRole:
        return person.page ? person.page->id : QString();
    case GuestRole:
        return !person.id;
    case AvatarUrlRole:
        return person.avatarUrl().value_or(QString());
    case LangRole:
        return person.lang.value_or(QString());
    case NickRole:
        return person.nick.value_or(QString());
    case RequestRole:
        return person.request.value_or(QString());
    case NewestTextRole:
        return newest ? newest->text : QString();
    case NewestKindRole:
        return newest ? newest->kind : QString();
    case NewestMineRole:
        return newest && newest->mine;
    case NewestAtRole:
        return newest ? newest->at : QDateTime();
    case LastAtRole:
        return person.lastAt;
    case UnreadRole:
        return row.summary.unread;
    case ArchivedRole:
        return row.archived;
    default:
        return {};
    }
}

QHash<int, QByteArray> ConversationList::roleNames() const
{
    return {
        { ChatKeyRole, "chatKey" },
        { TitleRole, "title" },
        { NameRole, "name" },
        { PersonIdRole, "personId" },
        { PageIdRole, "pageId" },
        { GuestRole, "guest" },
        { AvatarUrlRole, "avatarUrl" },
        { LangRole, "lang" },
        { NickRole, "nick" },
        { RequestRole, "request" },
        { NewestTextRole, "newestText" },
        { NewestKindRole, "newestKind" },
        { NewestMineRole, "newestMine" },
        { NewestAtRole, "newestAt" },
        { LastAtRole, "lastAt" },
        { UnreadRole, "unread" },
        { ArchivedRole, "archived" },
    };
}

} // namespace kirun

#include "moc_ConversationList.cpp"
