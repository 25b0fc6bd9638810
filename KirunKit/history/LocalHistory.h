#pragma once

#include "KirunKit/history/ChatSummary.h"
#include "KirunKit/history/HistoryHit.h"
#include "KirunKit/history/LocalNote.h"
#include "KirunKit/history/NotePage.h"
#include "KirunKit/history/SavedCall.h"

#include <QDateTime>
#include <QHash>
#include <QList>
#include <QObject>
#include <QString>
#include <QUuid>
#include <QVariantList>

#include <memory>
#include <optional>
#include <utility>

struct sqlite3;

namespace kirun {

namespace history {
class HistoryConnection;
}

// The local history of one signed-in account: the notes of its
// conversations, the calls it finished and their transcript lines, in one
// SQLite file per account ("History/<account>/history.store").
//
// Main thread only. Reads never fail loudly (a store error reads as empty);
// writes return false when nothing was stored, so callers can tell the user
// or try again. `revision` goes up after every write so that whatever was
// drawn from the store is drawn again (the list models reload on it).
class LocalHistory : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int revision READ revision NOTIFY revisionChanged)

public:
    ~LocalHistory() override;

    // The store of an account, opened on first use and shared afterwards,
    // one per base folder and account. Without a folder the store lives in
    // the user's private application data folder. None when there is no
    // account or the store cannot be opened (the next call tries again).
    static LocalHistory* forAccount(
        const std::optional<QUuid>& account, const std::optional<QString>& folder = std::nullopt);

    // The base folder used when none is given.
    static QString defaultBaseFolder();

    // Closes the account's open store and removes its folder from this
    // device (after the account itself was deleted). True when no folder
    // is left.
    static bool eraseAccount(const QUuid& account, const std::optional<QString>& folder = std::nullopt);

    int revision() const { return m_revision; }

    // The file and the SQLite connection of this store (for inspection).
    QString filePath() const { return m_filePath; }
    sqlite3* sqliteHandle() const;

    // Raises `revision` by one and tells observers; every write ends with it.
    void save();

    // Note writes made while a batch is open share one transaction, and
    // observers hear of them once, when it ends: a page of pulled notes is
    // one commit instead of one per note. Open and end it without
    // suspending in between (a call saved meanwhile would need its own
    // transaction); calls are not written inside one.
    class Batch
    {
    public:
        explicit Batch(LocalHistory& history);
        ~Batch();
        Batch(const Batch&) = delete;
        Batch& operator=(const Batch&) = delete;
        // Commits and tells observers; false when the store took none of the
        // batch's writes. Ending again does nothing.
        bool end();

    private:
        LocalHistory& m_history;
        bool m_open = false;
    };

    // --- Notes of conversations, filed under their chat key.
    QList<LocalNote> notes(const std::optional<QString>& personID) const;
    // The newest `limit` notes of a conversation, oldest first: one page of a
    // timeline.
    QList<LocalNote> newestNotes(const std::optional<QString>& personID, int limit) const;
    std::optional<LocalNote> lastNote(const std::optional<QString>& personID) const;
    // A page of at most `limit` notes of a conversation: the newest, or the
    // ones just older than `before`. Read by the index, so its cost does not
    // grow with the conversation.
    NotePage notesPage(const QString& personID, const std::optional<NoteCursor>& before, int limit) const;
    // Every note of a conversation from `from` on, oldest first; `older` is
    // `from` and `complete` says whether nothing older is stored.
    NotePage notesSince(const QString& personID, const NoteCursor& from) const;
    // How many received notes of the conversation are unread.
    int unreadCount(const QString& personID) const;
    bool hasUnread(const std::optional<QString>& personID) const;
    int unreadTotal() const;
    QList<std::pair<QString, LocalNote>> allNotes() const;
    // The newest note and the unread flag of each given chat, in one indexed
    // read (a conversation list fills from it, not from a query per row).
    // Keys without notes map to an empty summary; a failed read gives none.
    QHash<QString, ChatSummary> chatSummaries(const QStringList& personIDs) const;

    // Each returns whether the store now holds what was asked: false when the
    // store failed and nothing changed.
    bool insertNote(const LocalNote& note, const QString& personID);
    // Whether the last insertNote that failed did so because the disk is full.
    bool lastInsertFull() const { return m_lastInsertFull; }
    bool upsertNote(const LocalNote& note, const QString& personID);
    bool moveNote(const LocalNote& note, const QString& personID, const QString& fromPersonID);
    bool markRead(const QString& personID);
    bool deleteNote(const QString& id);
    bool clearNotes(const QString& personID, const QDateTime& upTo);
    bool deletePersonNotes(const QString& personID);

    // --- Unsent text of conversations, one per chat key. Kept apart from the
    // notes: writing it changes no revision, so no list redraws as it is typed.
    QString draft(const QString& personID) const;
    // Stores the text; a blank text removes it. False when the store failed.
    bool setDraft(const QString& personID, const QString& text);

    // --- Saved calls.
    // Stores the call and its lines in one transaction; false when nothing
    // was stored. The same call saved twice is stored twice.
    bool saveCall(const SavedCall& call);
    QList<SavedCall> calls(const std::optional<QString>& personID, const QString& name) const;
    std::optional<SavedCall> call(const QUuid& id) const;
    QList<SavedLine> lines(const QUuid& callID) const;
    // Deletes the call, its lines and every line left without a call.
    bool deleteCall(const QUuid& id);

    // --- Search over notes and transcript lines, newest first.
    QList<HistoryHit> search(const QString& query, int limit) const;

Q_SIGNALS:
    void revisionChanged();
    // After a write of notes: the chat keys whose notes it changed, so a
    // list redraws those rows alone. Follows revisionChanged.
    void notesChanged(const QStringList& personIDs);

private:
    LocalHistory(QString filePath, std::unique_ptr<history::HistoryConnection> connection);
    static std::unique_ptr<LocalHistory> open(const QString& baseFolder, const QString& account);

    bool insertNoteRow(const LocalNote& note, const QString& personID);
    bool updateNoteRow(qint64 row, const LocalNote& note);
    struct FoundNote
    {
        qint64 row = 0;
        QString personID;
        bool read = false;
    };
    // The first stored note with this id; none when there is none; the
    // error when the store could not tell.
    std::optional<std::optional<FoundNote>> findNote(const QString& noteID);
    // The chat keys of every stored note with this id.
    QStringList noteChats(const QString& noteID);
    // save(), then notesChanged for these keys.
    void saveNotes(const QStringList& personIDs);
    // The partner name stored with the first call of each id (ids without a
    // call are left out).
    QHash<QString, QString> partnerNames(const QStringList& personIDs) const;

    QString m_filePath;
    // Reads prepare their statements on first use: a const read still
    // changes the connection's cache.
    std::unique_ptr<history::HistoryConnection> m_connection;
    int m_revision = 0;
    bool m_batching = false;
    QStringList m_batchChats; // chat keys the open batch changed, in order
    bool m_batchSaved = false; // whether a write of the open batch ended
    bool m_lastInsertFull = false;
};

} // namespace kirun
