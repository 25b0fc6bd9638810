#pragma once

#include "KirunKit/conversations/ChatListRules.h"

#include <QPointer>
#include <QSortFilterProxyModel>
#include <QString>

namespace kirun {

class CallsModel;
class PeopleModel;

// The conversation rows the list shows: the people model's conversations
// (one row per person, redrawn chat by chat as the store changes) filtered
// by the search text and the folder, in the model's order, with the texts a
// row draws (time, subtitle, badge, planned mark) worded in the interface
// language. It also counts the two folders for their rows.
class ChatRows : public QSortFilterProxyModel
{
    Q_OBJECT
    Q_PROPERTY(QString query READ query WRITE setQuery NOTIFY queryChanged)
    Q_PROPERTY(kirun::ChatListModes::ChatListMode mode READ mode WRITE setMode NOTIFY modeChanged)
    Q_PROPERTY(int count READ count NOTIFY countChanged)
    Q_PROPERTY(int archivedCount READ archivedCount NOTIFY foldersChanged)
    Q_PROPERTY(int guestCount READ guestCount NOTIFY foldersChanged)

public:
    // The roles a row draws beyond the conversation's own.
    enum Role {
        TimeTextRole = Qt::UserRole + 100,
        SubtitleRole,
        BadgeRole, // -1 none (a guest), else SpaceBadgeKind::Kind
        BadgeNameRole,
        LanguageTagRole, // the upper-cased code; empty when none is shown
        PlannedAtRole, // invalid without a planned call
        PlannedLabelRole,
        AvatarNameRole,
        AvatarSquareRole,
    };
    Q_ENUM(Role)

    explicit ChatRows(QObject* parent = nullptr);

    void setModels(PeopleModel* people, CallsModel* calls);

    QString query() const { return m_query; }
    void setQuery(const QString& query);
    ChatListMode mode() const { return m_mode; }
    void setMode(ChatListMode mode);
    int count() const { return rowCount(); }
    int archivedCount() const { return m_counts.archived; }
    int guestCount() const { return m_counts.guests; }

    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    // The person of a shown row; a default person for a row out of range.
    Person personAt(int row) const;

Q_SIGNALS:
    void queryChanged();
    void modeChanged();
    void countChanged();
    void foldersChanged();

protected:
    bool filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const override;

private:
    void recount();
    void redrawTexts();

    QPointer<PeopleModel> m_people;
    QPointer<CallsModel> m_calls;
    QString m_query;
    ChatListMode m_mode = ChatListMode::Chats;
    ChatListRules::FolderCounts m_counts;
    int m_shown = 0;
};

} // namespace kirun
