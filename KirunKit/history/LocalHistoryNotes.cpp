// The note operations of LocalHistory.
#include "KirunKit/history/HistoryRows.h"
#include "KirunKit/history/LocalHistory.h"

#include <algorithm>
#include <utility>

namespace kirun {

using history::HistoryConnection;
using history::Statement;

namespace {

QList<LocalNote> readNotes(HistoryConnection::Query query)
{
    QList<LocalNote> notes;
    while (query.next())
        notes.append(history::noteFromRow(query));
    return notes;
}

} // namespace

QList<LocalNote> LocalHistory::notes(const std::optional<QString>& personID) const
{
    if (!personID)
        return {};
    return readNotes(m_connection->query(Statement::Notes, *personID));
}

// The statement gives the newest rows first, so the limit cuts off older notes. Reversing then
// puts the page in reading order, oldest first.
QList<LocalNote> LocalHistory::newestNotes(const std::optional<QString>& personID, int limit) const
{
    // SQLite reads a negative LIMIT as no limit, so such values stop here and never fetch a whole
    // conversation.
    if (!personID || limit <= 0)
        return {};
    QList<LocalNote> page = readNotes(m_connection->query(Statement::NewestNotes, *personID, limit));
    std::reverse(page.begin(), page.end());
    return page;
}

std::optional<LocalNote> LocalHistory::lastNote(const std::optional<QString>& personID) const
{
    if (!personID)
        return std::nullopt;
    // With a limit of 1 there is nothing to reverse, so the rows are read directly rather than
    // through newestNotes().
    const QList<LocalNote> newest = readNotes(m_connection->query(Statement::NewestNotes, *personID, 1));
    return newest.isEmpty() ? std::nullopt : std::optional<LocalNote>(newest.constFirst());
}

// Reads one page backwards in time: from the newest note without a cursor, else from the notes
// older than `before`. The cursor's row settles the order among notes of the same moment, so a
// page may end between two of them.
NotePage LocalHistory::notesPage(const QString& personID, const std::optional<NoteCursor>& before, int limit) const
{
    NotePage page;
    if (limit <= 0)
        return page;
    auto query = before ? m_connection->query(
                     Statement::OlderNotesPage, personID, history::toStoredTime(before->at), before->row, limit)
                        : m_connection->query(Statement::NotesPage, personID, limit);
    // noteFromRow() takes the note's eleven fields from columns 0 to 10, so the row's own number
    // comes next.
    constexpr int rowColumn = 11;
    while (query.next()) {
        page.notes.append(history::noteFromRow(query));
        page.rows.append(query.integer(rowColumn));
        // Rows still arrive newest first here, so the last assignment leaves the oldest note as
        // the cursor. Taken after the reversal below, constLast() would be the newest one.
        page.older = NoteCursor { page.notes.constLast().at, page.rows.constLast() };
    }
    // With a limit of 20, 19 notes prove the start was reached. Exactly 20 leave it open, even if
    // no more are stored; the next page then comes back empty and complete.
    page.complete = page.notes.size() < limit;
    // Both lists are turned together, since a note and its row number are matched by index.
    std::reverse(page.notes.begin(), page.notes.end());
    std::reverse(page.rows.begin(), page.rows.end());
    return page;
}

NotePage LocalHistory::notesSince(const QString& personID, const NoteCursor& from) const
{
    NotePage page;
    auto query = m_connection->query(Statement::NotesSince, personID, history::toStoredTime(from.at), from.row);
    constexpr int rowColumn = 11;
    while (query.next()) {
        page.notes.append(history::noteFromRow(query));
        page.rows.append(query.integer(rowColumn));
    }
    // The cursor stays at `from` even when no notes were found, so older pages continue from the
    // same place.
    page.older = from;
    // This read has no limit to compare its size with, so it asks for a single note older than
    // `from`; finding none means nothing older is stored.
    page.complete = notesPage(personID, from, 1).notes.isEmpty();
    return page;
}

int LocalHistory::unreadCount(const QString& personID) const
{
    auto query = m_connection->query(Statement::UnreadCount, personID);
    return query.next() ? int(query.integer(0)) : 0;
}

bool LocalHistory::hasUnread(const std::optional<QString>& personID) const
{
    if (!personID)
        return false;
    auto query = m_connection->query(Statement::HasUnread, *personID);
    return query.next() && query.flag(0);
}

int LocalHistory::unreadTotal() const
{
    auto query = m_connection->query(Statement::UnreadTotal);
    return query.next() ? int(query.integer(0)) : 0;
}

QList<std::pair<QString, LocalNote>> LocalHistory::allNotes() const
{
    auto query = m_connection->query(Statement::AllNotes);
    QList<std::pair<QString, LocalNote>> all;
    while (query.next())
        all.append({ query.text(0), history::noteFromRow(query, 1) });
    return all;
}

// Values are bound in placeholder order, with the text and the translation bound a second time at
// the end. Absent optionals are written as an empty string or 0, so the row does not tell absent
// from empty.
bool LocalHistory::insertNoteRow(const LocalNote& note, const QString& personID)
{
    const QString other = note.other.value_or(QString());
    return m_connection
        ->query(Statement::InsertNote, note.id, personID, note.mine, note.kind, note.text, other,
            note.roomUrl.value_or(QString()), history::toStoredTime(note.at), note.read, note.voice.value_or(QString()),
            note.secs.value_or(0), note.edited, note.text, other)
        .run();
}

// Rewrites the row's content but binds neither the note's id nor its conversation; moveNote()
// refiles a note through its own statement.
bool LocalHistory::updateNoteRow(qint64 row, const LocalNote& note)
{
    const QString other = note.other.value_or(QString());
    return m_connection
        ->query(Statement::UpdateNote, note.mine, note.kind, note.text, other, note.roomUrl.value_or(QString()),
            history::toStoredTime(note.at), note.read, note.voice.value_or(QString()), note.secs.value_or(0),
            note.edited, note.text, other, row)
        .run();
}

// The outer optional is empty when the lookup failed, the inner one when no such note is stored.
// Callers need both: a missing note may be inserted, while after a failure that could store it
// twice. If several rows share the id, the first one is used.
std::optional<std::optional<LocalHistory::FoundNote>> LocalHistory::findNote(const QString& noteID)
{
    auto query = m_connection->query(Statement::FindNoteRows, noteID);
    std::optional<FoundNote> found;
    if (query.next())
        found = FoundNote { query.integer(0), query.text(1), query.flag(2) };
    if (!query.ok())
        return std::nullopt;
    return found;
}

// An id may be found in more than one row; each conversation is listed once, in the order found.
QStringList LocalHistory::noteChats(const QString& noteID)
{
    QStringList chats;
    auto query = m_connection->query(Statement::FindNoteRows, noteID);
    while (query.next()) {
        QString chat = query.text(1);
        if (!chats.contains(chat))
            chats.append(std::move(chat));
    }
    return chats;
}

// Every note change reports here. Outside a batch it saves and signals at once; inside one it only
// collects the conversations, without duplicates, for Batch::end(). An empty list still saves but
// signals nothing.
void LocalHistory::saveNotes(const QStringList& personIDs)
{
    if (m_batching) {
        m_batchSaved = true;
        for (const QString& key : personIDs) {
            if (!m_batchChats.contains(key))
                m_batchChats.append(key);
        }
        return;
    }
    save();
    if (!personIDs.isEmpty())
        Q_EMIT notesChanged(personIDs);
}

// `m_open` marks the batch that owns the transaction. It stays false for a nested batch or a
// failed begin(), and end() then does nothing and returns true.
LocalHistory::Batch::Batch(LocalHistory& history)
    : m_history(history)
{
    // Nested batches join the outer one.
    if (m_history.m_batching || !m_history.m_connection->begin())
        return;
    m_history.m_batching = true;
    m_open = true;
}

// Leaving the scope commits, also on an early return; a rollback happens only when the commit
// itself fails.
LocalHistory::Batch::~Batch()
{
    end();
}

bool LocalHistory::Batch::end()
{
    if (!m_open)
        return true;
    m_open = false;
    const bool committed = m_history.m_connection->commit();
    if (!committed)
        m_history.m_connection->rollback();
    // The flag must drop before saveNotes() is called, or that call would collect the
    // conversations again instead of saving and signalling. The collected state is emptied first
    // too, so a batch started by a listener begins with none of it.
    m_history.m_batching = false;
    const QStringList chats = std::exchange(m_history.m_batchChats, {});
    if (std::exchange(m_history.m_batchSaved, false))
        m_history.saveNotes(chats);
    return committed;
}

// The id is looked up across all conversations, not just `personID`. A note already stored
// anywhere counts as success and is left unchanged, with no signal.
bool LocalHistory::insertNote(const LocalNote& note, const QString& personID)
{
    // The inner scope ends the count query before the insert runs.
    bool stored = false;
    {
        auto count = m_connection->query(Statement::CountNoteId, note.id);
        // The store cannot tell whether the note is there: inserting could
        // store it twice, so nothing is written.
        if (!count.next()) {
            m_lastInsertFull = m_connection->failedFull();
            return false;
        }
        stored = count.integer(0) > 0;
    }
    if (stored)
        return true;
    if (!insertNoteRow(note, personID)) {
        m_lastInsertFull = m_connection->failedFull();
        return false;
    }
    saveNotes({ personID });
    return true;
}

// An existing note is updated where it is filed: `personID` matters only when the note is new, and
// the signal names the conversation found.
bool LocalHistory::upsertNote(const LocalNote& note, const QString& personID)
{
    const auto found = findNote(note.id);
    if (!found)
        return false;
    if (!*found)
        return insertNote(note, personID);
    // Read stays read: a note seen on this device never turns unread again.
    LocalNote update = note;
    update.read = note.read || (*found)->read;
    const bool ok = updateNoteRow((*found)->row, update);
    saveNotes({ (*found)->personID });
    return ok;
}

// Only the filing of a stored note changes; the content of `note` is used just when it has to be
// inserted. A note already under `personID` needs no work and gives true without a signal.
bool LocalHistory::moveNote(const LocalNote& note, const QString& personID, const QString& fromPersonID)
{
    const auto found = findNote(note.id);
    if (!found)
        return false;
    if (!*found)
        return insertNote(note, personID);
    // Filed under a third conversation: not ours to move.
    if ((*found)->personID != fromPersonID || (*found)->personID == personID)
        return true;
    if (!m_connection->query(Statement::RefileNote, personID, (*found)->row).run())
        return false;
    saveNotes({ fromPersonID, personID });
    return true;
}

bool LocalHistory::markRead(const QString& personID)
{
    if (!m_connection->query(Statement::MarkRead, personID).run())
        return false;
    // When no row changed, nothing is saved or signalled.
    if (m_connection->changes() > 0)
        saveNotes({ personID });
    return true;
}

bool LocalHistory::deleteNote(const QString& id)
{
    // The conversations must be collected before the delete, as afterwards no row is left to name
    // them.
    const QStringList chats = noteChats(id);
    const bool ok = m_connection->query(Statement::DeleteNoteId, id).run();
    saveNotes(chats);
    return ok;
}

// The conversation is signalled whether or not any row was removed, unlike in markRead().
bool LocalHistory::clearNotes(const QString& personID, const QDateTime& upTo)
{
    const bool ok = m_connection->query(Statement::ClearNotes, personID, history::toStoredTime(upTo)).run();
    saveNotes({ personID });
    return ok;
}

bool LocalHistory::deletePersonNotes(const QString& personID)
{
    const bool ok = m_connection->query(Statement::DeletePersonNotes, personID).run();
    saveNotes({ personID });
    return ok;
}

} // namespace kirun
