/*
 * Opens call links in the app and follows each to its end: a guest who first gets the password
 * wrong, a guest who leaves the waiting room, and a signed-in person whose room is full. The first
 * two walks begin signed out and the last signed in, since that decides which screen a link leads
 * to. Every walk closes its last screen before it returns.
 */
#include "RoadSteps.h"

#include <gtest/gtest.h>

namespace kirun::tour {

namespace {

void openLink(Tour& tour, const QString& link)
{
    tour.person().step(u"open " + link);
    // An empty string means the link was opened. Any other text is the reason it was not, and ends
    // the road here before it looks for a screen that cannot come.
    const QString failure = tour.browser().openLink(QUrl(link));
    if (!failure.isEmpty())
        throw RoadBlocked(failure.toStdString());
}

void signedOut(Tour& tour)
{
    // The rail shows only to someone signed in. It gets two seconds to appear, and its absence is
    // no failure; the welcome card must show either way.
    if (tour.person().sees({ QStringLiteral("railItem_calls") }, 2s))
        signOut(tour);
    tour.person().see({ QStringLiteral("welcomeCard") }, 20s);
}

} // namespace

void walkGuestWithPassword(Tour& tour)
{
    Person& person = tour.person();
    signedOut(tour);
    openLink(tour, QStringLiteral("kirun://c/guestpwd23"));
    person.see({ QStringLiteral("joinName") }, 20s);
    look(tour, QStringLiteral("the guest form"));

    person.step(QStringLiteral("fill the form"));
    person.fill({ QStringLiteral("joinName") }, QStringLiteral("Ana Lima"));
    person.click({ QStringLiteral("language_es") });
    // The star takes the first voice that can be seen, so the road does not depend on which voices
    // are offered.
    person.click({ QStringLiteral("voice_*") });
    person.fill({ QStringLiteral("joinPassword") }, QStringLiteral("rose"));
    person.click({ QStringLiteral("joinButton") });
    person.see({ QStringLiteral("joinWrongPassword") }, 20s);
    look(tour, QStringLiteral("a wrong password"));

    person.step(QStringLiteral("join with the password"));
    // Only the password is entered again: fill clears the field before typing, and the form has to
    // have kept the name, language and voice.
    person.fill({ QStringLiteral("joinPassword") }, QStringLiteral("tulip"));
    person.click({ QStringLiteral("joinButton") });
    person.see({ QStringLiteral("guestCall") }, 20s);
    look(tour, QStringLiteral("in the call"));
    person.click({ QStringLiteral("endButton") });
    person.see({ QStringLiteral("guestAfterCall") }, 20s);
    look(tour, QStringLiteral("after the call"));
    person.click({ QStringLiteral("afterCallClose") });
    person.seeGone({ QStringLiteral("guestAfterCall") });
}

void walkWaitingRoom(Tour& tour)
{
    Person& person = tour.person();
    signedOut(tour);
    openLink(tour, QStringLiteral("kirun://c/guestsvn23"));
    person.see({ QStringLiteral("waitingTitle") }, 20s);
    look(tour, QStringLiteral("the waiting room"));
    person.step(QStringLiteral("choose a language"));
    person.click({ QStringLiteral("waitingLanguagePicker") });
    // With a bare star the text must equal the item's own text, so the menu's containers, which
    // merely hold the word, do not match.
    person.click({ QStringLiteral("*"), QStringLiteral("Español") });
    person.waitFor(
        [&] { return person.see({ QStringLiteral("waitingLanguagePicker") })->property("displayText").toString() == u"Español"; },
        QStringLiteral("the menu showed the language chosen"));
    look(tour, QStringLiteral("a language chosen"));
    person.click({ QStringLiteral("waitingClose") });
    person.see({ QStringLiteral("welcomeCard") }, 20s);
}

void walkLinkGone(Tour& tour)
{
    Person& person = tour.person();
    ensureSignedIn(tour);
    openLink(tour, QStringLiteral("kirun://c/busyrvm234"));
    person.see({ QStringLiteral("waitingJoin") }, 20s);
    look(tour, QStringLiteral("the link room"));
    // The room is full: joining ends on the screen that says so.
    person.click({ QStringLiteral("waitingJoin") });
    person.see({ QStringLiteral("goneTitle") }, 20s);
    look(tour, QStringLiteral("the link is gone"));
    person.step(QStringLiteral("close with Return"));
    person.press(Qt::Key_Return);
    // Return has to do the closing by itself, and the rail behind the screen must be there again.
    person.seeGone({ QStringLiteral("goneTitle") });
    person.see({ QStringLiteral("railItem_calls") });
}

} // namespace kirun::tour
