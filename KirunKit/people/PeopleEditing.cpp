// Editing and deleting notes, clearing conversations, the archive and guests.
#include "KirunKit/api/ChatKey.h"
#include "KirunKit/api/NoteEndpoints.h"
#include "KirunKit/app/AppModel.h"
#include "KirunKit/client/AuthSession.h"
#include "KirunKit/client/ServerDate.h"
#include "KirunKit/design/Graphemes.h"
#include "KirunKit/history/LocalHistory.h"
#include "KirunKit/people/PeopleModel.h"
#include "KirunKit/people/PersonNotes.h"

using namespace Qt::StringLiterals;

namespace kirun {

// The service is asked first: if send() throws, the local note keeps its old text. Notes by
// others, notes that aren't text, and blank or unchanged text end here without a request.
QCoro::Task<> PeopleModel::editNote(LocalNote note, QString text, Person person)
{
    const QString trimmed = text.trimmed();
    if (!note.mine || note.kind != u"text" || trimmed.isEmpty() || trimmed == note.text)
        co_return;
    auto request = Endpoints::editNote(note.id, design::trimToLimit(trimmed, sentTextLimit));
    const EditedNote edited = co_await m_app.session().send(std::move(request), this);
    LocalHistory* store = history();
    if (person.id && store) {
        // A copy of the whole note is changed, so the fields not set here keep their values in the
        // store.
        LocalNote changed = note;
        changed.text = trimmed;
        changed.other = edited.translated;
        changed.edited = true;
        store->upsertNote(changed, *person.chatID());
    }
    co_await pullQuietly();
}

// A note deleted for everyone stays in the history as a marker, while one deleted only for the
// user goes entirely. A guest has no chat id to file a marker under, so there the note is removed
// in both cases.
QCoro::Task<> PeopleModel::deleteNote(LocalNote note, bool forEveryone, Person person)
{
    auto request = Endpoints::deleteNote(note.id, forEveryone);
    co_await m_app.session().send(std::move(request), this);
    if (LocalHistory* store = history()) {
        if (forEveryone && person.id)
            store->upsertNote(deletionMarker(note), *person.chatID());
        else
            store->deleteNote(note.id);
    }
    co_await pullQuietly();
}

// Two keys are at work: chatID() names the notes in the history, chatKey() the entries in the
// people list. Both are touched only after the service has accepted the request.
QCoro::Task<> PeopleModel::deleteChat(Person person, bool forEveryone)
{
    if (!person.id)
        co_return;
    const QString key = *person.chatID();
    auto request = Endpoints::clearConversation(*person.id, sentPageID(person), forEveryone);
    co_await m_app.session().send(std::move(request), this);
    // Only what the service had when it answered: a note that arrived later stays.
    const QDateTime limit = QDateTime::currentDateTimeUtc();
    if (LocalHistory* store = history())
        store->clearNotes(key, limit);
    const QString listKey = person.chatKey();
    removePeople([&](const Person& entry) { return entry.chatKey() == listKey; });
    co_await pullQuietly();
}

QCoro::Task<> PeopleModel::loadArchive()
{
    std::optional<ArchivedChats> answer;
    try {
        auto request = Endpoints::archivedChats();
        answer = co_await m_app.session().send(std::move(request), this);
    } catch (const APIError&) {
        // A failed load keeps the archive marks already in hand.
        co_return;
    }
    const QDateTime now = QDateTime::currentDateTimeUtc();
    // Built from nothing, so a mark missing from the answer disappears, including one set locally
    // that the service never took.
    QHash<QString, QDateTime> archive;
    for (const ArchivedChat& item : std::as_const(answer->items)) {
        const QString key = ChatKey::make(item.person, item.page);
        // An unreadable date counts as now, which keeps the chat archived until a later note
        // arrives.
        archive.insert(key, parseServerDate(item.at).value_or(now));
    }
    setArchive(std::move(archive));
}

// Archived at 10:00 with the newest note at 09:50, the chat is archived; a note at 10:05 brings it
// back, though the mark stays in m_archive. Equal times still count as archived.
bool PeopleModel::isArchived(const Person& person) const
{
    if (!person.id)
        return false;
    const QString key = *person.chatID();
    const auto found = m_archive.constFind(key);
    if (found == m_archive.constEnd())
        return false;
    const std::optional<LocalNote> newest = lastNote(key);
    // No note at all counts as older than any archive mark.
    return !newest || newest->at <= *found;
}

QCoro::Task<> PeopleModel::setArchived(Person person, bool archived)
{
    if (!person.id)
        co_return;
    const QString key = *person.chatID();
    // Shown at once and kept on failure: the next archive load corrects it.
    QHash<QString, QDateTime> archive = m_archive;
    if (archived)
        archive.insert(key, QDateTime::currentDateTimeUtc());
    else
        archive.remove(key);
    setArchive(std::move(archive));
    auto request = Endpoints::setArchived(*person.id, sentPageID(person), archived);
    // An error here passes on to the caller, with the local mark already changed.
    co_await m_app.session().send(std::move(request), this);
}

QList<Person> PeopleModel::guests() const
{
    QList<Person> found;
    for (const Person& entry : m_people) {
        if (!entry.id)
            found.append(entry);
    }
    return found;
}

// The service knows a guest by name, while the list entry is matched by chat key. It leaves the
// list only once the request has succeeded; a person with an id is left alone.
QCoro::Task<> PeopleModel::removeGuest(Person person)
{
    if (person.id)
        co_return;
    auto request = Endpoints::removeGuest(person.name);
    co_await m_app.session().send(std::move(request), this);
    const QString key = person.chatKey();
    removePeople([&](const Person& entry) { return entry.chatKey() == key; });
}

} // namespace kirun
