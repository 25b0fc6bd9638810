// The people model's state, its full load, the inbox and the unread badge.
#include "KirunKit/people/PeopleModel.h"

#include "KirunKit/api/PeopleEndpoints.h"
#include "KirunKit/app/AppModel.h"
#include "KirunKit/client/AuthSession.h"
#include "KirunKit/client/ListAnswer.h"
#include "KirunKit/history/LocalHistory.h"
#include "KirunKit/people/ConversationList.h"

#include <QCoro/QCoroTimer>
#include <QPointer>

#include <algorithm>

namespace kirun {

// Keeps the people list in memory and brings the account's local history up to date from the
// service. A full load reads the people, files the inbox and then runs the sealed pull, the
// transcripts and the archive; a realtime change runs the shorter round of inbox, pull and people.
// Both rounds share fetchInbox and pullQuietly, and what they write reaches the unread count
// through the history's notesChanged signal. The model can be destroyed while a round is
// suspended, so the rounds test a QPointer before they touch members again.
PeopleModel::PeopleModel(AppModel& app, std::optional<QString> folder, std::shared_ptr<SealedNotes> sync,
    std::shared_ptr<TranscriptSource> transcripts, QObject* parent)
    : QObject(parent)
    , m_app(app)
    , m_folder(std::move(folder))
    , m_sync(sync ? std::move(sync) : SealedNotes::shared(app))
    , m_transcripts(transcripts ? std::move(transcripts) : TranscriptSource::make(app))
{
    // Observers of the history follow a change of account.
    connect(&app, &AppModel::userChanged, this, &PeopleModel::historyChanged);
    // Connected before anyone outside can connect to historyChanged, and Qt calls slots in the
    // order of connection: the new store is already followed when outside observers hear of the
    // change.
    connect(this, &PeopleModel::historyChanged, this, [this] {
        followHistory();
        unreadMayHaveChanged();
    });
    // No historyChanged is emitted for an account that is already signed in at construction, so
    // its store is followed here.
    followHistory();
}

PeopleModel::PeopleModel(AppModel& app, QObject* parent)
    : PeopleModel(app, std::nullopt, nullptr, nullptr, parent)
{ }

void PeopleModel::followHistory()
{
    // Without this the former account's store would go on driving the unread count, and coming
    // back to an account would connect its store twice.
    disconnect(m_historyConnection);
    if (LocalHistory* store = history())
        m_historyConnection = connect(store, &LocalHistory::notesChanged, this, [this] { unreadMayHaveChanged(); });
}

std::optional<int> PeopleModel::unread() const
{
    // Tells "no history" apart from "nothing unread"; unreadTotal() gives 0 for both.
    if (!history())
        return std::nullopt;
    return unreadTotal();
}

PeopleModel::~PeopleModel() = default;

ConversationList* PeopleModel::conversations()
{
    if (!m_conversations)
        m_conversations = new ConversationList(*this, this);
    return m_conversations;
}

QString PeopleModel::errorText() const
{
    return m_error ? m_error->userMessage() : QString();
}

LocalHistory* PeopleModel::history() const
{
    const std::optional<User>& user = m_app.user();
    return user ? LocalHistory::forAccount(user->id, m_folder) : nullptr;
}

void PeopleModel::setPeople(QList<Person> people)
{
    if (people == m_people)
        return;
    // Stored before the signal, so that a slot reading people() already sees the new list. The
    // other setters keep the same order.
    m_people = std::move(people);
    Q_EMIT peopleChanged();
}

void PeopleModel::setLoaded()
{
    if (m_loaded)
        return;
    m_loaded = true;
    Q_EMIT loadedChanged();
}

void PeopleModel::setLoading(bool loading)
{
    if (loading == m_loading)
        return;
    m_loading = loading;
    Q_EMIT loadingChanged();
}

void PeopleModel::setError(std::optional<APIError> error)
{
    if (error == m_error)
        return;
    m_error = std::move(error);
    Q_EMIT errorChanged();
}

void PeopleModel::setArchive(QHash<QString, QDateTime> archive)
{
    if (archive == m_archive)
        return;
    m_archive = std::move(archive);
    Q_EMIT archiveChanged();
}

void PeopleModel::setToldBadge(qint64 count)
{
    // An unset optional equals no number, so even a first count of 0 is stored and signalled.
    if (m_toldBadge == count)
        return;
    m_toldBadge = count;
    Q_EMIT toldBadgeChanged();
}

void PeopleModel::removePeople(const std::function<bool(const Person&)>& drop)
{
    // Works on a copy and leaves the comparison to setPeople: when `drop` matches nothing, no
    // signal goes out.
    QList<Person> kept = m_people;
    kept.removeIf(drop);
    setPeople(std::move(kept));
}

void PeopleModel::dropChat(const Person& person)
{
    // Matching by chat key rather than by id leaves an entry of the same person under another key
    // in the list.
    const QString key = person.chatKey();
    removePeople([&](const Person& entry) { return entry.chatKey() == key; });
}

QCoro::Task<> PeopleModel::load()
{
    const QPointer<PeopleModel> self(this);
    // Loads can overlap. With a second one started during the first the count is 2; the first to
    // end brings it to 1 and `loading` stays true, the second brings it to 0 and clears it.
    ++m_loads;
    setLoading(true);
    co_await loadSteps();
    if (self && --m_loads == 0)
        setLoading(false);
}

QCoro::Task<> PeopleModel::loadSteps()
{
    const QPointer<PeopleModel> self(this);
    // A failed list or inbox is the load's error; the screen keeps showing
    // what it had meanwhile. The key check and the pull do not need the
    // list, so they run either way.
    std::optional<APIError> failure;
    try {
        auto request = Endpoints::people();
        QList<Person> people = co_await m_app.session().send(std::move(request), this);
        // Set before the inbox is read, so a failing inbox does not hold back a list that did
        // arrive.
        setPeople(std::move(people));
        co_await fetchInbox();
    } catch (const APIError& error) {
        failure = error;
    }
    // Must come before any use of a member: a cancelled request can mean that the model is gone.
    if (failure && failure->isCancelled())
        co_return;
    if (failure) {
        setError(failure);
        setLoaded();
    }

    // The local copy keeps the sealed notes alive while check() is suspended, even if the model is
    // destroyed meanwhile.
    const std::shared_ptr<SealedNotes> sync = m_sync;
    co_await sync->check();
    if (!self)
        co_return;
    co_await pullQuietly();
    // After a failure the load ends here; going on would reach the setError(std::nullopt) below
    // and wipe the error just shown.
    if (!self || failure)
        co_return;
    if (LocalHistory* store = history()) {
        const std::shared_ptr<TranscriptSource> transcripts = m_transcripts;
        try {
            co_await transcripts->fetch(store);
        } catch (const std::exception&) {
            // Transcripts come again with the next load.
        }
        if (!self)
            co_return;
    }
    co_await loadArchive();
    if (!self)
        co_return;
    // An error from an earlier load is cleared only now, so during a retry its text stays until
    // the steps above have ended.
    setError(std::nullopt);
    setLoaded();
}

QCoro::Task<> PeopleModel::fetchInbox()
{
    const auto request = Endpoints::inbox();
    // Read on a worker thread; a long inbox is filed a page at a time, the
    // window's events handled between pages: 11,000 notes in one go would
    // hold it for seconds.
    const QPointer<PeopleModel> self(this);
    // An APIError passes through to the caller: loadSteps records it, receiveNotes only looks
    // whether it was a cancellation.
    const ListAnswer<InboxNote> answer = co_await sendList(&m_app.session(), request, this);
    if (!self)
        co_return;
    const QList<InboxNote>& inbox = answer.items;
    // With 450 notes `from` takes 0, 200 and 400, and mid() cuts the last page to 50. An empty
    // inbox files nothing.
    for (qsizetype from = 0; from < inbox.size(); from += inboxPageSize) {
        // No pause before the first page, so an inbox of up to 200 notes is filed without going
        // back to the event loop.
        if (from > 0) {
            co_await QCoro::sleepFor(std::chrono::milliseconds(0));
            if (!self)
                co_return;
        }
        fileInbox(inbox.mid(from, inboxPageSize));
    }
}

void PeopleModel::fileInbox(const QList<InboxNote>& inbox)
{
    LocalHistory* store = history();
    if (!store)
        return;
    // One transaction and one change signal for the whole page.
    LocalHistory::Batch batch(*store);
    for (const InboxNote& waiting : inbox) {
        LocalNote note;
        note.id = waiting.id;
        note.mine = false;
        note.kind = waiting.kind;
        // A missing text is filed as an empty string. In a received note `other` holds the
        // original; in the user's own text and voice notes it holds the translation.
        note.text = waiting.text.value_or(QString());
        note.other = waiting.original;
        note.roomUrl = waiting.roomUrl;
        note.at = waiting.createdAt;
        // Insert-if-absent: a note already here keeps its read flag and edits.
        store->insertNote(note, waiting.chatKey());
    }
    // A page the store refused comes again with the next read of the inbox.
    batch.end();
}

QCoro::Task<> PeopleModel::receiveNotes()
{
    // The second caller's task ends at once, before its notes are in. Three such calls during one
    // round set the same flag and cause one more round, not three.
    if (m_receiving) {
        m_receiveAgain = true;
        co_return;
    }
    m_receiving = true;
    const QPointer<PeopleModel> self(this);
    do {
        // Cleared before the first suspension, so a call that arrives during this round is kept
        // for the next. Clearing it after the round would lose that call.
        m_receiveAgain = false;
        bool cancelled = false;
        try {
            co_await fetchInbox();
        } catch (const APIError& error) {
            // Any other inbox failure is passed over, and the pull and the people still run.
            cancelled = error.isCancelled();
        }
        if (cancelled || !self)
            co_return;
        co_await pullQuietly();
        if (!self)
            co_return;
        co_await reloadPeople();
        if (!self)
            co_return;
    } while (m_receiveAgain);
    m_receiving = false;
}

// Unlike load(), a failed read here leaves both the list and the shown error as they were.
QCoro::Task<> PeopleModel::reloadPeople()
{
    std::optional<QList<Person>> people;
    try {
        auto request = Endpoints::people();
        people = co_await m_app.session().send(std::move(request), this);
    } catch (const APIError&) {
        co_return;
    }
    setPeople(std::move(*people));
}

QCoro::Task<> PeopleModel::syncBadge()
{
    // Taken once, so that the number recorded is the number sent. If 5 is sent and the total falls
    // to 3 meanwhile, 5 is recorded, and the next call sees the difference and sends 3.
    const qint64 count = unreadTotal();
    if (m_toldBadge == count)
        co_return;
    try {
        auto request = Endpoints::setBadge(count);
        co_await m_app.session().send(std::move(request), this);
    } catch (const APIError&) {
        co_return; // the next call sends again
    }
    setToldBadge(count);
}

// Failures derived from std::exception end here, so that loadSteps and receiveNotes go on to their
// next step.
QCoro::Task<> PeopleModel::pullQuietly()
{
    LocalHistory* store = history();
    if (!store)
        co_return;
    const std::shared_ptr<SealedNotes> sync = m_sync;
    try {
        co_await sync->pull(store);
    } catch (const std::exception&) {
        // The sealed history comes again with the next pull.
    }
}

QCoro::Task<> PeopleModel::pullNotes()
{
    co_await pullQuietly();
}

QList<LocalNote> PeopleModel::notes(const QString& chatKey) const
{
    LocalHistory* store = history();
    return store ? store->notes(chatKey) : QList<LocalNote>();
}

std::optional<LocalNote> PeopleModel::lastNote(const QString& chatKey) const
{
    LocalHistory* store = history();
    return store ? store->lastNote(chatKey) : std::nullopt;
}

bool PeopleModel::hasUnread(const QString& chatKey) const
{
    LocalHistory* store = history();
    return store && store->hasUnread(chatKey);
}

void PeopleModel::markRead(const QString& chatKey)
{
    if (LocalHistory* store = history())
        store->markRead(chatKey);
}

int PeopleModel::unreadTotal() const
{
    LocalHistory* store = history();
    return store ? store->unreadTotal() : 0;
}

// The note is taken by value because a reference could dangle once the coroutine is suspended.
QCoro::Task<QString> PeopleModel::voiceFile(LocalNote note)
{
    const std::shared_ptr<SealedNotes> sync = m_sync;
    co_return co_await sync->voiceFile(std::move(note));
}

void PeopleModel::insertOwnNote(const LocalNote& note, const QString& chatKey)
{
    LocalHistory* store = history();
    // The signal is for an insert that returned false; without a history nothing is emitted. The
    // reason is read at once, while this is still the store's last insert.
    if (store && !store->insertNote(note, chatKey))
        Q_EMIT ownNoteNotKept(chatKey, store->lastInsertFull());
}

} // namespace kirun

#include "moc_PeopleModel.cpp"
