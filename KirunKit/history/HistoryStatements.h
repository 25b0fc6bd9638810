#pragma once

#include <array>

namespace kirun::history {

// Every statement the store runs, prepared once per store and reused. Kept in
// one table so a test can ask SQLite how it plans each of them.
enum class Statement {
    CountNoteId,
    InsertNote,
    FindNoteRows,
    UpdateNote,
    RefileNote,
    MarkRead,
    DeleteNoteId,
    ClearNotes,
    DeletePersonNotes,
    Notes,
    NewestNotes,
    HasUnread,
    UnreadTotal,
    AllNotes,
    InsertCall,
    InsertLine,
    CallsWithPartner,
    CallsWithGuest,
    CallById,
    LinesOfCall,
    DeleteCalls,
    SweepLines,
    SearchNotes,
    SearchLines,
    SearchRecentNotes,
    SearchRecentLines,
    SearchIndexedNotes,
    SearchIndexedLines,
    PartnerNames,
    ChatSummaries,
    NotesPage,
    OlderNotesPage,
    NotesSince,
    UnreadCount,
    Draft,
    SetDraft,
    DeleteDraft,
    Count_
};

inline constexpr int statementCount = int(Statement::Count_);

#define KIRUN_NOTE_COLUMNS "note_id, mine, kind, text, other, room_url, at, read, voice, secs, edited"
#define KIRUN_CALL_COLUMNS "call_id, room_id, partner_id, partner_name, partner_lang, started_at, seconds, preview"

inline constexpr std::array<const char*, statementCount> statementSql = {
    "SELECT count(*) FROM notes WHERE note_id = ?",
    "INSERT INTO notes (note_id, person_id, mine, kind, text, other, room_url, at, read, voice, secs, edited, "
    "text_key, other_key) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, kirun_fold(?), kirun_fold(?))",
    "SELECT id, person_id, read FROM notes WHERE note_id = ? ORDER BY id",
    "UPDATE notes SET mine = ?, kind = ?, text = ?, other = ?, room_url = ?, at = ?, read = ?, voice = ?, secs = ?, "
    "edited = ?, text_key = kirun_fold(?), other_key = kirun_fold(?) WHERE id = ?",
    "UPDATE notes SET person_id = ? WHERE id = ?",
    "UPDATE notes SET read = 1 WHERE person_id = ? AND mine = 0 AND read = 0",
    "DELETE FROM notes WHERE note_id = ?",
    "DELETE FROM notes WHERE person_id = ? AND at <= ?",
    "DELETE FROM notes WHERE person_id = ?",
    "SELECT " KIRUN_NOTE_COLUMNS " FROM notes WHERE person_id = ? ORDER BY at",
    "SELECT " KIRUN_NOTE_COLUMNS " FROM notes WHERE person_id = ? ORDER BY at DESC LIMIT ?",
    "SELECT EXISTS (SELECT 1 FROM notes WHERE person_id = ? AND mine = 0 AND read = 0)",
    "SELECT count(*) FROM notes WHERE mine = 0 AND read = 0",
    "SELECT person_id, " KIRUN_NOTE_COLUMNS " FROM notes",
    "INSERT INTO calls (" KIRUN_CALL_COLUMNS ") VALUES (?, ?, ?, ?, ?, ?, ?, ?)",
    "INSERT INTO lines (line_id, call, is_me, name, text, at, text_key) VALUES (?, ?, ?, ?, ?, ?, kirun_fold(?))",
    "SELECT " KIRUN_CALL_COLUMNS " FROM calls WHERE partner_id = ? ORDER BY started_at DESC",
    "SELECT " KIRUN_CALL_COLUMNS " FROM calls WHERE partner_id = '' AND partner_name = ? ORDER BY started_at DESC",
    "SELECT " KIRUN_CALL_COLUMNS " FROM calls WHERE call_id = ? LIMIT 1",
    "SELECT lines.line_id, lines.is_me, lines.name, lines.text, lines.at FROM lines "
    "JOIN calls ON calls.id = lines.call WHERE calls.call_id = ? ORDER BY lines.at",
    "DELETE FROM calls WHERE call_id = ?",
    "DELETE FROM lines WHERE call IS NULL",
    "SELECT " KIRUN_NOTE_COLUMNS ", person_id FROM notes "
    "WHERE instr(text_key, kirun_fold(?)) > 0 OR instr(other_key, kirun_fold(?)) > 0 ORDER BY at DESC LIMIT ?",
    "SELECT lines.line_id, lines.is_me, lines.text, lines.at, calls.call_id, calls.partner_name FROM lines "
    "LEFT JOIN calls ON calls.id = lines.call WHERE instr(lines.text_key, kirun_fold(?)) > 0 "
    "ORDER BY lines.at DESC LIMIT ?",
    // The newest notes (a bounded window: every note at or after the
    // window's oldest moment) that hold the word: a common word fills a page
    // here, reading the index newest first and stopping at the page's end.
    "SELECT " KIRUN_NOTE_COLUMNS ", person_id FROM notes "
    "WHERE at >= coalesce((SELECT at FROM notes ORDER BY at DESC LIMIT 1 OFFSET ?), -9223372036854775807 - 1) "
    "AND (instr(text_key, kirun_fold(?)) > 0 OR instr(other_key, kirun_fold(?)) > 0) ORDER BY at DESC LIMIT ?",
    "SELECT lines.line_id, lines.is_me, lines.text, lines.at, calls.call_id, calls.partner_name FROM lines "
    "LEFT JOIN calls ON calls.id = lines.call "
    "WHERE lines.at >= coalesce((SELECT at FROM lines ORDER BY at DESC LIMIT 1 OFFSET ?), -9223372036854775807 - 1) "
    "AND instr(lines.text_key, kirun_fold(?)) > 0 ORDER BY lines.at DESC LIMIT ?",
    // Every note that holds the word, through the trigram index (words of
    // three characters or more): a rare word reads only its own notes.
    "SELECT " KIRUN_NOTE_COLUMNS ", person_id FROM notes_search CROSS JOIN notes ON notes.id = notes_search.rowid "
    "WHERE notes_search MATCH ? AND (instr(notes.text_key, kirun_fold(?)) > 0 "
    "OR instr(notes.other_key, kirun_fold(?)) > 0) "
    "ORDER BY at DESC LIMIT ?",
    "SELECT lines.line_id, lines.is_me, lines.text, lines.at, calls.call_id, calls.partner_name FROM lines_search "
    "CROSS JOIN lines ON lines.id = lines_search.rowid LEFT JOIN calls ON calls.id = lines.call "
    "WHERE lines_search MATCH ? AND instr(lines.text_key, kirun_fold(?)) > 0 ORDER BY lines.at DESC LIMIT ?",
    "SELECT partner_id, partner_name FROM calls WHERE partner_id IN (SELECT value FROM json_each(?))",
    // Each chat key seeks its newest note through notes_by_person and its
    // unread flag through the partial notes_unread index: the cost follows
    // the number of chats asked for, not the number of notes stored.
    "SELECT keys.value, n.note_id, n.mine, n.kind, n.text, n.other, n.room_url, n.at, n.read, n.voice, n.secs, "
    "n.edited, EXISTS (SELECT 1 FROM notes u WHERE u.person_id = keys.value "
    "AND u.mine = 0 AND u.read = 0) FROM json_each(?) AS keys LEFT JOIN notes n ON n.id = (SELECT id FROM notes "
    "WHERE person_id = keys.value ORDER BY at DESC LIMIT 1)",
    // Pages of one conversation, newest first, walked by (at, row id) so that
    // notes of the same moment are neither skipped nor read twice; both seek
    // through notes_by_person, whose entries end in the row id.
    "SELECT " KIRUN_NOTE_COLUMNS ", id FROM notes WHERE person_id = ? ORDER BY at DESC, id DESC LIMIT ?",
    "SELECT " KIRUN_NOTE_COLUMNS ", id FROM notes WHERE person_id = ? AND (at, id) < (?, ?) "
    "ORDER BY at DESC, id DESC LIMIT ?",
    // A shown window as it is stored now: every note from its oldest on.
    "SELECT " KIRUN_NOTE_COLUMNS ", id FROM notes WHERE person_id = ? AND (at, id) >= (?, ?) ORDER BY at, id",
    // Counts only the chat's unread received notes, through the partial index.
    "SELECT count(*) FROM notes WHERE person_id = ? AND mine = 0 AND read = 0",
    "SELECT text FROM drafts WHERE person_id = ?",
    "INSERT INTO drafts (person_id, text) VALUES (?, ?) ON CONFLICT (person_id) DO UPDATE SET text = excluded.text",
    "DELETE FROM drafts WHERE person_id = ?",
};

#undef KIRUN_NOTE_COLUMNS
#undef KIRUN_CALL_COLUMNS

} // namespace kirun::history
