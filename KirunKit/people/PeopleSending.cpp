// Sending notes, calls and voice messages; blocking and reporting.
#include "KirunKit/api/PeopleEndpoints.h"
#include "KirunKit/api/RoomEndpoints.h"
#include "KirunKit/app/AppModel.h"
#include "KirunKit/client/AuthSession.h"
#include "KirunKit/design/Graphemes.h"
#include "KirunKit/history/LocalHistory.h"
#include "KirunKit/people/PeopleModel.h"
#include "KirunKit/people/PersonNotes.h"

#include <algorithm>

using namespace Qt::StringLiterals;

namespace kirun {

QCoro::Task<> PeopleModel::sendNote(QString text, Person person)
{
    if (!person.id)
        co_return;
    const QString trimmed = text.trimmed();
    if (trimmed.isEmpty())
        co_return;
    auto request = Endpoints::sendNote(*person.id, design::trimToLimit(trimmed, sentTextLimit), sentPageID(person));
    const SentNote sent = co_await m_app.session().send(std::move(request), this);
    // The whole text stays here, also beyond what the service was sent.
    insertOwnNote(ownTextNote(sent, trimmed), *person.chatID());
}

QCoro::Task<StartedCall> PeopleModel::startCall(Person person)
{
    auto roomRequest = Endpoints::createRoom();
    const RoomLink link = co_await m_app.session().send(std::move(roomRequest), this);
    StartedCall started;
    if (const QUrl url(link.url, QUrl::StrictMode); url.isValid() && !url.isRelative())
        started.url = url;
    if (!person.id)
        co_return started; // a guest gets the room, without a note

    std::optional<SentNote> sent;
    try {
        auto noteRequest = Endpoints::sendRoomNote(*person.id, link.room, sentPageID(person));
        sent = co_await m_app.session().send(std::move(noteRequest), this);
    } catch (const APIError& error) {
        if (error.isCancelled())
            throw;
        // The person was not told: no "call" note that claims otherwise, and
        // none under an id the service never gave.
        started.noteError = error;
    }
    if (sent)
        insertOwnNote(ownCallNote(*sent, link.url), *person.chatID());
    co_return started;
}

QCoro::Task<> PeopleModel::sendVoice(QByteArray audio, Person person)
{
    if (!person.id)
        co_return;
    auto request = Endpoints::sendVoiceNote(*person.id, audio, sentPageID(person));
    const SentVoice sent = co_await m_app.session().send(std::move(request), this);
    insertOwnNote(ownVoiceNote(sent), *person.chatID());
}

QCoro::Task<> PeopleModel::block(Person person)
{
    if (!person.id)
        co_return;
    auto request = Endpoints::blockPerson(*person.id);
    co_await m_app.session().send(std::move(request), this);

    // The person directly and through every page, and the bare id.
    QStringList keys;
    for (const Person& entry : std::as_const(m_people)) {
        if (entry.id == person.id && !keys.contains(entry.chatKey()))
            keys.append(entry.chatKey());
    }
    if (!keys.contains(*person.id))
        keys.append(*person.id);
    removePeople([&](const Person& entry) { return entry.id == person.id; });
    for (const QString& key : std::as_const(keys)) {
        if (LocalHistory* store = history())
            store->deletePersonNotes(key);
    }
}

QCoro::Task<> PeopleModel::report(Person person, QString reason)
{
    if (!person.id)
        co_return;
    // What the user was last shown of the person's words.
    std::optional<QString> noteText;
    const QList<LocalNote> chat = notes(*person.chatID());
    const auto received = std::find_if(chat.crbegin(), chat.crend(), [](const LocalNote& n) { return !n.mine; });
    if (received != chat.crend())
        noteText = received->text;
    auto request = Endpoints::reportPerson(*person.id, reason, noteText);
    co_await m_app.session().send(std::move(request), this);
}

} // namespace kirun
