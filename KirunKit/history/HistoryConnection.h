#pragma once

#include "KirunKit/history/HistoryStatements.h"

#include <QString>

#include <array>
#include <memory>
#include <optional>

struct sqlite3;
struct sqlite3_stmt;

namespace kirun::history {

// Text as the store keeps it: UTF-8, a lone surrogate written as U+FFFD
// (never touching its neighbours), a leading U+FEFF kept as a character.
QByteArray storedUtf8(const QString& text);
QString fromStoredUtf8(const char* bytes, qsizetype size);

// The store's one SQLite connection and its prepared statements, through
// SQLite's own interface: a read costs the statement's steps and one QString
// per text column, nothing more. Texts are bound and read as UTF-8, so they
// come back exactly as given (no byte-order mark is taken from them).
class HistoryConnection
{
public:
    // Opens the file, sets the connection up (foreign keys, write-ahead
    // journaling, the search fold) and brings its tables to the current
    // version. None, with the reason in `error`, when any of it fails.
    static std::unique_ptr<HistoryConnection> open(const QString& filePath, QString* error = nullptr);
    ~HistoryConnection();
    HistoryConnection(const HistoryConnection&) = delete;
    HistoryConnection& operator=(const HistoryConnection&) = delete;

    sqlite3* handle() const { return m_db; }
    // Whether the call that just failed failed for want of disk space.
    bool failedFull() const;

    // One run of a prepared statement: bound on creation, stepped with
    // next(), reset (no read transaction left open) when it goes.
    class Query
    {
    public:
        Query(Query&& other) noexcept;
        Query& operator=(Query&&) = delete;
        ~Query();

        // Whether the statement was there and every step so far worked.
        bool ok() const { return m_ok; }
        // Steps to the next row: false at the end or on an error (see ok()).
        bool next();
        // Steps to the end; true when the statement ran without an error.
        bool run();

        qint64 integer(int column) const;
        bool flag(int column) const { return integer(column) != 0; }
        bool isNull(int column) const;
        QString text(int column) const;

    private:
        friend class HistoryConnection;
        explicit Query(sqlite3_stmt* statement);
        void bind(int index, qint64 value);
        void bind(int index, const QString& text);
        void bind(int index, const QByteArray& utf8);

        sqlite3_stmt* m_statement = nullptr;
        bool m_ok = false;
        bool m_done = false;
    };

    // Runs statement `which` with the values bound in order: integers,
    // booleans and QStrings (a null QString binds as ""; every text column
    // is NOT NULL).
    template<typename... Values> Query query(Statement which, const Values&... values)
    {
        Query q(statement(which));
        int index = 0;
        (q.bind(++index, bindable(values)), ...);
        return q;
    }

    // The rows the last write changed, and the row it inserted.
    int changes() const;
    qint64 lastInsertRowId() const;

    // Plain SQL for transactions and set-up; false when it fails.
    bool exec(const char* sql);
    bool begin() { return exec("BEGIN"); }
    bool commit() { return exec("COMMIT"); }
    void rollback() { exec("ROLLBACK"); }

private:
    explicit HistoryConnection(sqlite3* db);
    sqlite3_stmt* statement(Statement which);

    template<typename V> static auto bindable(const V& value)
    {
        if constexpr (std::is_same_v<V, QString> || std::is_same_v<V, QByteArray>)
            return value;
        else
            return qint64(value);
    }

    sqlite3* m_db = nullptr;
    std::array<sqlite3_stmt*, statementCount> m_statements {};
};

} // namespace kirun::history
