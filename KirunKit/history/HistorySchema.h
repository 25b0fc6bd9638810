#pragma once

#include <QString>

struct sqlite3;

namespace kirun::history {

// The version of the store's tables, kept in PRAGMA user_version. A file of
// an older version is migrated step by step when it opens; a file of a newer
// version (written by a newer app) is left untouched and not opened.
inline constexpr int schemaVersion = 3;

// Sets the connection up the way every store connection must be: foreign
// keys enforced (the cascade from calls to their lines), write-ahead
// journaling, and the search fold function. Returns an error text, empty on
// success.
QString configureConnection(sqlite3* db);

// The SQL that takes a file from `version` to the next one.
const char* migrationStep(int version);

// Brings the file's tables to `schemaVersion` in one transaction per step.
// Returns an error text, empty on success.
QString migrate(sqlite3* db);

// Registers `kirun_fold(text)` (the search fold) on an SQLite connection.
bool registerFoldFunction(sqlite3* handle);

} // namespace kirun::history
