#pragma once

#include "KirunKit/history/LocalHistory.h"

#include <QStringList>
#include <QTemporaryDir>
#include <QTimeZone>

#include <gtest/gtest.h>

#include <sqlite3.h>

namespace kirun::test {

// A store in a fresh temporary folder per test.
class HistoryFixture : public ::testing::Test
{
protected:
    QTemporaryDir dir;
    QUuid account = QUuid::createUuid();

    LocalHistory* store()
    {
        LocalHistory* history = LocalHistory::forAccount(account, dir.path());
        EXPECT_NE(history, nullptr);
        return history;
    }

    // The store's own SQLite handle, for injecting faults.
    static sqlite3* handleOf(LocalHistory* history) { return history->sqliteHandle(); }

    // Runs SQL on the store's own connection; false when it fails.
    static bool execSql(LocalHistory* history, const char* sql)
    {
        return sqlite3_exec(handleOf(history), sql, nullptr, nullptr, nullptr) == SQLITE_OK;
    }

    // The first column of every row `sql` gives on the store's connection,
    // as text; none when it fails.
    static std::optional<QStringList> rowsOf(LocalHistory* history, const char* sql)
    {
        sqlite3_stmt* statement = nullptr;
        if (sqlite3_prepare_v2(handleOf(history), sql, -1, &statement, nullptr) != SQLITE_OK)
            return std::nullopt;
        QStringList rows;
        int stepped = SQLITE_ROW;
        while ((stepped = sqlite3_step(statement)) == SQLITE_ROW)
            rows.append(QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(statement, 0))));
        sqlite3_finalize(statement);
        if (stepped != SQLITE_DONE)
            return std::nullopt;
        return rows;
    }
};

inline QDateTime at(int minute, int second = 0)
{
    return QDateTime(QDate(2026, 3, 14), QTime(9, minute, second), QTimeZone::utc());
}

inline LocalNote note(const QString& id, int minute, bool mine = false, bool read = false)
{
    LocalNote n;
    n.id = id;
    n.mine = mine;
    n.text = QStringLiteral("text of ") + id;
    n.at = at(minute);
    n.read = read;
    return n;
}

} // namespace kirun::test
