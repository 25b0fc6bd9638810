/*
 * Drives call planning from the outside, clicking and typing through the tour's Person and waiting
 * for what should then show. A walk opens its section, acts, and waits for the next panel, title
 * or row before going on; a wait that runs out blocks the road and ends the walk. The walks share
 * one running app and its data, so order matters: walkChangeAndCancel works on the call that
 * walkScheduleFromList planned. Counts of rows or mails are taken before an action and compared
 * afterwards, because earlier data may already match.
 */
#include "RoadSteps.h"

#include <gtest/gtest.h>

namespace kirun::tour {

namespace {

// A cell of the time picker's grid: four a hour from midnight.
Look timeCell(int hour, int minute = 0)
{
    // The quarter is an integer division, so minutes round down: 16:00 gives cell 64, and 16:20
    // would give 65. The index counts cells in scene order whether they show or not, so a late
    // hour lying beyond the visible part can still be named.
    return { QStringLiteral("timeCell"), {}, hour * 4 + minute / 15 };
}

// The calls section in one of its two modes (0: list, 1: calendar).
void showCalls(Tour& tour, int mode)
{
    openSection(tour, QStringLiteral("calls"));
    tour.person().click({ QStringLiteral("modeSwitch_%1").arg(mode) });
    // Waits for the chosen mode's own view, since callers go on to count rows at once and count()
    // does not wait.
    tour.person().see({ mode == 0 ? QStringLiteral("callsList") : QStringLiteral("macWeek") });
}

// Expects a form or panel with a time button to be showing already, and picks full hours only. It
// returns once the popup has gone, so the popup cannot cover the button a caller clicks next.
void pickTime(Tour& tour, int hour)
{
    Person& person = tour.person();
    person.click({ QStringLiteral("timeButton") });
    person.see({ QStringLiteral("timePopup") });
    look(tour, QStringLiteral("the times"));
    person.click(timeCell(hour));
    person.seeGone({ QStringLiteral("timePopup") });
}

} // namespace

void walkScheduleFromList(Tour& tour)
{
    Person& person = tour.person();
    showCalls(tour, 0);
    // Kenji already has a seeded call, so a row with that name proves nothing by itself; the walk
    // later waits for more rows than this.
    const int kenjiLines = person.count({ QStringLiteral("upcomingLine"), kenji });

    person.step(QStringLiteral("schedule a call"));
    person.click({ QStringLiteral("planButton") });
    person.see({ QStringLiteral("planningForm") });
    look(tour, QStringLiteral("the empty form"));

    person.step(QStringLiteral("pick a person"));
    // The click puts the keyboard focus in the field; type() names no target of its own.
    person.click({ QStringLiteral("searchInput") });
    person.type(QStringLiteral("ken"));
    // Three letters may match several people, so the row is chosen by its full name, and the chip
    // then confirms who was taken.
    person.click({ QStringLiteral("matchRow"), kenji });
    person.see({ QStringLiteral("personChip"), kenji });
    look(tour, QStringLiteral("with whom"));

    person.step(QStringLiteral("pick the day after tomorrow at four"));
    person.click({ QStringLiteral("modeLater") });
    // Chips count from zero: 0 is today, 2 the day after tomorrow.
    person.click({ QStringLiteral("dayChip"), {}, 2 });
    pickTime(tour, 16);
    look(tour, QStringLiteral("when"));
    person.click({ QStringLiteral("submitPlan") });
    person.see({ QStringLiteral("scheduledTitle") }, 20s);
    look(tour, QStringLiteral("planned"));
    person.click({ QStringLiteral("doneButton") });

    person.step(QStringLiteral("see it listed"));
    person.waitFor(
        [&] {
            return person.count({ QStringLiteral("upcomingLine"), kenji }) > kenjiLines;
        },
        QStringLiteral("the call joined the list"));
    look(tour, QStringLiteral("listed"));

    person.step(QStringLiteral("read the month's weekdays"));
    for (int weekday = 0; weekday < 7; ++weekday) {
        const QQuickItem* name = person.see({ QStringLiteral("monthWeekday"), {}, weekday });
        // Text may exceed its cell by half a pixel, which absorbs fractional font widths: in a 40
        // wide cell 40.5 passes and 41 fails. EXPECT lets the loop go on, so one run reports every
        // weekday that is too wide.
        EXPECT_LE(name->property("contentWidth").toReal(), name->width() + 0.5)
            << "the weekday name " << name->property("text").toString().toStdString() << " runs out of its cell";
    }
}

// Needs at least two Kenji rows in the list, so it cannot run alone on the seeded data.
void walkChangeAndCancel(Tour& tour)
{
    Person& person = tour.person();
    showCalls(tour, 0);
    // Kenji's calls in time order: the seeded one tomorrow, then the one
    // the list road planned.
    const Look planned { QStringLiteral("upcomingLine"), kenji, 1 };
    const int kenjiLines = person.count({ QStringLiteral("upcomingLine"), kenji });

    person.step(QStringLiteral("change the time"));
    person.click(planned);
    person.see({ QStringLiteral("changePanel") });
    look(tour, QStringLiteral("the change panel"));
    // Moves the call from 16:00 to 17:00 on the same day. It stays after tomorrow's call, so
    // `planned`, the second row, still names it when the walk comes back to cancel.
    pickTime(tour, 17);
    person.click({ QStringLiteral("updateCall") });
    person.seeGone({ QStringLiteral("changePanel") }, 20s);
    look(tour, QStringLiteral("moved"));

    person.step(QStringLiteral("cancel the call"));
    person.click(planned);
    // This only brings up the question; the call is cancelled by the confirming click below.
    person.click({ QStringLiteral("cancelCall") });
    person.see({ QStringLiteral("confirmCancel") });
    look(tour, QStringLiteral("cancel it?"));
    person.click({ QStringLiteral("confirmCancel") });
    // The panel covers the list until the service has answered; the rows are
    // counted once it has gone.
    person.seeGone({ QStringLiteral("changePanel") }, 20s);
    person.waitFor(
        [&] {
            return person.count({ QStringLiteral("upcomingLine"), kenji }) < kenjiLines;
        },
        QStringLiteral("the call left the list"), 20s);
    look(tour, QStringLiteral("cancelled"));
}

void walkPlanFromCalendar(Tour& tour)
{
    Person& person = tour.person();
    showCalls(tour, 1);
    look(tour, QStringLiteral("the four days"));
    // The height of one hour in the calendar, used below to turn a time of day into a vertical
    // position.
    const qreal hour = person.see({ QStringLiteral("macWeek") })->property("hour").toReal();
    // The next four days, all ahead whatever the hour of the run, at free
    // half hours (the seeded calendar is busy 9-10:30, 1-1:30 and 3-4):
    // early, late, before noon and in the evening.
    person.click({ QStringLiteral("nextDays") });
    look(tour, QStringLiteral("the next four days"));
    const int hours[] = { 7, 20, 11, 19 };
    for (int column = 0; column < 4; ++column) {
        person.step(QStringLiteral("plan in column %1 at %2").arg(column + 1).arg(hours[column]));
        QQuickItem* area = person.see({ QStringLiteral("columnArea"), {}, column });
        // Aims at the middle of the column's width and a quarter of an hour below the full hour,
        // well inside the first half hour rather than on a line. With an hour 60 high, 7 o'clock
        // gives 7 * 60 + 15 = 435.
        person.click(area, QPointF(area->width() / 2, hour * hours[column] + hour / 4));
        person.see({ QStringLiteral("weekForm") });
        look(tour, QStringLiteral("column %1 at %2").arg(column + 1).arg(hours[column]));
        // The first three forms are dismissed, so nothing is planned there and the next column is
        // free to click. The fourth, at 19:00, stays open for the link below.
        if (column < 3) {
            person.press(Qt::Key_Escape);
            person.seeGone({ QStringLiteral("weekForm") });
        }
    }
    person.step(QStringLiteral("plan a link"));
    // The name is typed and no match is picked, so the call is planned for a guest; the card is
    // found by the same name at the end.
    person.fill({ QStringLiteral("searchInput") }, QStringLiteral("Guest Lina"));
    person.click({ QStringLiteral("submitPlan") });
    person.see({ QStringLiteral("scheduledTitle") }, 20s);
    look(tour, QStringLiteral("planned in the calendar"));
    person.click({ QStringLiteral("doneButton") });
    person.see({ QStringLiteral("callCard"), QStringLiteral("Guest Lina") });
}

void walkCreateLink(Tour& tour)
{
    Person& person = tour.person();
    showCalls(tour, 0);
    person.step(QStringLiteral("create a link"));
    person.click({ QStringLiteral("planButton") });
    // With this mode the form is submitted without choosing a day or a time.
    person.click({ QStringLiteral("modeNow") });
    look(tour, QStringLiteral("a link for now"));
    person.click({ QStringLiteral("submitPlan") });
    person.see({ QStringLiteral("scheduledTitle") }, 20s);
    look(tour, QStringLiteral("the link"));
    person.step(QStringLiteral("copy it"));
    person.click({ QStringLiteral("copyButton") });
    person.step(QStringLiteral("share it"));
    person.click({ QStringLiteral("sendInvitation") });
    person.see({ QStringLiteral("shareEmail") });
    look(tour, QStringLiteral("the share menu"));
    // Earlier roads may have sent mail, so only growth beyond this count shows that the click
    // wrote one. It must be read before the click.
    const qsizetype mails = tour.portal().email().bodies.size();
    person.click({ QStringLiteral("shareEmail") });
    person.waitFor(
        [&] { return tour.portal().email().bodies.size() > mails; }, QStringLiteral("a new e-mail was written"));
    person.click({ QStringLiteral("doneButton") });
}

void walkAnswerProposal(Tour& tour)
{
    Person& person = tour.person();
    openSection(tour, QStringLiteral("conversations"));
    person.step(QStringLiteral("answer Olu's request"));
    person.click({ QStringLiteral("requestsRow") });
    // Clicks a fixed point in the card's own coordinates instead of its middle, so a change to the
    // card's layout can change what is hit.
    person.click(person.see({ QStringLiteral("requestCard-c3a1e2f0-5b6d-4e7f-8a9b-000000000201") }), QPointF(60, 36));
    person.see({ QStringLiteral("proposalCardPlace") });
    look(tour, QStringLiteral("the proposal"));
    person.step(QStringLiteral("accept the proposal"));
    person.click({ QStringLiteral("acceptProposal") });
    // The accept button's going away is the sign that the answer went through.
    person.seeGone({ QStringLiteral("acceptProposal") }, 20s);
    look(tour, QStringLiteral("accepted"));
}

void walkPlanFromConversation(Tour& tour)
{
    Person& person = tour.person();
    openSection(tour, QStringLiteral("conversations"));
    person.step(QStringLiteral("plan a call with Lea"));
    openConversation(person, lea);
    person.click({ QStringLiteral("headerScheduleCall") });
    person.see({ QStringLiteral("scheduleSheet") });
    // Nobody is searched for here: the chip must already hold Lea, carried over from the open
    // conversation.
    person.see({ QStringLiteral("personChip"), lea });
    look(tour, QStringLiteral("the plan sheet"));
    person.click({ QStringLiteral("modeLater") });
    person.click({ QStringLiteral("dayChip"), {}, 3 });
    pickTime(tour, 15);
    person.click({ QStringLiteral("submitPlan") });
    person.see({ QStringLiteral("scheduledTitle") }, 20s);
    look(tour, QStringLiteral("planned with Lea"));
    // The sheet has its own done button, named differently from the one in the calls section, and
    // must close before the walk ends.
    person.click({ QStringLiteral("scheduledDone") });
    person.seeGone({ QStringLiteral("scheduleSheet") });
}

} // namespace kirun::tour
