/*
 * Turns successive full transcripts into the smallest change a list view needs. setTurns compares
 * the new list with the held one and announces a reset, changed rows or appended rows; data then
 * words a row on request from the held turns and partner name.
 */
#include "TranscriptRows.h"

#include "KirunKit/callscreen/TranscriptText.h"

namespace kirun::app {

void TranscriptRows::setTurns(const QList<TranscriptTurn>& turns, const std::optional<QString>& partner)
{
    const bool samePartner = partner == m_partner;
    m_partner = partner;
    qsizetype kept = 0;
    // Counts the leading turns whose ids match. From A, B to A, B, C it stops at 2 and row 2 is
    // inserted; from A, B, C to A, C it stops at 1, short of the 3 held, and the model resets.
    while (kept < m_turns.size() && kept < turns.size() && m_turns[kept].id == turns[kept].id)
        ++kept;
    if (kept < m_turns.size()) {
        // Turns went or changed places: start over.
        beginResetModel();
        m_turns = turns;
        endResetModel();
        Q_EMIT countChanged();
        return;
    }
    for (qsizetype row = 0; row < kept; ++row) {
        // A row's lines are worded with the partner's name, so a new name refreshes every kept row
        // even where the turn is equal.
        if (samePartner && m_turns[row] == turns[row])
            continue;
        m_turns[row] = turns[row];
        Q_EMIT dataChanged(index(int(row)), index(int(row)));
    }
    if (kept < turns.size()) {
        beginInsertRows({}, int(kept), int(turns.size() - 1));
        m_turns = turns;
        endInsertRows();
        Q_EMIT countChanged();
    }
}

int TranscriptRows::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : int(m_turns.size());
}

QVariant TranscriptRows::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= m_turns.size())
        return {};
    const TranscriptTurn& turn = m_turns[index.row()];
    switch (role) {
    case TurnIdRole:
        return turn.id.toString(QUuid::WithoutBraces);
    case LabelRole:
        return callscreen::speakerLabel(turn);
    case MainLineRole:
        return callscreen::turnLines(turn, m_partner).main;
    case SecondLineRole:
        return callscreen::turnLines(turn, m_partner).second.value_or(QString());
    case IsMeRole:
        return turn.isMe;
    default:
        return {};
    }
}

QHash<int, QByteArray> TranscriptRows::roleNames() const
{
    return { { TurnIdRole, "turnId" }, { LabelRole, "label" }, { MainLineRole, "mainLine" },
        { SecondLineRole, "secondLine" }, { IsMeRole, "isMe" } };
}

} // namespace kirun::app

#include "moc_TranscriptRows.cpp"
