#pragma once

#include "KirunKit/history/LocalHistory.h"

#include <QSqlDatabase>
#include <QSqlDriver>
#include <QSqlQuery>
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
    static sqlite3* handleOf(LocalHistory* history)
    {
        const QVariant handle = QSqlDatabase::database(history->connectionName(), false).driver()->handle();
        return *static_cast<sqlite3* const*>(handle.constData());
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
