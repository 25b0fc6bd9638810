// The unsent text of conversations in LocalHistory.
#include "KirunKit/history/HistoryConnection.h"
#include "KirunKit/history/HistoryStatements.h"
#include "KirunKit/history/LocalHistory.h"

namespace kirun {

using history::Statement;

QString LocalHistory::draft(const QString& personID) const
{
    auto query = m_connection->query(Statement::Draft, personID);
    // No stored draft reads as a null string.
    return query.next() ? query.text(0) : QString();
}

bool LocalHistory::setDraft(const QString& personID, const QString& text)
{
    // Text of blanks only counts as no draft and removes the stored one. Other text is kept
    // untrimmed, so " hi " keeps its outer blanks.
    if (text.trimmed().isEmpty())
        return m_connection->query(Statement::DeleteDraft, personID).run();
    return m_connection->query(Statement::SetDraft, personID, text).run();
}

} // namespace kirun
