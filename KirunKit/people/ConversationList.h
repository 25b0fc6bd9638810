#pragma once

#include "KirunKit/api/People.h"
#include "KirunKit/history/ChatSummary.h"

#include <QAbstractListModel>
#include <QHash>
#include <QList>
#include <QMetaObject>
#include <QPointer>

namespace kirun {

class LocalHistory;
class PeopleModel;

// The conversations list for QML: one row per entry of the people model (the
// person, chat key, title, newest note, unread, archived). Filled by one bulk
// read of the local history when the people change; writes to the history
// redraw only the rows of the chats they touched, once per event-loop turn
// however many writes came in it (the sealed pull saves once per record).
class ConversationList : public QAbstractListModel
{
    Q_OBJECT
    Q_PROPERTY(int count READ rowCount NOTIFY countChanged)

public:
    enum Role {
        ChatKeyRole = Qt::UserRole + 1,
        TitleRole,
        NameRole,
        PersonIdRole, // empty for a guest
        PageIdRole, // empty without a page
        GuestRole,
        AvatarUrlRole,
        LangRole,
        NickRole,
        RequestRole, // "sent" while the user's first message waits
        NewestTextRole,
        NewestKindRole,
        NewestMineRole,
        NewestAtRole, // invalid without notes
        LastAtRole, // the person's last contact
        UnreadRole,
        ArchivedRole,
    };
    Q_ENUM(Role)

    explicit ConversationList(PeopleModel& people, QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    // The person of a row (for the screens' actions).
    Person person(int row) const;
    ChatSummary summary(int row) const;

Q_SIGNALS:
    void countChanged();

private:
    struct Row
    {
        Person person;
        QString key;
        ChatSummary summary;
        bool archived = false;
    };

    void rebuild();
    void followHistory();
    void refreshChats(const QStringList& keys);
    // Collects the chats a write touched; the next event-loop turn reads them.
    void noteChats(const QStringList& keys);
    void flushChats();
    void refreshArchived();

    PeopleModel& m_people;
    QList<Row> m_rows;
    QHash<QString, QList<int>> m_rowsByKey;
    QPointer<LocalHistory> m_history;
    QMetaObject::Connection m_historyConnection;
    QStringList m_touched;
    bool m_flushQueued = false;
};

} // namespace kirun
