// The saved-call operations of LocalHistory.
#include "KirunKit/history/HistoryRows.h"
#include "KirunKit/history/LocalHistory.h"

#include <QSqlError>

namespace kirun {

using history::runRead;
using history::Statement;
using history::storedText;
using history::toStoredUuid;

namespace {

QList<SavedCall> readCalls(QSqlQuery* query)
{
    QList<SavedCall> calls;
    while (query->next())
        calls.append(SavedCall::fromStored(history::callFromRow(*query)));
    query->finish();
    return calls;
}

} // namespace

bool LocalHistory::saveCall(const SavedCall& call)
{
    if (!m_db.transaction())
        return false;
    const StoredCall stored = call.toStored();
    QSqlQuery* insertCall = statement(Statement::InsertCall);
    bool ok = runRead(insertCall,
        { storedText(toStoredUuid(stored.callID)), storedText(stored.roomID), storedText(stored.partnerID),
            storedText(stored.partnerName), storedText(stored.partnerLang), history::toStoredTime(stored.startedAt),
            stored.seconds, storedText(stored.preview) });
    const qint64 callRow = ok ? insertCall->lastInsertId().toLongLong() : 0;
    if (insertCall)
        insertCall->finish();
    for (qsizetype i = 0; ok && i < call.lines.size(); ++i) {
        const StoredLine line = call.lines.at(i).toStored();
        ok = runWrite(Statement::InsertLine,
            { storedText(toStoredUuid(line.lineID)), callRow, line.isMe, storedText(line.name), storedText(line.text),
                history::toStoredTime(line.at), storedText(line.text) });
    }
    // All or nothing: a call is never kept with part of its transcript.
    ok = ok && m_db.commit();
    if (!ok)
        m_db.rollback();
    save();
    return ok;
}

QList<SavedCall> LocalHistory::calls(const std::optional<QString>& personID, const QString& name) const
{
    const QString key = personID.value_or(QString());
    QSqlQuery* query = key.isEmpty() ? statement(Statement::CallsWithGuest) : statement(Statement::CallsWithPartner);
    if (!runRead(query, { storedText(key.isEmpty() ? name : key) }))
        return {};
    return readCalls(query);
}

std::optional<SavedCall> LocalHistory::call(const QUuid& id) const
{
    QSqlQuery* query = statement(Statement::CallById);
    if (!runRead(query, { storedText(toStoredUuid(id)) }))
        return std::nullopt;
    const QList<SavedCall> found = readCalls(query);
    return found.isEmpty() ? std::nullopt : std::optional<SavedCall>(found.constFirst());
}

QList<SavedLine> LocalHistory::lines(const QUuid& callID) const
{
    QSqlQuery* query = statement(Statement::LinesOfCall);
    if (!runRead(query, { storedText(toStoredUuid(callID)) }))
        return {};
    QList<SavedLine> lines;
    while (query->next()) {
        lines.append(SavedLine { QUuid::fromString(query->value(0).toString()), query->value(1).toBool(),
            query->value(2).toString(), query->value(3).toString(), history::fromStoredTime(query->value(4)) });
    }
    query->finish();
    return lines;
}

bool LocalHistory::deleteCall(const QUuid& id)
{
    bool ok = m_db.transaction();
    // The cascade removes the call's lines; the sweep removes lines that lost
    // their call some other way.
    ok = ok && runWrite(Statement::DeleteCalls, { storedText(toStoredUuid(id)) });
    ok = ok && runWrite(Statement::SweepLines, {});
    ok = ok && m_db.commit();
    if (!ok)
        m_db.rollback();
    save();
    return ok;
}

} // namespace kirun
