#pragma once

#include "KirunKit/call/Transcript.h"

#include <QAbstractListModel>
#include <QtQml/qqmlregistration.h>

#include <optional>

namespace kirun::app {

// The turns of a transcript as rows for a list: who spoke and the turn's two
// lines. Rows are keyed by the turn's id, so a growing last turn changes
// only its own row and new turns are inserted, never the whole list reset.
class TranscriptRows : public QAbstractListModel
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Transcript rows come from the call window")
    Q_PROPERTY(int count READ rowCount NOTIFY countChanged)

public:
    enum Role { TurnIdRole = Qt::UserRole + 1, LabelRole, MainLineRole, SecondLineRole, IsMeRole };

    using QAbstractListModel::QAbstractListModel;

    void setTurns(const QList<TranscriptTurn>& turns, const std::optional<QString>& partner);
    const QList<TranscriptTurn>& turns() const { return m_turns; }

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

Q_SIGNALS:
    void countChanged();

private:
    QList<TranscriptTurn> m_turns;
    std::optional<QString> m_partner;
};

} // namespace kirun::app
