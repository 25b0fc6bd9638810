#pragma once

#include "KirunKit/api/People.h"
#include "KirunKit/history/LocalNote.h"

#include <QString>

#include <optional>

// How the user's own notes are filed from the service's answers, and what a
// person's page adds to a request.
namespace kirun {

// The page id sent with a note to this person: the page's id as the service
// gave it (even empty) whenever the person has a page.
std::optional<QString> sentPageID(const Person& person);

// The user's own "text" note: the whole trimmed text and the service's translation.
LocalNote ownTextNote(const SentNote& sent, const QString& text);
// The user's own "call" note of a call started at once.
LocalNote ownCallNote(const SentNote& sent, const QString& roomUrl);
// The user's own "voice" note: the transcript and its translation.
LocalNote ownVoiceNote(const SentVoice& sent);
// What stays of a note its author deleted for both people.
LocalNote deletionMarker(const LocalNote& note);

} // namespace kirun
