// What the person chose stays chosen: a privacy setting read back after
// leaving the settings and after signing in again, and a browser connected
// by the bare code it shows.
#include "RoadSteps.h"

#include <gtest/gtest.h>

namespace kirun::tour {

namespace {

const QString keep = QStringLiteral("keepTranscripts");

void openMessagesTab(Tour& tour)
{
    openSection(tour, QStringLiteral("profile"));
    tour.person().click({ QStringLiteral("settingsTabs_3") });
    tour.person().see({ QStringLiteral("settingsPane") });
}

// Sets the box as wanted, unless it is, and sees the save confirmed.
void choose(Tour& tour, bool wanted)
{
    Person& person = tour.person();
    if (checked(person, keep) != wanted)
        person.click({ keep });
    person.waitFor([&] { return checked(person, keep) == wanted; }, QStringLiteral("the box followed the click"));
    person.see({ QStringLiteral("savedNote") });
}

// Reads the box as a person finds it on coming back to the Messages tab.
void seeKept(Tour& tour, bool wanted, const QString& when)
{
    Person& person = tour.person();
    openMessagesTab(tour);
    person.step(when);
    person.see({ keep });
    EXPECT_EQ(checked(person, keep), wanted) << person.where().toStdString() << ": the choice was not kept";
    look(tour, when);
}

} // namespace

namespace {

void walkTranscriptsChoice(Tour& tour)
{
    Person& person = tour.person();
    openMessagesTab(tour);
    const bool before = checked(person, keep);
    // Changed, changed back, and changed once more: the last choice is the
    // one the service must hold.
    person.step(QStringLiteral("change the choice"));
    choose(tour, !before);
    person.step(QStringLiteral("change it back"));
    choose(tour, before);
    person.step(QStringLiteral("change it again"));
    choose(tour, !before);
    person.wait(1500ms); // past the save's delay and its answer

    // Another section and back: a new settings screen from the account.
    openSection(tour, QStringLiteral("conversations"));
    seeKept(tour, !before, QStringLiteral("back in the settings"));
    // Signed out and in again: the account as the service holds it.
    signOut(tour);
    signIn(tour, QStringLiteral("Apple"), QStringLiteral("press"));
    person.see({ QStringLiteral("railItem_calls") }, 20s);
    seeKept(tour, !before, QStringLiteral("after signing in again"));

    person.step(QStringLiteral("as it was"));
    choose(tour, before);
    person.wait(1500ms);
}

void walkConnectBrowser(Tour& tour)
{
    Person& person = tour.person();
    openMessagesTab(tour);
    // The browser's code as it shows it: five symbols, a hyphen, five more,
    // with a digit among them.
    const QString code = QStringLiteral("UEDPV-XV7HV");
    const QString label = QStringLiteral("Firefox on Linux");
    person.step(QStringLiteral("connect a device"));
    person.click({ QStringLiteral("connectDevice") }, std::nullopt);
    person.see({ QStringLiteral("linkCodeField") });
    person.type(code);
    look(tour, QStringLiteral("the browser's code"));
    person.click({ QStringLiteral("connectLinkCode") });
    person.step(QStringLiteral("confirm"));
    person.see({ QStringLiteral("connectTitle"), label });
    look(tour, QStringLiteral("confirm the browser"));
    person.click({ QStringLiteral("confirmConnect") });
    person.seeGone({ QStringLiteral("confirmConnect") });
    person.step(QStringLiteral("connected"));
    // The list is loaded again a few seconds after the key went over.
    person.see({ QStringLiteral("linkedBrowser"), label }, 15s);
    look(tour, QStringLiteral("the browser is listed"));
}

} // namespace

void walkAccountChoices(Tour& tour)
{
    walkTranscriptsChoice(tour);
    walkConnectBrowser(tour);
}

} // namespace kirun::tour
