// The conversation list's read of LocalHistory.
#include "KirunKit/history/HistoryRows.h"
#include "KirunKit/history/LocalHistory.h"

#include <QJsonArray>
#include <QJsonDocument>

namespace kirun {

// The ids travel as one JSON array, so one statement answers for the whole list.
QHash<QString, ChatSummary> LocalHistory::chatSummaries(const QStringList& personIDs) const
{
    QHash<QString, ChatSummary> summaries;
    if (personIDs.isEmpty())
        return summaries;
    const QByteArray keys = QJsonDocument(QJsonArray::fromStringList(personIDs)).toJson(QJsonDocument::Compact);
    auto query = m_connection->query(history::Statement::ChatSummaries, keys);
    summaries.reserve(personIDs.size());
    while (query.next()) {
        ChatSummary summary;
        // Column 0 names the conversation and the note starts at column 1; a null there leaves
        // `newest` at its default.
        if (!query.isNull(1))
            summary.newest = history::noteFromRow(query, 1);
        summary.unread = query.flag(12);
        summaries.insert(query.text(0), summary);
    }
    // A loop cut short by a failure gives an empty result, not a partial list.
    if (!query.ok())
        return {};
    return summaries;
}

} // namespace kirun
