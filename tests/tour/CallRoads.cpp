/*
 * Walks one call from its link to its summary: join, hear Lea, speak, read both turns as text,
 * hang up. Each step waits for what the one before it brings about, so the order matters; the
 * person speaks only after Lea's caption has shown. The walk ends back at the rail.
 */
#include "RoadSteps.h"

#include <gtest/gtest.h>

namespace kirun::tour {

void walkCall(Tour& tour)
{
    Person& person = tour.person();
    // GTEST_SKIP returns from this function, so not even the sign-in below is tried.
    if (!tour.callsConnect())
        GTEST_SKIP() << "no network of the tour's own here: calls cannot connect";
    ensureSignedIn(tour);
    person.step(QStringLiteral("open Lea's call link"));
    // An empty text says only that the second launch ended well; the join button below shows that
    // the link arrived.
    const QString failure = tour.browser().openLink(QUrl(QStringLiteral("kirun://c/meetnaw234")));
    if (!failure.isEmpty())
        throw RoadBlocked(failure.toStdString());
    person.click({ QStringLiteral("waitingJoin") }, std::nullopt);

    person.step(QStringLiteral("talk with Lea"));
    person.see({ QStringLiteral("stageName"), QStringLiteral("Lea Martin") }, 30s);
    // Lea speaks first; her translation plays, then it is my turn.
    person.waitFor([&] { return person.count({ QStringLiteral("stageCaption") }) > 0; },
        QStringLiteral("Lea's translation showed"), 30s);
    look(tour, QStringLiteral("in the call"));
    tour.speak(QStringLiteral("Good morning, it is sunny here today."));

    person.step(QStringLiteral("read the live text"));
    person.click({ QStringLiteral("textButton") });
    person.see({ QStringLiteral("textSheet") });
    // Two turns are the least to expect, Lea's and the sentence just spoken; more may have come by
    // now.
    person.waitFor([&] { return person.count({ QStringLiteral("turnMain") }) >= 2; },
        QStringLiteral("both of us in the text"), 30s);
    look(tour, QStringLiteral("the live text"));
    person.press(Qt::Key_Escape);
    person.seeGone({ QStringLiteral("textSheet") });

    person.step(QStringLiteral("leave"));
    person.click({ QStringLiteral("endButton") });
    person.see({ QStringLiteral("summaryTitle") }, 20s);
    look(tour, QStringLiteral("the summary"));
    person.click({ QStringLiteral("summaryDone") });
    person.see({ QStringLiteral("railItem_calls") }, 20s);
}

} // namespace kirun::tour
