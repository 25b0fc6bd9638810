/*
 * Opens the store's SQLite file and runs its prepared statements. open() configures and then
 * migrates the database, and returns a connection only when both worked. query() takes a statement
 * from the cache, binds its values and returns a Query that steps it and resets it when destroyed.
 * Each statement exists once per connection, so a Query must be gone before the same statement is
 * used again, and before the connection goes.
 */
#include "KirunKit/history/HistoryConnection.h"

#include "KirunKit/history/HistorySchema.h"

#include <QStringDecoder>

#include <sqlite3.h>

namespace kirun::history {

QByteArray storedUtf8(const QString& text)
{
    if (text.isValidUtf16())
        return text.toUtf8();
    // Qt would write "?" for a lone surrogate: U+FFFD says what happened.
    QString mended = text;
    // A proper pair is skipped whole by the extra step. In D83D followed by "a", the high half has
    // no partner, so it alone becomes U+FFFD and "a" stays.
    for (qsizetype i = 0; i < mended.size(); ++i) {
        const QChar c = mended.at(i);
        if (c.isHighSurrogate() && i + 1 < mended.size() && mended.at(i + 1).isLowSurrogate())
            ++i;
        else if (c.isSurrogate())
            mended[i] = QChar::ReplacementCharacter;
    }
    return mended.toUtf8();
}

QString fromStoredUtf8(const char* bytes, qsizetype size)
{
    // QString::fromUtf8 drops a leading byte-order mark; here every one is
    // text, however many the note begins with.
    QStringDecoder decoder(QStringConverter::Utf8, QStringConverter::Flag::ConvertInitialBom);
    return decoder.decode(QByteArrayView(bytes, size));
}

std::unique_ptr<HistoryConnection> HistoryConnection::open(const QString& filePath, QString* error)
{
    sqlite3* db = nullptr;
    // With NOMUTEX SQLite does not lock the connection, so two threads must not use it at the same
    // time.
    const int opened = sqlite3_open_v2(
        filePath.toUtf8().constData(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX, nullptr);
    // Owned before the result is checked, because a failed open usually still leaves a handle that
    // must be closed.
    std::unique_ptr<HistoryConnection> connection(new HistoryConnection(db));
    QString failure;
    if (opened != SQLITE_OK)
        failure = QString::fromUtf8(db ? sqlite3_errmsg(db) : "out of memory");
    // Each step runs only while no reason is recorded, so the first failure is the one reported.
    if (failure.isEmpty())
        failure = configureConnection(db);
    if (failure.isEmpty())
        failure = migrate(db);
    if (failure.isEmpty())
        return connection;
    if (error)
        *error = failure;
    return nullptr;
}

HistoryConnection::HistoryConnection(sqlite3* db)
    : m_db(db)
{ }

HistoryConnection::~HistoryConnection()
{
    // Statements go first, since sqlite3_close refuses to close while one is left. Unused slots
    // are null, which finalize accepts.
    for (sqlite3_stmt* statement : m_statements)
        sqlite3_finalize(statement);
    sqlite3_close(m_db);
}

sqlite3_stmt* HistoryConnection::statement(Statement which)
{
    // A reference into the cache, filled by the prepare itself. After a failed prepare it stays
    // null: the Query starts with ok() false, and the next call tries again.
    sqlite3_stmt*& slot = m_statements[std::size_t(which)];
    if (!slot)
        sqlite3_prepare_v3(m_db, statementSql[std::size_t(which)], -1, SQLITE_PREPARE_PERSISTENT, &slot, nullptr);
    return slot;
}

int HistoryConnection::changes() const
{
    return sqlite3_changes(m_db);
}

qint64 HistoryConnection::lastInsertRowId() const
{
    return sqlite3_last_insert_rowid(m_db);
}

bool HistoryConnection::failedFull() const
{
    // The low byte of an extended code is its primary code: 266 (a read error) gives 10,
    // SQLITE_IOERR. Ask before another call on the connection replaces the code.
    return (sqlite3_extended_errcode(m_db) & 0xff) == SQLITE_FULL;
}

bool HistoryConnection::exec(const char* sql)
{
    return sqlite3_exec(m_db, sql, nullptr, nullptr, nullptr) == SQLITE_OK;
}

HistoryConnection::Query::Query(sqlite3_stmt* statement)
    : m_statement(statement)
    , m_ok(statement != nullptr)
{ }

// The source gives up the statement, or its destructor would reset the run that continues here.
HistoryConnection::Query::Query(Query&& other) noexcept
    : m_statement(std::exchange(other.m_statement, nullptr))
    , m_ok(other.m_ok)
    , m_done(other.m_done)
{ }

HistoryConnection::Query::~Query()
{
    if (m_statement) {
        sqlite3_reset(m_statement);
        // A reset alone keeps the bound values.
        sqlite3_clear_bindings(m_statement);
    }
}

void HistoryConnection::Query::bind(int index, qint64 value)
{
    // One failed bind stops the later ones and makes next() refuse, so a half-bound statement
    // never runs.
    if (m_ok)
        m_ok = sqlite3_bind_int64(m_statement, index, value) == SQLITE_OK;
}

void HistoryConnection::Query::bind(int index, const QString& text)
{
    // The temporary bytes may go after this call because SQLITE_TRANSIENT makes SQLite copy them.
    bind(index, storedUtf8(text));
}

void HistoryConnection::Query::bind(int index, const QByteArray& utf8)
{
    // Never NULL: a null QString is stored as "".
    if (m_ok)
        m_ok = sqlite3_bind_text64(m_statement, index, utf8.isNull() ? "" : utf8.constData(),
                   sqlite3_uint64(utf8.size()), SQLITE_TRANSIENT, SQLITE_UTF8)
            == SQLITE_OK;
}

bool HistoryConnection::Query::next()
{
    // Stepping a finished statement again would restart it, and a write would be repeated.
    if (!m_ok || m_done)
        return false;
    const int stepped = sqlite3_step(m_statement);
    if (stepped == SQLITE_ROW)
        return true;
    m_done = true;
    m_ok = stepped == SQLITE_DONE;
    return false;
}

bool HistoryConnection::Query::run()
{
    while (next()) { }
    return m_ok;
}

qint64 HistoryConnection::Query::integer(int column) const
{
    return sqlite3_column_int64(m_statement, column);
}

bool HistoryConnection::Query::isNull(int column) const
{
    return sqlite3_column_type(m_statement, column) == SQLITE_NULL;
}

QString HistoryConnection::Query::text(int column) const
{
    // Text comes before size: reading it may convert the value, and the byte count must be that of
    // the UTF-8 form.
    const auto* bytes = reinterpret_cast<const char*>(sqlite3_column_text(m_statement, column));
    return fromStoredUtf8(bytes, sqlite3_column_bytes(m_statement, column));
}

} // namespace kirun::history
