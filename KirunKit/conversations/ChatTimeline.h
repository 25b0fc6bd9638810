#pragma once

#include "KirunKit/history/LocalNote.h"
#include "KirunKit/history/NotePage.h"

#include <QAbstractListModel>
#include <QPointer>
#include <QString>
#include <QStringList>

#include <optional>

namespace kirun {

class LocalHistory;

// The notes of one conversation as a lazy list, oldest first: it reads the
// newest page from the account's local history, prepends older pages when
// asked (the rows already shown keep their identity, so a view stays where
// it was), and when the store writes this chat re-reads only the window it
// holds, once per event-loop turn, telling the view which rows came, went
// or changed. Each row carries its day title when it starts a day.
class ChatTimeline : public QAbstractListModel
{
    Q_OBJECT
    Q_PROPERTY(int count READ count NOTIFY countChanged)
    // Everything older than the window has been read.
    Q_PROPERTY(bool complete READ complete NOTIFY completeChanged)
    // The newest note's id; empty for an empty chat.
    Q_PROPERTY(QString newestId READ newestId NOTIFY newestChanged)

public:
    enum Role {
        NoteIdRole = Qt::UserRole + 1,
        MineRole,
        KindRole,
        TextRole,
        OtherRole,
        HasOtherRole,
        RoomUrlRole,
        AtRole,
        EditedRole,
        VoiceIdRole,
        SecsRole,
        DayTitleRole, // empty unless the note starts a day
        TimeTextRole,
        SecondLineRole,
        OffersJoinRole,
        ScheduledTextRole,
    };

    static constexpr int defaultPageSize = 40;

    explicit ChatTimeline(QObject* parent = nullptr);

    // The store and the chat to show; either change reads the newest page.
    void setSource(LocalHistory* history, const QString& chatKey);
    void setPageSize(int size) { m_pageSize = size; }
    // Whether the two people speak differently ("Not translated" lines).
    void setLanguagePair(bool pair);

    int count() const { return int(m_notes.size()); }
    bool complete() const { return m_complete; }
    QString newestId() const;
    const QList<LocalNote>& notes() const { return m_notes; }
    std::optional<LocalNote> note(const QString& id) const;

    // Prepends the next older page; false when nothing older is stored.
    Q_INVOKABLE bool loadOlder();
    // The day titles follow "now": the owner calls this when the day turns.
    Q_INVOKABLE void redrawDays();

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

Q_SIGNALS:
    void countChanged();
    void completeChanged();
    void newestChanged();

private:
    void reset();
    void storeChanged(const QStringList& chatKeys);
    void refresh();
    void setComplete(bool complete);
    QStringList dayTitles(int from, int to) const;
    void recomputeDays(int from, int to);

    QPointer<LocalHistory> m_history;
    QString m_chatKey;
    int m_pageSize = defaultPageSize;
    bool m_languagePair = false;
    QList<LocalNote> m_notes;
    QList<qint64> m_rows;
    QStringList m_days; // the cached day title of each row
    std::optional<NoteCursor> m_older;
    bool m_complete = false;
    bool m_refreshQueued = false;
    QMetaObject::Connection m_storeConnection;
};

} // namespace kirun
