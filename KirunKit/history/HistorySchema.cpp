#include "KirunKit/history/HistorySchema.h"

#include "KirunKit/history/HistoryConnection.h"
#include "KirunKit/history/TextFold.h"

#include <array>
#include <optional>
#include <sqlite3.h>

namespace kirun::history {

namespace {

// Each step takes the file from the version of its index to the next one.
// Steps are never edited once released: a change of the tables is a new step.
const std::array<const char*, schemaVersion> migrationSteps = {
    // 0 → 1: notes, calls and their transcript lines. Dates are milliseconds
    // since 1970 UTC; the default -62135596800000 is 0001-01-01 00:00 UTC, a
    // date that was never set. *_key columns hold kirun_fold of the text
    // beside them for search.
    R"sql(
CREATE TABLE notes (
  id INTEGER PRIMARY KEY,
  note_id TEXT NOT NULL DEFAULT '',
  person_id TEXT NOT NULL DEFAULT '',
  mine INTEGER NOT NULL DEFAULT 0,
  kind TEXT NOT NULL DEFAULT 'text',
  text TEXT NOT NULL DEFAULT '',
  other TEXT NOT NULL DEFAULT '',
  room_url TEXT NOT NULL DEFAULT '',
  at INTEGER NOT NULL DEFAULT -62135596800000,
  read INTEGER NOT NULL DEFAULT 0,
  voice TEXT NOT NULL DEFAULT '',
  secs INTEGER NOT NULL DEFAULT 0,
  edited INTEGER NOT NULL DEFAULT 0,
  text_key TEXT NOT NULL DEFAULT '',
  other_key TEXT NOT NULL DEFAULT ''
);
CREATE INDEX notes_by_note_id ON notes(note_id);
CREATE INDEX notes_by_person ON notes(person_id, at);
CREATE INDEX notes_by_at ON notes(at);
CREATE INDEX notes_unread ON notes(person_id) WHERE mine = 0 AND read = 0;

CREATE TABLE calls (
  id INTEGER PRIMARY KEY,
  call_id TEXT NOT NULL,
  room_id TEXT NOT NULL DEFAULT '',
  partner_id TEXT NOT NULL DEFAULT '',
  partner_name TEXT NOT NULL DEFAULT '',
  partner_lang TEXT NOT NULL DEFAULT '',
  started_at INTEGER NOT NULL DEFAULT -62135596800000,
  seconds INTEGER NOT NULL DEFAULT 0,
  preview TEXT NOT NULL DEFAULT ''
);
CREATE INDEX calls_by_call_id ON calls(call_id);
CREATE INDEX calls_by_partner ON calls(partner_id, started_at);
CREATE INDEX calls_by_guest ON calls(partner_name, started_at) WHERE partner_id = '';

CREATE TABLE lines (
  id INTEGER PRIMARY KEY,
  line_id TEXT NOT NULL,
  call INTEGER REFERENCES calls(id) ON DELETE CASCADE,
  is_me INTEGER NOT NULL DEFAULT 0,
  name TEXT NOT NULL DEFAULT '',
  text TEXT NOT NULL DEFAULT '',
  at INTEGER NOT NULL DEFAULT -62135596800000,
  text_key TEXT NOT NULL DEFAULT ''
);
CREATE INDEX lines_by_call ON lines(call, at);
CREATE INDEX lines_by_at ON lines(at);
)sql",
    // 1 → 2: trigram indexes over the search keys, so a word that few notes
    // hold is found without reading every note. Triggers keep them in step
    // with the tables, cascades included.
    R"sql(
CREATE VIRTUAL TABLE notes_search USING fts5(text_key, other_key, content='notes', content_rowid='id',
  tokenize='trigram case_sensitive 1');
INSERT INTO notes_search(notes_search) VALUES ('rebuild');
CREATE TRIGGER notes_search_insert AFTER INSERT ON notes BEGIN
  INSERT INTO notes_search(rowid, text_key, other_key) VALUES (new.id, new.text_key, new.other_key);
END;
CREATE TRIGGER notes_search_delete AFTER DELETE ON notes BEGIN
  INSERT INTO notes_search(notes_search, rowid, text_key, other_key)
    VALUES ('delete', old.id, old.text_key, old.other_key);
END;
CREATE TRIGGER notes_search_update AFTER UPDATE OF text_key, other_key ON notes BEGIN
  INSERT INTO notes_search(notes_search, rowid, text_key, other_key)
    VALUES ('delete', old.id, old.text_key, old.other_key);
  INSERT INTO notes_search(rowid, text_key, other_key) VALUES (new.id, new.text_key, new.other_key);
END;

CREATE VIRTUAL TABLE lines_search USING fts5(text_key, content='lines', content_rowid='id',
  tokenize='trigram case_sensitive 1');
INSERT INTO lines_search(lines_search) VALUES ('rebuild');
CREATE TRIGGER lines_search_insert AFTER INSERT ON lines BEGIN
  INSERT INTO lines_search(rowid, text_key) VALUES (new.id, new.text_key);
END;
CREATE TRIGGER lines_search_delete AFTER DELETE ON lines BEGIN
  INSERT INTO lines_search(lines_search, rowid, text_key) VALUES ('delete', old.id, old.text_key);
END;
CREATE TRIGGER lines_search_update AFTER UPDATE OF text_key ON lines BEGIN
  INSERT INTO lines_search(lines_search, rowid, text_key) VALUES ('delete', old.id, old.text_key);
  INSERT INTO lines_search(rowid, text_key) VALUES (new.id, new.text_key);
END;
)sql",
    // 2 → 3: the text typed into a conversation and not sent yet, one per
    // chat key, so it outlives the process.
    R"sql(
CREATE TABLE drafts (
  person_id TEXT PRIMARY KEY,
  text TEXT NOT NULL DEFAULT ''
);
)sql",
};

QString errorText(sqlite3* db)
{
    return QString::fromUtf8(sqlite3_errmsg(db));
}

// The first column of the first row of `sql`, as text; none when it fails.
std::optional<QString> firstValue(sqlite3* db, const char* sql)
{
    sqlite3_stmt* statement = nullptr;
    if (sqlite3_prepare_v2(db, sql, -1, &statement, nullptr) != SQLITE_OK)
        return std::nullopt;
    std::optional<QString> value;
    if (sqlite3_step(statement) == SQLITE_ROW)
        value = QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(statement, 0)));
    sqlite3_finalize(statement);
    return value;
}

// Folds UTF-8 text: SQLite hands it over as stored, with no byte-order mark
// read into it and nothing cut at a U+0000.
void foldFunction(sqlite3_context* context, int, sqlite3_value** args)
{
    if (sqlite3_value_type(args[0]) == SQLITE_NULL) {
        sqlite3_result_null(context);
        return;
    }
    const auto* chars = reinterpret_cast<const char*>(sqlite3_value_text(args[0]));
    const int bytes = sqlite3_value_bytes(args[0]);
    if (!chars) {
        sqlite3_result_error_nomem(context);
        return;
    }
    const QByteArray folded = storedUtf8(foldForSearch(fromStoredUtf8(chars, bytes)));
    sqlite3_result_text64(context, folded.constData(), sqlite3_uint64(folded.size()), SQLITE_TRANSIENT, SQLITE_UTF8);
}

} // namespace

const char* migrationStep(int version)
{
    return version >= 0 && version < schemaVersion ? migrationSteps[std::size_t(version)] : nullptr;
}

bool registerFoldFunction(sqlite3* handle)
{
    if (!handle)
        return false;
    return sqlite3_create_function_v2(handle, "kirun_fold", 1, SQLITE_UTF8 | SQLITE_DETERMINISTIC | SQLITE_INNOCUOUS,
               nullptr, foldFunction, nullptr, nullptr, nullptr)
        == SQLITE_OK;
}

QString configureConnection(sqlite3* db)
{
    // Foreign keys are off by default in SQLite, per connection: without this
    // deleting a call would leave its lines behind.
    if (sqlite3_exec(db, "PRAGMA foreign_keys = ON", nullptr, nullptr, nullptr) != SQLITE_OK)
        return errorText(db);
    if (firstValue(db, "PRAGMA foreign_keys") != QStringLiteral("1"))
        return QStringLiteral("foreign keys cannot be enforced");
    // Write-ahead journaling: a crash at any moment leaves the last committed
    // state; NORMAL syncing keeps every commit across a crash of the app.
    const std::optional<QString> journal = firstValue(db, "PRAGMA journal_mode = WAL");
    if (!journal || journal->compare(u"wal", Qt::CaseInsensitive) != 0)
        return QStringLiteral("write-ahead journaling is not available");
    // Reads come from the mapped file and a larger page cache instead of a
    // system call per page: a history of 100k notes is a few tens of MB.
    if (sqlite3_exec(db,
            "PRAGMA synchronous = NORMAL; PRAGMA busy_timeout = 5000; PRAGMA mmap_size = 268435456; "
            "PRAGMA cache_size = -16000;",
            nullptr, nullptr, nullptr)
        != SQLITE_OK)
        return errorText(db);
    if (!registerFoldFunction(db))
        return QStringLiteral("the search fold cannot be registered");
    return {};
}

QString migrate(sqlite3* db)
{
    const std::optional<QString> version = firstValue(db, "PRAGMA user_version");
    if (!version)
        return errorText(db);
    const int found = version->toInt();
    if (found > schemaVersion)
        return QStringLiteral("the store was written by a newer version (%1)").arg(found);
    for (int step = found; step < schemaVersion; ++step) {
        const QByteArray sql = "BEGIN;\n" + QByteArray(migrationSteps[std::size_t(step)])
            + "\nPRAGMA user_version = " + QByteArray::number(step + 1) + ";\nCOMMIT;";
        if (sqlite3_exec(db, sql.constData(), nullptr, nullptr, nullptr) != SQLITE_OK) {
            const QString error = errorText(db);
            sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
            return error;
        }
    }
    return {};
}

} // namespace kirun::history
