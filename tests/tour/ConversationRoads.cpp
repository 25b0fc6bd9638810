/*
 * Drives the chat part of the app with the mouse the way a person would: writing, editing and
 * deleting a note, recording a voice message, answering a request, searching and archiving. The
 * four walks each go to the conversations section first, and from there every step builds on the
 * screen the step before it left. Checks are made by waiting for named items through Person, whose
 * see, click and waitFor throw when the thing does not come, so a walk stops at its first broken
 * step. The only thing shared between steps is the app's own state, such as the text of the last
 * note sent.
 */
#include "RoadSteps.h"

#include <QPointer>
#include <QQuickItem>

#include <gtest/gtest.h>

namespace kirun::tour {

namespace {

// The menus' items by what they do (their objectNames carry the number).
const QString editNote = QStringLiteral("noteMenu-1");
// Names without a star are compared whole, so if a menu gains or loses an entry before one of
// these, its number here has to change too.
const QString deleteForEveryone = QStringLiteral("noteMenu-4");
const QString archiveChat = QStringLiteral("menuItem-0");
const QString unarchiveChat = QStringLiteral("menuItem-1");

// Needs an open conversation. The text should be new to it: a note already on screen that contains
// the same words would satisfy the check at once.
void sendNote(Tour& tour, const QString& text, bool withButton)
{
    Person& person = tour.person();
    person.step(withButton ? QStringLiteral("send with the button") : QStringLiteral("send with Return"));
    person.click({ QStringLiteral("composerField") });
    person.type(text);
    // The round button sends here because there is text in the field; walkVoiceMessage clicks the
    // same button without typing and gets a recording.
    if (withButton)
        person.click({ QStringLiteral("roundButton") });
    else
        person.press(Qt::Key_Return);
    person.see({ QStringLiteral("noteText"), text });
    // The note can show before the field is cleared, and the next note would then be typed behind
    // what is left of this one.
    person.waitFor([&] { return person.read({ QStringLiteral("composerField") }).isEmpty(); },
        QStringLiteral("the field emptied after sending"));
}

} // namespace

// Returns only once both the title and the message field are seen; otherwise it throws.
void openConversation(Person& person, const QString& name)
{
    const Look row { QStringLiteral("talkRow-*"), name };
    const Look title { QStringLiteral("personTitleText"), name };
    // Just after signing in the list is still being filled in and sorted: a
    // row can move from under the pointer between press and release. Then
    // the person clicks it again where it is now; a row that stayed where it
    // was and opened nothing is a click lost.
    for (int attempt = 0; attempt < 3; ++attempt) {
        // The list may destroy the row while the title is waited for. The QPointer then turns
        // null, which counts as a moved row and leads to another click.
        const QPointer<QQuickItem> clicked = person.see(row);
        const QRectF place = clicked->mapRectToScene(clicked->boundingRect());
        person.click(clicked);
        // A title that stays away is no failure yet, hence sees, which answers false after five
        // seconds, and not see, which would throw.
        if (person.sees(title, 5s))
            break;
        const QQuickItem* now = person.see(row);
        // The same item at the same place means the click really was lost, so no retry hides it. A
        // row that went from y 120 to y 184 in the meantime is clicked again.
        if (now == clicked && now->mapRectToScene(now->boundingRect()) == place)
            break;
    }
    // After a lost click, or three clicks in vain, this is the line that fails the road.
    person.see(title);
    person.see({ QStringLiteral("composerField") });
}

void walkConversations(Tour& tour)
{
    Person& person = tour.person();
    openSection(tour, QStringLiteral("conversations"));
    person.see({ QStringLiteral("chatList") });
    person.step(u"open the conversation with " + lea);
    openConversation(person, lea);
    look(tour, QStringLiteral("the conversation"));
    sendNote(tour, QStringLiteral("See you at five"), false);
    look(tour, QStringLiteral("sent with return"));
    sendNote(tour, QStringLiteral("Bring the drawings"), true);

    person.step(QStringLiteral("edit a note"));
    person.rightClick({ QStringLiteral("noteText"), QStringLiteral("Bring the drawings") });
    look(tour, QStringLiteral("the note menu"));
    person.click({ editNote });
    person.see({ QStringLiteral("editingBar") });
    // The old text is selected so that typing replaces it. Nothing clicks the field: the keys rely
    // on the edit having put the focus there.
    person.press(Qt::Key_A, Qt::ControlModifier);
    person.type(QStringLiteral("Bring the sketches"));
    person.press(Qt::Key_Return);
    person.see({ QStringLiteral("noteText"), QStringLiteral("Bring the sketches") });
    look(tour, QStringLiteral("edited"));

    person.step(QStringLiteral("delete a note"));
    person.rightClick({ QStringLiteral("noteText"), QStringLiteral("Bring the sketches") });
    person.click({ deleteForEveryone });
    person.see({ QStringLiteral("deletedText") });
    look(tour, QStringLiteral("deleted"));
}

void walkVoiceMessage(Tour& tour)
{
    Person& person = tour.person();
    openSection(tour, QStringLiteral("conversations"));
    person.step(u"open the conversation with " + lea);
    openConversation(person, lea);
    person.step(QStringLiteral("record a voice message"));
    // The conversation may hold voice messages already, so a new one is told by the number shown:
    // with one before, the wait below ends at two.
    const int before = person.count({ QStringLiteral("voiceBubble") });
    person.click({ QStringLiteral("roundButton") });
    person.see({ QStringLiteral("recordingBar") });
    tour.speak(QStringLiteral("Hello Lea, this is a voice message from the tour."));
    look(tour, QStringLiteral("recording"));
    person.step(QStringLiteral("send the voice message"));
    // The round button ends the recording and holds it for a listen first.
    person.click({ QStringLiteral("roundButton") });
    person.see({ QStringLiteral("heldVoiceBar") });
    look(tour, QStringLiteral("held"));
    person.click({ QStringLiteral("heldSend") });
    person.waitFor([&] { return person.count({ QStringLiteral("voiceBubble") }) > before; },
        QStringLiteral("a voice message appeared"), 20s);
    look(tour, QStringLiteral("sent"));
    person.step(QStringLiteral("play it"));
    person.click({ QStringLiteral("voicePlay") });
    // The bubble is looked up again at each poll, so no pointer to it is kept while the list
    // changes.
    person.waitFor([&] { return person.see({ QStringLiteral("voiceBubble") })->property("playing").toBool(); },
        QStringLiteral("the message played"));
    look(tour, QStringLiteral("playing"));
}

void walkRequests(Tour& tour)
{
    Person& person = tour.person();
    openSection(tour, QStringLiteral("conversations"));
    // The rows above the conversations show whenever the section opens.
    person.see({ QStringLiteral("requestsRow") });
    person.see({ QStringLiteral("linkedInRow") });
    look(tour, QStringLiteral("the list"));
    person.step(QStringLiteral("open the requests"));
    person.click({ QStringLiteral("requestsRow") });
    person.see({ QStringLiteral("requestCard-*") });
    look(tour, QStringLiteral("the requests"));
    // Chen's (Olu's waits for the proposal road): a click on the card
    // answers it.
    person.step(QStringLiteral("answer a request"));
    // The point counts from the card's own top left corner, in place of the default middle. The
    // click fails if something unrelated lies over that point.
    person.click(person.see({ QStringLiteral("requestCard-c3a1e2f0-5b6d-4e7f-8a9b-000000000203") }), QPointF(60, 36));
    person.see({ QStringLiteral("composerField") });
    look(tour, QStringLiteral("answering"));
}

void walkSearchAndFolders(Tour& tour)
{
    Person& person = tour.person();
    openSection(tour, QStringLiteral("conversations"));
    person.step(QStringLiteral("search"));
    person.click({ QStringLiteral("chatSearch") });
    person.type(QStringLiteral("lea"));
    person.see({ QStringLiteral("talkRow-*"), lea });
    look(tour, QStringLiteral("found"));
    // Emptying the search brings back the full list; the row to archive next would otherwise be
    // filtered out.
    person.press(Qt::Key_A, Qt::ControlModifier);
    person.press(Qt::Key_Backspace);

    person.step(QStringLiteral("archive a conversation"));
    person.rightClick({ QStringLiteral("talkRow-*"), kenji });
    person.click({ archiveChat });
    person.seeGone({ QStringLiteral("talkRow-*"), kenji });
    person.step(QStringLiteral("open the archive"));
    // The wheel is turned until the folder shows. A plain see can only scroll to an item that
    // exists, and a list need not have made its far rows yet.
    person.scrollTo({ QStringLiteral("chatList") }, { QStringLiteral("archiveFolder") });
    person.click({ QStringLiteral("archiveFolder") });
    person.see({ QStringLiteral("talkRow-*"), kenji });
    look(tour, QStringLiteral("the archive"));
    // The conversation is taken out of the archive again, so the walk leaves the list as it found
    // it.
    person.rightClick({ QStringLiteral("talkRow-*"), kenji });
    person.click({ unarchiveChat });
    person.click({ QStringLiteral("backFolder") });
    person.see({ QStringLiteral("talkRow-*"), kenji });

    person.step(QStringLiteral("open the guests"));
    person.scrollTo({ QStringLiteral("chatList") }, { QStringLiteral("guestsFolder") });
    person.click({ QStringLiteral("guestsFolder") });
    person.see({ QStringLiteral("guestsNote") });
    look(tour, QStringLiteral("the guests"));
    person.click({ QStringLiteral("backFolder") });
}

} // namespace kirun::tour
