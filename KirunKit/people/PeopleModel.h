#pragma once

#include "KirunKit/api/People.h"
#include "KirunKit/api/Rooms.h"
#include "KirunKit/client/APIError.h"
#include "KirunKit/history/LocalNote.h"
#include "KirunKit/people/ConversationList.h"
#include "KirunKit/people/SealedNotes.h"
#include "KirunKit/shell/SectionModel.h"

#include <QAbstractListModel>
#include <QByteArray>
#include <QCoro/QCoroTask>
#include <QDateTime>
#include <QHash>
#include <QList>
#include <QObject>
#include <QString>
#include <QUrl>

#include <functional>
#include <memory>
#include <optional>

namespace kirun {

class AppModel;
class LocalHistory;

// What starting a call at once gave: the room's address (none when the link
// is no valid URL) and, when the person could not be told of the call, why.
struct StartedCall
{
    std::optional<QUrl> url;
    std::optional<APIError> noteError; // the room note was refused: no "call" note was filed
};

// The conversations of the signed-in account: the people the user talks with
// (as the service lists them), their notes in the account's local history,
// and every operation on people and notes. Main thread only; each property
// notifies only when its value really changes.
//
// The local history is looked up anew at every use (the account may change);
// with nobody signed in every note operation quietly does nothing. Operations
// that change something on the service raise its APIError and change local
// state only after success (archiving alone marks first). A request given up
// because the model went away raises `cancelled`, which changes and shows
// nothing.
//
// As a model of the signed-in window it loads fully, takes in waiting notes
// when the realtime line says notes changed, and counts the unread notes of
// the badge.
class PeopleModel : public QObject, public SectionModel
{
    Q_OBJECT
    Q_PROPERTY(bool loaded READ loaded NOTIFY loadedChanged)
    Q_PROPERTY(bool loading READ loading NOTIFY loadingChanged)
    Q_PROPERTY(QString errorText READ errorText NOTIFY errorChanged)
    Q_PROPERTY(kirun::SealedNotes* sync READ syncObject CONSTANT)
    // One row per person, for the conversations list.
    Q_PROPERTY(QAbstractListModel* conversations READ conversations CONSTANT)

public:
    // `sync` and `transcripts` default to the app's shared sealed notes and a
    // new transcript source.
    explicit PeopleModel(AppModel& app, std::optional<QString> folder = std::nullopt,
        std::shared_ptr<SealedNotes> sync = nullptr, std::shared_ptr<TranscriptSource> transcripts = nullptr,
        QObject* parent = nullptr);
    PeopleModel(AppModel& app, QObject* parent);
    ~PeopleModel() override;

    QCoro::Task<void> reload() override { return load(); }
    QList<Topic> topics() const override { return { Topic::notes }; }
    QCoro::Task<void> refresh(Topic) override { return receiveNotes(); }
    std::optional<int> unread() const override;

    AppModel& app() const { return m_app; }
    const QList<Person>& people() const { return m_people; }
    bool loaded() const { return m_loaded; }
    // A full load runs (the first one or a "Try again").
    bool loading() const { return m_loading; }
    const std::optional<APIError>& error() const { return m_error; }
    QString errorText() const;
    const QHash<QString, QDateTime>& archive() const { return m_archive; }
    std::optional<qint64> toldBadge() const { return m_toldBadge; }
    SealedNotes& sync() const { return *m_sync; }
    SealedNotes* syncObject() const { return m_sync.get(); }
    ConversationList* conversations();

    // The signed-in account's local history; none when nobody is signed in
    // or the store cannot be opened.
    LocalHistory* history() const;

    // --- Loading, inbox and badge.
    // People, inbox, notes key check, sealed pull, transcripts, archive. A
    // failed people or inbox read is the load's error, but the key check and
    // the pull still run: the history does not depend on the list.
    QCoro::Task<> load();
    // Takes the waiting notes into the local history; raises when the inbox
    // cannot be read.
    QCoro::Task<> fetchInbox();
    // Notes are waiting: inbox, sealed pull, people. A call while one runs
    // folds into one more run after it.
    QCoro::Task<> receiveNotes();
    QCoro::Task<> reloadPeople();
    // Tells the service the unread total when it changed since it last accepted one.
    QCoro::Task<> syncBadge() override;
    QCoro::Task<> pullNotes();

    QList<LocalNote> notes(const QString& chatKey) const;
    std::optional<LocalNote> lastNote(const QString& chatKey) const;
    Q_INVOKABLE bool hasUnread(const QString& chatKey) const;
    Q_INVOKABLE void markRead(const QString& chatKey);
    Q_INVOKABLE int unreadTotal() const;
    QCoro::Task<QString> voiceFile(LocalNote note);
    // Removes every entry with the person's chat key.
    void dropChat(const Person& person);
    // What a successful people read does: the list as the service sent it.
    void setPeople(QList<Person> people);
    // Files waiting notes under their senders' keys, each only when no note
    // with its id is stored yet (a note already here keeps its read flag and
    // edits), in one transaction with one change signal. Nothing without a
    // history.
    void fileInbox(const QList<InboxNote>& inbox);
    // How many waiting notes fetchInbox files at once.
    static constexpr qsizetype inboxPageSize = 200;

    // --- Sending, calls, blocking and reporting.
    QCoro::Task<> sendNote(QString text, Person person);
    QCoro::Task<StartedCall> startCall(Person person);
    QCoro::Task<> sendVoice(QByteArray audio, Person person);
    QCoro::Task<> block(Person person);
    QCoro::Task<> report(Person person, QString reason);
    // After a call was planned with a person who has an account: the
    // "scheduled" note of its start, filed at once under the account id (not
    // a page's key) and sealed on the service in the background. Nothing for
    // a guest, nobody or a link without a start; reports no failure.
    void postScheduledNote(const RoomLink& link, const std::optional<Person>& person);
    // The same with a link and a person as the planning screens hold them.
    Q_INVOKABLE void postScheduledNoteFor(const QVariant& link, const QVariant& person);

    // --- Editing, deleting and archiving.
    QCoro::Task<> editNote(LocalNote note, QString text, Person person);
    QCoro::Task<> deleteNote(LocalNote note, bool forEveryone, Person person);
    QCoro::Task<> deleteChat(Person person, bool forEveryone);
    QCoro::Task<> loadArchive();
    bool isArchived(const Person& person) const;
    QCoro::Task<> setArchived(Person person, bool archived);
    QList<Person> guests() const;
    QCoro::Task<> removeGuest(Person person);

    // What the service is sent of a note's text: its first 500 characters.
    static constexpr qsizetype sentTextLimit = 500;

Q_SIGNALS:
    void peopleChanged();
    void loadedChanged();
    void loadingChanged();
    void errorChanged();
    void archiveChanged();
    void toldBadgeChanged();
    // The signed-in account changed, and with it the local history.
    void historyChanged();
    // The service took one of the person's own notes but the store could not
    // keep it (`diskFull` when the disk had no room); the next pull brings it.
    void ownNoteNotKept(const QString& chatKey, bool diskFull);

private:
    void setLoaded();
    void setLoading(bool loading);
    QCoro::Task<> loadSteps();
    void setError(std::optional<APIError> error);
    void setArchive(QHash<QString, QDateTime> archive);
    void setToldBadge(qint64 count);
    // Removes the entries matching `drop`, as one change.
    void removePeople(const std::function<bool(const Person&)>& drop);
    void insertOwnNote(const LocalNote& note, const QString& chatKey);
    QCoro::Task<> pullQuietly();
    // Watches the current account's history for writes that may change the
    // unread count.
    void followHistory();

    AppModel& m_app;
    std::optional<QString> m_folder;
    std::shared_ptr<SealedNotes> m_sync;
    std::shared_ptr<TranscriptSource> m_transcripts;
    QList<Person> m_people;
    bool m_loaded = false;
    int m_loads = 0; // full loads running
    bool m_loading = false;
    std::optional<APIError> m_error;
    QHash<QString, QDateTime> m_archive;
    std::optional<qint64> m_toldBadge;
    ConversationList* m_conversations = nullptr; // made on first use, a child
    QMetaObject::Connection m_historyConnection;
    bool m_receiving = false;
    bool m_receiveAgain = false;
};

} // namespace kirun
