#pragma once

#include "KirunKit/api/People.h"
#include "KirunKit/api/Scheduling.h"
#include "KirunKit/client/APIError.h"
#include "KirunKit/history/LocalNote.h"

#include <QList>
#include <QObject>
#include <QString>
#include <QUrl>

#include <optional>

namespace kirun {

// What a note's context menu offers (QML reads enumerators only when they
// begin with a capital letter).
namespace NoteMenu {
Q_NAMESPACE
enum class Item { Copy, Edit, Divider, DeleteForMe, DeleteForEveryone };
Q_ENUM_NS(Item)

// The items in the order shown: Copy on a text or voice note with words,
// Edit on an own text, then a divider, "Delete for me" always and "Delete
// for everyone" on an own note that is still there. A deleted note offers
// "Delete for me" alone.
QList<Item> items(const LocalNote& note);
} // namespace NoteMenu

namespace NoteRules {

// The line under a note's words: the translation of an own note, the words
// as written of a received one, "Not translated" when the two people speak
// differently and there is neither; empty for no line.
QString secondLine(const LocalNote& note, bool languagePair);

// What "Join" on a call note does with its address. The address came from
// the other person: the app's own links go to the app, other https links to
// the browser, anything else (files, other schemes, no address) nowhere.
enum class JoinRoute { App, Browser, Nowhere };
JoinRoute joinRoute(const QString& roomUrl, bool appTakesIt);
// Whether a received call note offers "Join" at all.
bool offersJoin(const LocalNote& note);

// The planned call with the person, earliest start first: the same account
// id when both have one, the same name (lower-cased) when neither has one.
std::optional<UpcomingCall> plannedCallWithPerson(const Person& person, const QList<UpcomingCall>& upcoming);

// Whether the conversation is still a first contact: an account holder the
// user asked and who has not answered, or who is not among the user's
// people at all. False until the people list has loaded.
bool showsRequest(const Person& person, const QList<Person>& people, bool loaded);

// The sentence for a voice message the service refused, after the first
// contact texts have had their say; worded in the interface language.
QString voiceErrorText(const APIError& error, const QString& name);

// The composer's text counts when something but white space is left.
bool hasText(const QString& draft);

// The person the conversation shows: the people list's entry with the
// chat key of the one it was opened for, else that one.
Person currentPerson(const Person& opened, const QList<Person>& people);

} // namespace NoteRules

} // namespace kirun
