// The conversation list's read of LocalHistory.
#include "KirunKit/history/HistoryRows.h"
#include "KirunKit/history/LocalHistory.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QSqlQuery>

namespace kirun {

QHash<QString, ChatSummary> LocalHistory::chatSummaries(const QStringList& personIDs) const
{
    QHash<QString, ChatSummary> summaries;
    if (personIDs.isEmpty())
        return summaries;
    // Each key seeks its newest note through notes_by_person and its unread
    // flag through the partial notes_unread index: the cost follows the number
    // of chats asked for, not the number of notes stored.
    QSqlQuery query(m_db);
    query.setForwardOnly(true);
    const bool prepared = query.prepare(QStringLiteral(
        "SELECT keys.value, n.note_id, n.mine, n.kind, n.text, n.other, n.room_url, n.at, n.read, n.voice, "
        "n.secs, n.edited, EXISTS (SELECT 1 FROM notes u WHERE u.person_id = keys.value AND u.mine = 0 "
        "AND u.read = 0) FROM json_each(?) AS keys LEFT JOIN notes n ON n.id = (SELECT id FROM notes "
        "WHERE person_id = keys.value ORDER BY at DESC LIMIT 1)"));
    if (!prepared)
        return summaries;
    const QByteArray keys = QJsonDocument(QJsonArray::fromStringList(personIDs)).toJson(QJsonDocument::Compact);
    query.addBindValue(QString::fromUtf8(keys));
    if (!query.exec())
        return summaries;
    summaries.reserve(personIDs.size());
    while (query.next()) {
        ChatSummary summary;
        if (!query.value(1).isNull())
            summary.newest = history::noteFromRow(query, 1);
        summary.unread = query.value(12).toBool();
        summaries.insert(query.value(0).toString(), summary);
    }
    return summaries;
}

} // namespace kirun
