// The note operations of LocalHistory.
#include "KirunKit/history/HistoryRows.h"
#include "KirunKit/history/LocalHistory.h"

#include <QSqlError>

#include <algorithm>

namespace kirun {

using history::runRead;
using history::Statement;
using history::storedText;

namespace {

QList<LocalNote> readNotes(QSqlQuery* query)
{
    QList<LocalNote> notes;
    while (query->next())
        notes.append(history::noteFromRow(*query));
    query->finish();
    return notes;
}

} // namespace

QList<LocalNote> LocalHistory::notes(const std::optional<QString>& personID) const
{
    if (!personID)
        return {};
    QSqlQuery* query = statement(Statement::Notes);
    if (!runRead(query, { storedText(*personID) }))
        return {};
    return readNotes(query);
}

QList<LocalNote> LocalHistory::newestNotes(const std::optional<QString>& personID, int limit) const
{
    if (!personID || limit <= 0)
        return {};
    QSqlQuery* query = statement(Statement::NewestNotes);
    if (!runRead(query, { storedText(*personID), limit }))
        return {};
    QList<LocalNote> page = readNotes(query);
    std::reverse(page.begin(), page.end());
    return page;
}

std::optional<LocalNote> LocalHistory::lastNote(const std::optional<QString>& personID) const
{
    if (!personID)
        return std::nullopt;
    QSqlQuery* query = statement(Statement::NewestNotes);
    if (!runRead(query, { storedText(*personID), 1 }))
        return std::nullopt;
    const QList<LocalNote> newest = readNotes(query);
    return newest.isEmpty() ? std::nullopt : std::optional<LocalNote>(newest.constFirst());
}

bool LocalHistory::hasUnread(const std::optional<QString>& personID) const
{
    if (!personID)
        return false;
    QSqlQuery* query = statement(Statement::HasUnread);
    const bool unread = runRead(query, { storedText(*personID) }) && query->next() && query->value(0).toBool();
    if (query)
        query->finish();
    return unread;
}

int LocalHistory::unreadTotal() const
{
    QSqlQuery* query = statement(Statement::UnreadTotal);
    const int total = runRead(query, {}) && query->next() ? query->value(0).toInt() : 0;
    if (query)
        query->finish();
    return total;
}

QList<std::pair<QString, LocalNote>> LocalHistory::allNotes() const
{
    QSqlQuery* query = statement(Statement::AllNotes);
    if (!runRead(query, {}))
        return {};
    QList<std::pair<QString, LocalNote>> all;
    while (query->next())
        all.append({ query->value(0).toString(), history::noteFromRow(*query, 1) });
    query->finish();
    return all;
}

bool LocalHistory::insertNoteRow(const LocalNote& note, const QString& personID)
{
    QVariantList values { storedText(note.id), storedText(personID) };
    values.append(history::noteAttributes(note));
    return runWrite(Statement::InsertNote, values);
}

bool LocalHistory::updateNoteRow(qint64 row, const LocalNote& note)
{
    QVariantList values = history::noteAttributes(note);
    values.append(row);
    return runWrite(Statement::UpdateNote, values);
}

std::optional<std::optional<LocalHistory::FoundNote>> LocalHistory::findNote(const QString& noteID)
{
    QSqlQuery* query = statement(Statement::FindNoteRows);
    if (!runRead(query, { storedText(noteID) }))
        return std::nullopt;
    std::optional<FoundNote> found;
    if (query->next())
        found = FoundNote { query->value(0).toLongLong(), query->value(1).toString(), query->value(2).toBool() };
    const bool failed = query->lastError().isValid();
    query->finish();
    if (failed)
        return std::nullopt;
    return found;
}

QStringList LocalHistory::noteChats(const QString& noteID)
{
    QStringList chats;
    QSqlQuery* query = statement(Statement::FindNoteRows);
    if (!runRead(query, { storedText(noteID) }))
        return chats;
    while (query->next()) {
        const QString chat = query->value(1).toString();
        if (!chats.contains(chat))
            chats.append(chat);
    }
    query->finish();
    return chats;
}

void LocalHistory::saveNotes(const QStringList& personIDs)
{
    save();
    if (!personIDs.isEmpty())
        emit notesChanged(personIDs);
}

bool LocalHistory::insertNote(const LocalNote& note, const QString& personID)
{
    QSqlQuery* count = statement(Statement::CountNoteId);
    if (!runRead(count, { storedText(note.id) }) || !count->next()) {
        // The store cannot tell whether the note is there: inserting could
        // store it twice, so nothing is written.
        if (count)
            count->finish();
        return false;
    }
    const bool stored = count->value(0).toLongLong() > 0;
    count->finish();
    if (stored)
        return true;
    if (!insertNoteRow(note, personID))
        return false;
    saveNotes({ personID });
    return true;
}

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
    if (!runWrite(Statement::RefileNote, { storedText(personID), (*found)->row }))
        return false;
    saveNotes({ fromPersonID, personID });
    return true;
}

bool LocalHistory::markRead(const QString& personID)
{
    int changed = 0;
    if (!runWrite(Statement::MarkRead, { storedText(personID) }, &changed))
        return false;
    if (changed > 0)
        saveNotes({ personID });
    return true;
}

bool LocalHistory::deleteNote(const QString& id)
{
    const QStringList chats = noteChats(id);
    const bool ok = runWrite(Statement::DeleteNoteId, { storedText(id) });
    saveNotes(chats);
    return ok;
}

bool LocalHistory::clearNotes(const QString& personID, const QDateTime& upTo)
{
    const bool ok = runWrite(Statement::ClearNotes, { storedText(personID), history::toStoredTime(upTo) });
    saveNotes({ personID });
    return ok;
}

bool LocalHistory::deletePersonNotes(const QString& personID)
{
    const bool ok = runWrite(Statement::DeletePersonNotes, { storedText(personID) });
    saveNotes({ personID });
    return ok;
}

} // namespace kirun
