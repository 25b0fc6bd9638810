/*
 * Goes through the app with keys alone: signing out and in, sending a note, planning a call,
 * changing a setting, then tabbing round four sections in both directions. Nothing is clicked, so
 * each helper starts from wherever the last one left the focus, and railTo brings it back to a
 * known place. Person::keyTo presses a key until the wanted control has the focus and then demands
 * that the focus can be seen, so moving about also tests the focus rings. Keys go to whatever has
 * the focus, which is why the code waits for the focus to land after a popup opens.
 */
#include "RoadSteps.h"

#include <QCoreApplication>

#include <gtest/gtest.h>

namespace kirun::tour {

namespace {

// The rail's sections, reached from wherever the focus is: Tab round to
// the rail, then the arrows down its entries.
void railTo(Tour& tour, const QString& section)
{
    Person& person = tour.person();
    // Any rail entry will do at first. The focus may be deep inside a long section, hence the high
    // limit of 150 presses.
    person.keyTo(Qt::Key_Tab, { QStringLiteral("railItem_*") }, 150);
    // Going up to the first entry gives a fixed start, so going down is enough to reach any
    // section. keyTo looks before it presses: for the calls section neither arrow is pressed once
    // the focus is on that entry.
    person.keyTo(Qt::Key_Up, { QStringLiteral("railItem_calls") }, 6);
    person.keyTo(Qt::Key_Down, { u"railItem_" + section }, 6);
    person.press(Qt::Key_Return);
    person.see({ QStringLiteral("shellSection") });
}

void signOutByKeys(Tour& tour)
{
    Person& person = tour.person();
    person.step(QStringLiteral("sign out by keys"));
    person.keyTo(Qt::Key_Tab, { QStringLiteral("railAvatar") }, 150);
    person.press(Qt::Key_Return);
    person.see({ QStringLiteral("accountPopover") });
    // The menu opens with its first entry focused.
    person.waitFor([&] { return person.window().activeFocusItem()->objectName() == u"settingsItem"; },
        QStringLiteral("the focus went to the menu's first entry"));
    // Called for its check alone: it fails the road when the focused entry shows no ring.
    person.focused();
    look(tour, QStringLiteral("focus ring on the account menu"));
    person.step(QStringLiteral("Escape closes the menu"));
    person.press(Qt::Key_Escape);
    person.seeGone({ QStringLiteral("accountPopover") });
    // Closing must hand the focus back to the avatar, as the Space below is sent to whatever has
    // it.
    EXPECT_EQ(person.focused()->objectName().toStdString(), "railAvatar")
        << "the focus did not come back to the avatar";
    // The menu was opened with Return before; this time Space has to open it as well.
    person.press(Qt::Key_Space);
    person.see({ QStringLiteral("accountPopover") });
    person.keyTo(Qt::Key_Tab, { QStringLiteral("signOutItem") }, 6);
    person.press(Qt::Key_Return);
    person.see({ QStringLiteral("welcomeCard") }, 20s);
}

void signInByKeys(Tour& tour)
{
    Person& person = tour.person();
    person.step(QStringLiteral("sign in by keys"));
    person.see({ QStringLiteral("welcomeCard") }, 20s);
    // keyTo returns the focused item, kept here so that the wait below can read whether the box is
    // checked.
    QQuickItem* box = person.keyTo(Qt::Key_Tab, { QStringLiteral("signInAccept") });
    person.press(Qt::Key_Space);
    person.waitFor([&] { return box->property("checked").toBool(); }, QStringLiteral("the terms were accepted"));
    look(tour, QStringLiteral("focus ring on the consent box"));
    person.keyTo(Qt::Key_Tab, { QStringLiteral("signInApple") }, 6);
    look(tour, QStringLiteral("focus ring on the Apple button"));
    person.press(Qt::Key_Return);
    const std::optional<QUrl> page = tour.browser().nextOpened();
    ASSERT_TRUE(page) << person.where().toStdString() << ": the app opened no browser";
    // An empty answer means the page was completed. The rail appearing is then the proof that the
    // app took the sign-in.
    const QString failure = tour.browser().answer(*page, QStringLiteral("press"));
    ASSERT_TRUE(failure.isEmpty()) << person.where().toStdString() << ": " << failure.toStdString();
    person.see({ QStringLiteral("railItem_calls") }, 20s);
}

void noteByKeys(Tour& tour)
{
    Person& person = tour.person();
    person.step(QStringLiteral("open Lea's conversation by keys"));
    railTo(tour, QStringLiteral("conversations"));
    look(tour, QStringLiteral("focus ring on the rail"));
    person.see({ QStringLiteral("chatList") });
    // Tab only has to reach some row of the list; the arrow goes on from there to the right one,
    // with no press if it is that one already.
    person.keyTo(Qt::Key_Tab, { QStringLiteral("talkRow-*") });
    person.keyTo(Qt::Key_Down, { QStringLiteral("talkRow-*"), lea }, 20);
    look(tour, QStringLiteral("focus ring on a conversation"));
    person.press(Qt::Key_Return);
    person.see({ QStringLiteral("personTitleText"), lea });

    person.step(QStringLiteral("send a note by keys"));
    person.keyTo(Qt::Key_Tab, { QStringLiteral("composerField") });
    const QString text = QStringLiteral("Typed without a mouse");
    person.type(text);
    person.press(Qt::Key_Return);
    person.see({ QStringLiteral("noteText"), text });
    // Tab leaves the field for the next control, writing nothing into it.
    person.tab();
    EXPECT_NE(person.focused()->objectName().toStdString(), "composerField") << "Tab stayed in the field";
    EXPECT_TRUE(person.read({ QStringLiteral("composerField") }).isEmpty()) << "Tab wrote into the field";
    look(tour, QStringLiteral("sent by keys"));
}

void planByKeys(Tour& tour)
{
    Person& person = tour.person();
    person.step(QStringLiteral("open the plan form by keys"));
    railTo(tour, QStringLiteral("calls"));
    // The calls section may be in another mode, so the switch is set first; the plan button is
    // looked for once the list shows.
    person.keyTo(Qt::Key_Tab, { QStringLiteral("modeSwitch_0") }, 150);
    person.press(Qt::Key_Space);
    person.see({ QStringLiteral("callsList") });
    person.keyTo(Qt::Key_Tab, { QStringLiteral("planButton") });
    look(tour, QStringLiteral("focus ring on schedule a call"));

    person.step(QStringLiteral("Escape closes the plan form"));
    person.press(Qt::Key_Return);
    person.see({ QStringLiteral("planningForm") });
    person.waitFor([&] { return person.window().activeFocusItem()->objectName() == u"searchInput"; },
        QStringLiteral("the focus landed in the first field"));
    person.press(Qt::Key_Escape);
    person.seeGone({ QStringLiteral("planningForm") });
    // The form is opened again from this button by a bare key press, so the focus must be back on
    // it first.
    person.waitFor([&] { return person.window().activeFocusItem()->objectName() == u"planButton"; },
        QStringLiteral("the focus came back to the button"));

    person.step(QStringLiteral("choose with whom by keys"));
    // Return opened the form the first time, Space does so now: both keys have to work on the
    // button.
    person.press(Qt::Key_Space);
    person.see({ QStringLiteral("planningForm") });
    person.waitFor([&] { return person.window().activeFocusItem()->objectName() == u"searchInput"; },
        QStringLiteral("the focus landed in the first field"));
    // Part of a name is enough to search. Down then picks the match and Return turns it into a
    // chip, which is what shows that the person was added.
    person.type(QStringLiteral("ken"));
    person.see({ QStringLiteral("matchRow"), kenji });
    person.press(Qt::Key_Down);
    look(tour, QStringLiteral("a match picked by the arrow"));
    person.press(Qt::Key_Return);
    person.see({ QStringLiteral("personChip"), kenji });

    person.step(QStringLiteral("plan it for later by keys"));
    person.keyTo(Qt::Key_Tab, { QStringLiteral("modeLater") }, 20);
    person.press(Qt::Key_Space);
    person.keyTo(Qt::Key_Tab, { QStringLiteral("dayChip") }, 20);
    // The last number picks one of several items with the same name, counted from zero: 2 is the
    // third day chip. Tab therefore has to move from chip to chip.
    person.keyTo(Qt::Key_Tab, { QStringLiteral("dayChip"), {}, 2 }, 6);
    person.press(Qt::Key_Space);
    look(tour, QStringLiteral("focus ring on a day"));

    person.step(QStringLiteral("pick another day in the date picker by keys"));
    person.keyTo(Qt::Key_Tab, { QStringLiteral("otherDay") }, 6);
    person.press(Qt::Key_Return);
    person.see({ QStringLiteral("planDatePopup") });
    person.waitFor([&] { return person.window().activeFocusItem()->objectName() == u"otherDayGrid"; },
        QStringLiteral("the focus went to the month"));
    // A week on from the day chosen: beyond the five chips.
    person.press(Qt::Key_Down);
    person.focused();
    look(tour, QStringLiteral("focus ring in the date picker"));
    person.press(Qt::Key_Return);
    person.seeGone({ QStringLiteral("planDatePopup") });
    // Closing the date picker must return the focus to the control that opened it; the Tab presses
    // that follow start there.
    EXPECT_TRUE(person.see({ QStringLiteral("otherDay") })->hasActiveFocus()) << "the focus did not come back";

    person.step(QStringLiteral("pick the time an hour on by keys"));
    // Read before the popup opens, to compare with the label after another time was picked.
    const QString before = person.read({ QStringLiteral("timeLabel") });
    person.keyTo(Qt::Key_Tab, { QStringLiteral("timeButton") }, 10);
    person.press(Qt::Key_Return);
    person.see({ QStringLiteral("timePopup") });
    // The focus starts on the chosen quarter hour; the arrows go an hour on
    // (or back, late in the day).
    person.waitFor([&] { return person.window().activeFocusItem()->objectName() == u"timeCell"; },
        QStringLiteral("the focus went to the chosen time"));
    const int place = person.focused()->property("place").toInt();
    // A day has 96 quarter hours (24 × 4), numbered 0 to 95, and a row of the popup holds one
    // hour, four places. From place 91 Down leads to 95; from 92 it would lead to 96, past the
    // end, so Up goes to 88. Either way the time changes, which is all that is checked below.
    person.press(place + 4 < 96 ? Qt::Key_Down : Qt::Key_Up);
    look(tour, QStringLiteral("focus ring in the times"));
    person.press(Qt::Key_Return);
    person.seeGone({ QStringLiteral("timePopup") });
    EXPECT_NE(person.read({ QStringLiteral("timeLabel") }).toStdString(), before.toStdString()) << "the time stayed";
    EXPECT_EQ(person.focused()->objectName().toStdString(), "timeButton") << "the focus did not come back to the time";
    person.keyTo(Qt::Key_Tab, { QStringLiteral("submitPlan") }, 40);
    look(tour, QStringLiteral("focus ring on the plan button"));
    person.press(Qt::Key_Return);
    person.see({ QStringLiteral("scheduledTitle") }, 20s);
    person.keyTo(Qt::Key_Tab, { QStringLiteral("doneButton") }, 20);
    look(tour, QStringLiteral("focus ring on done"));
    person.press(Qt::Key_Return);
    person.seeGone({ QStringLiteral("scheduledTitle") });
    // Closing the confirmation is not enough: the planned call must stand in the list with the
    // person chosen.
    person.see({ QStringLiteral("upcomingLine"), kenji });
}

void settingsByKeys(Tour& tour)
{
    Person& person = tour.person();
    person.step(QStringLiteral("settings by keys"));
    railTo(tour, QStringLiteral("profile"));
    person.keyTo(Qt::Key_Tab, { QStringLiteral("settingsTabs_0") });
    // The arrow towards the reading direction's end moves on.
    const Qt::Key onward = tour.pass().language == u"ar" ? Qt::Key_Left : Qt::Key_Right;
    for (int tab = 1; tab < 4; ++tab) {
        person.step(QStringLiteral("settings tab %1 by the arrow").arg(tab));
        // The limit of one press makes each arrow move exactly one tab; an arrow that did nothing
        // or went the other way fails here.
        person.keyTo(onward, { QStringLiteral("settingsTabs_%1").arg(tab) }, 1);
        person.see({ QStringLiteral("settingsPane") });
        look(tour, QStringLiteral("focus ring on settings tab %1").arg(tab));
    }
    // On the messages tab, Space turns a choice on and off again.
    person.step(QStringLiteral("keep transcripts by keys"));
    QQuickItem* keep = person.keyTo(Qt::Key_Tab, { QStringLiteral("keepTranscripts") }, 10);
    const bool before = keep->property("checked").toBool();
    // The opposite value comes first and the old one last, so the account keeps its setting. A box
    // found unchecked is waited for as checked, then as unchecked.
    for (const bool wanted : { !before, before }) {
        person.press(Qt::Key_Space);
        person.waitFor(
            [&] { return keep->property("checked").toBool() == wanted; }, QStringLiteral("the box followed Space"));
        person.see({ QStringLiteral("savedNote") });
        if (wanted != before)
            look(tour, QStringLiteral("focus ring on a check box"));
    }
    // The arrows change tabs only while a tab has the focus, so Shift+Tab first goes back from the
    // check box to the tab bar.
    person.keyTo(Qt::Key_Backtab, { QStringLiteral("settingsTabs_3") }, 10);

    person.step(QStringLiteral("back to the first tab"));
    const Qt::Key back = onward == Qt::Key_Left ? Qt::Key_Right : Qt::Key_Left;
    // Three presses are just enough to get from the last tab, number 3, to number 0.
    person.keyTo(back, { QStringLiteral("settingsTabs_0") }, 3);
}

// A stop of the Tab order, by what a person sees there (a row made again
// once it scrolled away is the same stop).
QString stopName(const QQuickItem* item)
{
    // Items without an objectName go by their class, and the text tells apart stops that share a
    // name. The first stop of a round must differ from the others in one of the two, as meeting
    // its name again ends the round.
    const QString name = item->objectName();
    return (name.isEmpty() ? QString::fromLatin1(item->metaObject()->className()) : name) + u" \""
        + item->property("text").toString().left(40) + u'"';
}

// Tab goes round every control of the section, each showing its focus ring,
// and back to where it began; Shift+Tab goes the same round backwards.
void tabRound(Tour& tour, const QString& section)
{
    Person& person = tour.person();
    person.step(u"Tab round " + section);
    railTo(tour, section);
    // A published page whose translation is still under way gains a link
    // for each language when it ends: the round waits for the page to stand
    // still, or Shift+Tab meets controls that Tab never passed.
    const QString translating = QCoreApplication::translate("Mac", "Translating into 11 languages…");
    // The status text is translated as the app does it, so it is recognised in whichever language
    // the tour runs. Where no such status shows, the wait is over at once.
    person.waitFor(
        [&] {
            return !person.sees({ QStringLiteral("translationStatus"), translating });
        },
        QStringLiteral("the page's translation ended"), 30s);
    person.wait(700ms);
    const QString start = stopName(person.focused());
    QStringList round;
    // The limit keeps a focus that is caught in a loop without the first stop from running for
    // ever.
    for (int stop = 0; stop < 200; ++stop) {
        person.tab();
        const QString here = stopName(person.focused());
        if (here == start)
            break;
        // The first stop itself is not recorded. If Tab goes from A to B, C and back to A, the
        // round is B, C.
        round.append(here);
    }
    // The loop also ends when its limit is reached, and only this check tells that from a finished
    // round. A failure leaves this function alone, so the other sections still get their turn.
    ASSERT_EQ(stopName(person.focused()).toStdString(), start.toStdString())
        << person.where().toStdString() << ": Tab never came round; it went " << round.join(u", ").toStdString();
    // The focus is on the first stop again, so Shift+Tab must meet the recorded stops from last to
    // first: C, then B.
    for (auto stop = round.crbegin(); stop != round.crend(); ++stop) {
        person.shiftTab();
        ASSERT_EQ(stopName(person.focused()).toStdString(), stop->toStdString())
            << person.where().toStdString() << ": Shift+Tab went elsewhere; Tab went "
            << round.join(u", ").toStdString();
    }
}

} // namespace

void walkKeyboardOnly(Tour& tour)
{
    Person& person = tour.person();
    // Both starts are allowed: someone signed in signs out by keys first, so signing in by keys is
    // always part of the walk.
    if (person.sees({ QStringLiteral("railItem_calls") }, 2s))
        signOutByKeys(tour);
    signInByKeys(tour);
    // Alone, the Arabic pass's account has yet to be told its language.
    ensureSignedIn(tour);
    noteByKeys(tour);
    planByKeys(tour);
    settingsByKeys(tour);
    for (const QString& section :
        { QStringLiteral("calls"), QStringLiteral("conversations"), QStringLiteral("page"), QStringLiteral("profile") })
        tabRound(tour, section);
}

} // namespace kirun::tour
