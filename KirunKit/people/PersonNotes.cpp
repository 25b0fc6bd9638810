/*
 * Builds the local records of what the user sent: ownNote sets the fields they share, and each
 * builder adds what its kind carries.
 */
#include "KirunKit/people/PersonNotes.h"

using namespace Qt::StringLiterals;

namespace kirun {

namespace {

LocalNote ownNote(const QString& id, const QString& kind, const QDateTime& at)
{
    LocalNote note;
    note.id = id;
    note.mine = true;
    note.kind = kind;
    note.at = at;
    // The user wrote it, so it is filed as already read.
    note.read = true;
    return note;
}

} // namespace

std::optional<QString> sentPageID(const Person& person)
{
    return person.page ? std::optional<QString>(person.page->id) : std::nullopt;
}

LocalNote ownTextNote(const SentNote& sent, const QString& text)
{
    LocalNote note = ownNote(sent.id, u"text"_s, sent.createdAt);
    note.text = text;
    note.other = sent.translated;
    return note;
}

LocalNote ownCallNote(const SentNote& sent, const QString& roomUrl)
{
    LocalNote note = ownNote(sent.id, u"call"_s, sent.createdAt);
    note.roomUrl = roomUrl;
    return note;
}

LocalNote ownVoiceNote(const SentVoice& sent)
{
    LocalNote note = ownNote(sent.id, u"voice"_s, sent.createdAt);
    note.text = sent.original.value_or(QString());
    note.other = sent.translated;
    note.voice = sent.voice;
    note.secs = sent.secs;
    return note;
}

LocalNote deletionMarker(const LocalNote& note)
{
    // Keeps the id and time of the note but none of its text, voice or room address, since ownNote
    // leaves those unset.
    LocalNote marker = ownNote(note.id, u"deleted"_s, note.at);
    // ownNote sets `mine` to true; a marker for a received note must stay a received one.
    marker.mine = note.mine;
    return marker;
}

} // namespace kirun
