#include "RoadSteps.h"

#include <QCoreApplication>

#include <gtest/gtest.h>

namespace kirun::tour {

// The service goes away while the person uses the app and comes back: each
// list says what failed and offers "Try again" (never an empty list), the
// lists the live line follows reload by themselves once it is back, and a
// note written after the outage arrives once.
void walkServiceOutage(Tour& tour)
{
    Person& person = tour.person();
    // Each visit of a section starts it afresh (the calls on their list).
    openSection(tour, QStringLiteral("page"));
    person.see({ QStringLiteral("pageEditor") }, 20s);
    openSection(tour, QStringLiteral("calls"));
    person.see({ QStringLiteral("upcomingLine") }, 20s);

    person.step(QStringLiteral("the service stops"));
    tour.stopService();
    const Look retry { QStringLiteral("retryButton"), QCoreApplication::translate("Default", "Try again") };
    // Each visit reads the lists again, and now fails.
    openSection(tour, QStringLiteral("page"));
    person.see({ QStringLiteral("pageLoadError") }, 30s);
    person.see(retry);
    EXPECT_FALSE(person.sees({ QStringLiteral("pageSpinner") })) << "the page list spins on after a failure";
    look(tour, QStringLiteral("Spaces without the service"));
    openSection(tour, QStringLiteral("calls"));
    person.see({ QStringLiteral("upcomingLoadError") }, 30s);
    person.see(retry);
    EXPECT_FALSE(person.sees({ QStringLiteral("noCalls") })) << "a failed load reads as having no calls";
    look(tour, QStringLiteral("calls without the service"));
    // Still away: "Try again" fails again, and says so again.
    person.click(retry);
    person.see({ QStringLiteral("upcomingLoadError") }, 30s);

    person.step(QStringLiteral("the service is back"));
    tour.startServiceAgain();
    // Nobody clicks: the live line comes back and the calls reload.
    person.seeGone({ QStringLiteral("upcomingLoadError") }, 60s);
    person.see({ QStringLiteral("upcomingLine") });
    look(tour, QStringLiteral("calls back by themselves"));
    openSection(tour, QStringLiteral("page"));
    person.see({ QStringLiteral("pageEditor") }, 20s);

    person.step(QStringLiteral("a note after the outage"));
    openSection(tour, QStringLiteral("conversations"));
    openConversation(person, lea);
    const QString text = QStringLiteral("Back online, one note");
    person.click({ QStringLiteral("composerField") });
    person.type(text);
    person.press(Qt::Key_Return);
    person.see({ QStringLiteral("noteText"), text }, 20s);
    person.waitFor([&] { return person.read({ QStringLiteral("composerField") }).isEmpty(); },
        QStringLiteral("the field emptied after sending"));
    person.wait(1s);
    EXPECT_EQ(person.count({ QStringLiteral("noteText"), text }), 1) << "the note was sent more than once";
    look(tour, QStringLiteral("the note arrived once"));
}

} // namespace kirun::tour
