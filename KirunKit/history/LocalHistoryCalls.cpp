// The saved-call operations of LocalHistory.
#include "KirunKit/history/HistoryRows.h"
#include "KirunKit/history/LocalHistory.h"

namespace kirun {

using history::HistoryConnection;
using history::Statement;
using history::toStoredUuid;

namespace {

// Keeps the row order of the statement, which is newest first for the partner and guest lists. No
// rows give an empty list.
QList<SavedCall> readCalls(HistoryConnection::Query query)
{
    QList<SavedCall> calls;
    while (query.next())
        calls.append(SavedCall::fromStored(history::callFromRow(query)));
    return calls;
}

} // namespace

bool LocalHistory::saveCall(const SavedCall& call)
{
    if (!m_connection->begin())
        return false;
    const StoredCall stored = call.toStored();
    bool ok = m_connection
                  ->query(Statement::InsertCall, toStoredUuid(stored.callID), stored.roomID, stored.partnerID,
                      stored.partnerName, stored.partnerLang, history::toStoredTime(stored.startedAt), stored.seconds,
                      stored.preview)
                  .run();
    // Read before the first line is inserted, because that insert replaces the connection's last
    // row id. Lines refer to this integer row, not to the call's UUID; the 0 is never stored,
    // since the loop is skipped when the insert failed.
    const qint64 callRow = ok ? m_connection->lastInsertRowId() : 0;
    for (qsizetype i = 0; ok && i < call.lines.size(); ++i) {
        const StoredLine line = call.lines.at(i).toStored();
        // The text is bound twice: once as shown, once for kirun_fold to turn into the search key.
        ok = m_connection
                 ->query(Statement::InsertLine, toStoredUuid(line.lineID), callRow, line.isMe, line.name, line.text,
                     history::toStoredTime(line.at), line.text)
                 .run();
    }
    // All or nothing: a call is never kept with part of its transcript.
    ok = ok && m_connection->commit();
    if (!ok)
        m_connection->rollback();
    // Reached after a rollback as well, so observers reload on either outcome; only a failed begin
    // returns without it.
    save();
    return ok;
}

QList<SavedCall> LocalHistory::calls(const std::optional<QString>& personID, const QString& name) const
{
    // A missing or empty key means a guest, matched by name among calls stored without a partner
    // id. With a key such as "p1" the name is ignored.
    const QString key = personID.value_or(QString());
    if (key.isEmpty())
        return readCalls(m_connection->query(Statement::CallsWithGuest, name));
    return readCalls(m_connection->query(Statement::CallsWithPartner, key));
}

std::optional<SavedCall> LocalHistory::call(const QUuid& id) const
{
    // The row holds no transcript; lines() reads that separately.
    const QList<SavedCall> found = readCalls(m_connection->query(Statement::CallById, toStoredUuid(id)));
    return found.isEmpty() ? std::nullopt : std::optional<SavedCall>(found.constFirst());
}

QList<SavedLine> LocalHistory::lines(const QUuid& callID) const
{
    // The join matches on the call's UUID, so a call stored twice gives the lines of both copies,
    // merged by time.
    auto query = m_connection->query(Statement::LinesOfCall, toStoredUuid(callID));
    QList<SavedLine> lines;
    while (query.next()) {
        // The indexes follow the column order of LinesOfCall: line_id, is_me, name, text, at.
        lines.append(SavedLine { QUuid::fromString(query.text(0)), query.flag(1), query.text(2), query.text(3),
            history::fromStoredTime(query.integer(4)) });
    }
    return lines;
}

// Removes each row with this id, duplicates included. The cascade needs foreign keys switched on
// for the connection, which configureConnection does.
bool LocalHistory::deleteCall(const QUuid& id)
{
    bool ok = m_connection->begin();
    // The cascade removes the call's lines; the sweep removes lines that lost
    // their call some other way.
    ok = ok && m_connection->query(Statement::DeleteCalls, toStoredUuid(id)).run();
    // Covers the whole table, not just this call, and shares the transaction: if it fails, the
    // call is kept too.
    ok = ok && m_connection->query(Statement::SweepLines).run();
    ok = ok && m_connection->commit();
    if (!ok)
        m_connection->rollback();
    save();
    return ok;
}

} // namespace kirun
