/*
 * Walks sign-in and sign-out with each provider and the set-up of a new account, and supplies the
 * steps by which other roads reach a signed-in section. A sign-in clicks the provider in the app,
 * takes the page the app opened from the tour's browser and answers it there as the chosen person.
 * openSection goes through ensureSignedIn, which signs in only when the rail does not show, so a
 * road using it can start signed in or out.
 */
#include "RoadSteps.h"

#include <gtest/gtest.h>

namespace kirun::tour {

// The step stays renamed after the picture, so a later failure is reported under this name until
// the next call of step.
void look(Tour& tour, const QString& step)
{
    tour.person().step(step);
    // What a person looks at once cross-fades and slides have ended.
    tour.person().wait(700ms);
    tour.picture();
}

// An item without a checked property reads as off, because an invalid QVariant converts to false.
bool checked(Person& person, const QString& name)
{
    return person.see({ name })->property("checked").toBool();
}

void signIn(Tour& tour, const QString& provider, const QString& who)
{
    Person& person = tour.person();
    person.step(u"sign in with " + provider);
    person.see({ QStringLiteral("welcomeCard") }, 20s);
    person.click({ QStringLiteral("signInAccept") });
    person.click({ u"signIn" + provider });
    const std::optional<QUrl> page = tour.browser().nextOpened();
    // A failed assertion returns from signIn alone. The caller goes on, and its own next wait for
    // a screen has to notice that nobody is signed in.
    ASSERT_TRUE(page) << person.where().toStdString() << ": the app opened no browser";
    // The picture comes before the answer, while the app is still waiting for the browser.
    look(tour, u"waiting for " + provider);
    const QString failure = tour.browser().answer(*page, who);
    ASSERT_TRUE(failure.isEmpty()) << person.where().toStdString() << ": " << failure.toStdString();
}

void signOut(Tour& tour)
{
    Person& person = tour.person();
    person.step(QStringLiteral("sign out"));
    person.click({ QStringLiteral("railAvatar") });
    person.see({ QStringLiteral("accountPopover") });
    look(tour, QStringLiteral("account menu"));
    person.click({ QStringLiteral("signOutItem") });
    person.see({ QStringLiteral("welcomeCard") }, 20s);
    person.wait(700ms);
    // The card's frame holds all of it, as at the first start.
    person.seeInside({ QStringLiteral("signInTerms") }, { QStringLiteral("welcomeCard") });
}

void ensureSignedIn(Tour& tour)
{
    Person& person = tour.person();
    if (!person.sees({ QStringLiteral("railItem_calls") }, 2s)) {
        signIn(tour, QStringLiteral("Apple"), QStringLiteral("press"));
        person.see({ QStringLiteral("railItem_calls") }, 20s);
    }
    // Right to left, the rail stands on the window's right.
    QQuickItem* rail = person.see({ QStringLiteral("railItem_calls") });
    // Judged by the entry's left edge: in a window 1200 wide, x 1130 is past 600 and counts as
    // right to left, while x 10 does not. An Arabic pass already laid out that way skips the
    // language menu.
    const bool rightToLeft = rail->mapToScene(QPointF(0, 0)).x() > person.window().width() / 2.0;
    if (tour.pass().language == u"ar" && !rightToLeft)
        chooseInterfaceLanguage(tour, QStringLiteral("العربية"));
}

void openSection(Tour& tour, const QString& section)
{
    ensureSignedIn(tour);
    tour.person().step(u"open " + section);
    tour.person().click({ u"railItem_" + section }, std::nullopt);
    tour.person().see({ QStringLiteral("shellSection") });
}

void walkSignIn(Tour& tour)
{
    // Each turn ends signed out, which gives the next provider the welcome card that signIn waits
    // for.
    Person& person = tour.person();
    look(tour, QStringLiteral("welcome"));
    for (const QString& provider : { QStringLiteral("Apple"), QStringLiteral("Google"), QStringLiteral("LinkedIn") }) {
        signIn(tour, provider, QStringLiteral("press"));
        person.see({ QStringLiteral("railItem_calls") }, 20s);
        look(tour, u"signed in with " + provider);
        signOut(tour);
        look(tour, u"signed out after " + provider);
    }
}

void walkNewcomer(Tour& tour)
{
    Person& person = tour.person();
    // An earlier road may have left someone signed in, and signIn needs the welcome card.
    if (person.sees({ QStringLiteral("railItem_calls") }))
        signOut(tour);
    signIn(tour, QStringLiteral("LinkedIn"), QStringLiteral("newcomer"));
    person.step(QStringLiteral("set up"));
    person.see({ QStringLiteral("continueButton") }, 20s);
    look(tour, QStringLiteral("setup"));
    person.click({ QStringLiteral("editNameButton") });
    person.fill({ QStringLiteral("nameField") }, QStringLiteral("Noor Haddad"));
    person.press(Qt::Key_Return);
    person.see({ QStringLiteral("nameLine"), QStringLiteral("Noor Haddad") });
    person.click({ QStringLiteral("language-fr") });
    person.click({ QStringLiteral("gender-f") });
    person.click({ QStringLiteral("voice-*") });
    look(tour, QStringLiteral("setup filled"));
    person.click({ QStringLiteral("continueButton") });
    person.see({ QStringLiteral("railItem_calls") }, 20s);
    look(tour, QStringLiteral("set up"));
    // ensureSignedIn looks for the rail, not for who is signed in, so staying signed in here would
    // make later roads walk as the newcomer.
    signOut(tour);
}

} // namespace kirun::tour
