/*
 * Holds the stateless decisions behind a conversation: what a note's menu offers, which line goes
 * under it, where a call address may lead, and which planned call or list entry belongs to a
 * person. People are matched by chat key, calls by account id or name. The sentences are looked up
 * in the interface language at the moment of the call.
 */
#include "KirunKit/conversations/NoteRules.h"

#include "KirunKit/design/InterfaceLocale.h"

using namespace Qt::StringLiterals;

namespace kirun {

QList<NoteMenu::Item> NoteMenu::items(const LocalNote& note)
{
    if (note.kind == u"deleted")
        return { Item::DeleteForMe };
    QList<Item> items;
    if ((note.kind == u"text" || note.kind == u"voice") && !note.text.isEmpty())
        items.append(Item::Copy);
    if (note.mine && note.kind == u"text")
        items.append(Item::Edit);
    // An own text note "hi" gives Copy, Edit, Divider, DeleteForMe, DeleteForEveryone.
    items.append(Item::Divider);
    items.append(Item::DeleteForMe);
    if (note.mine)
        items.append(Item::DeleteForEveryone);
    return items;
}

namespace NoteRules {

QString secondLine(const LocalNote& note, bool languagePair)
{
    // A stored second text wins over the language pair, so "Not translated" can appear only when
    // there is none.
    if (note.other) {
        const char* key
            = note.mine ? QT_TRANSLATE_NOOP("Default", "translated: %1") : QT_TRANSLATE_NOOP("Default", "original: %1");
        return interfaceText(StringTable::defaultTable, key).arg(*note.other);
    }
    if (languagePair)
        return interfaceText(StringTable::people, QT_TRANSLATE_NOOP("People", "Not translated"));
    return {};
}

JoinRoute joinRoute(const QString& roomUrl, bool appTakesIt)
{
    if (appTakesIt)
        return JoinRoute::App;
    const QUrl url(roomUrl, QUrl::StrictMode);
    if (url.isValid() && url.scheme() == u"https" && !url.host().isEmpty())
        return JoinRoute::Browser;
    return JoinRoute::Nowhere;
}

bool offersJoin(const LocalNote& note)
{
    if (note.mine || note.kind != u"call" || !note.roomUrl)
        return false;
    const QUrl url(*note.roomUrl, QUrl::StrictMode);
    // Any scheme counts here, not just https; joinRoute() is what narrows the address down.
    return url.isValid() && !url.scheme().isEmpty();
}

std::optional<UpcomingCall> plannedCallWithPerson(const Person& person, const QList<UpcomingCall>& upcoming)
{
    std::optional<UpcomingCall> best;
    for (const UpcomingCall& call : upcoming) {
        if (!call.other)
            continue;
        const UpcomingCall::Other& other = *call.other;
        bool same = false;
        // When only one side has an id, neither branch runs and the call does not match, even if
        // the names are equal.
        if (other.id && person.id)
            same = *other.id == *person.id;
        else if (!other.id && !person.id)
            same = other.name.toLower() == person.name.toLower();
        // The strict comparison keeps the first of two calls with the same start: 15:00, 14:00,
        // 14:00 gives the second entry.
        if (same && (!best || call.startsAt < best->startsAt))
            best = call;
    }
    return best;
}

bool showsRequest(const Person& person, const QList<Person>& people, bool loaded)
{
    if (!person.hasAccount() || !loaded)
        return false;
    // Checked before the list, so an unanswered request counts even when the person is already
    // among the people.
    if (person.request == u"sent"_s)
        return true;
    const QString key = person.chatKey();
    return std::none_of(people.begin(), people.end(), [&](const Person& p) { return p.chatKey() == key; });
}

QString voiceErrorText(const APIError& error, const QString& name)
{
    // Kind and message must both match; any other pairing falls through to the error's own
    // sentence.
    if (error.kind() == APIError::Kind::invalid && error.message() == u"no_speech")
        return interfaceText(StringTable::defaultTable,
            QT_TRANSLATE_NOOP("Default", "We couldn't hear any words. Please record again."));
    if (error.kind() == APIError::Kind::invalid && error.message() == u"too_short")
        return interfaceText(StringTable::defaultTable, QT_TRANSLATE_NOOP("Default", "The recording is too short."));
    if (error.kind() == APIError::Kind::conflict && error.message() == u"no_key_yet")
        return interfaceText(StringTable::defaultTable,
            QT_TRANSLATE_NOOP(
                "Default", "%1 can't receive voice messages yet: ask them to open KIRUN and update the app."))
            .arg(name);
    return error.userMessage();
}

bool hasText(const QString& draft)
{
    return !draft.trimmed().isEmpty();
}

Person currentPerson(const Person& opened, const QList<Person>& people)
{
    // The list's entry carries newer data than the opened copy, which serves only when the person
    // has left the list.
    const QString key = opened.chatKey();
    for (const Person& person : people) {
        if (person.chatKey() == key)
            return person;
    }
    return opened;
}

} // namespace NoteRules

} // namespace kirun

#include "moc_NoteRules.cpp"
