#include "RoadSteps.h"

#include <gtest/gtest.h>

namespace kirun::tour {

namespace {

// The settings tabs in their order: language and voice, account, calendar,
// messages.
constexpr int tabCount = 4;
constexpr int messagesTab = 3;

} // namespace

void walkSettings(Tour& tour)
{
    Person& person = tour.person();
    openSection(tour, QStringLiteral("profile"));
    person.see({ QStringLiteral("settingsTabs") });
    for (int tab = 0; tab < tabCount; ++tab) {
        person.step(QStringLiteral("tab %1").arg(tab));
        person.click({ QStringLiteral("settingsTabs_%1").arg(tab) });
        person.see({ QStringLiteral("settingsPane") });
        look(tour, QStringLiteral("tab %1").arg(tab));
    }

    // A privacy choice, turned on and off again: what shows is what is kept.
    person.click({ QStringLiteral("settingsTabs_%1").arg(messagesTab) });
    const QString keep = QStringLiteral("keepTranscripts");
    const bool before = checked(person, keep);
    for (const bool wanted : { !before, before }) {
        person.step(wanted ? QStringLiteral("keep transcripts") : QStringLiteral("keep no transcripts"));
        person.click({ keep });
        person.waitFor([&] { return checked(person, keep) == wanted; }, QStringLiteral("the box followed the click"));
        person.see({ QStringLiteral("savedNote") });
        look(tour, person.where().section(u'›', 1).trimmed());
    }
}

void chooseInterfaceLanguage(Tour& tour, const QString& language)
{
    Person& person = tour.person();
    person.step(u"choose " + language);
    person.click({ QStringLiteral("railAvatar") });
    person.click({ QStringLiteral("languagePicker") });
    person.click({ QStringLiteral("*"), language });
    person.waitFor(
        [&] {
            return person.see({ QStringLiteral("languagePicker") })->property("displayText").toString() == language;
        },
        QStringLiteral("the menu showed the new language"));
    person.press(Qt::Key_Escape);
    person.seeGone({ QStringLiteral("accountPopover") });
}

void walkInterfaceLanguage(Tour& tour)
{
    ensureSignedIn(tour);
    // Into the other language and back, through the account menu.
    const QStringList order = tour.pass().language == u"ar"
        ? QStringList { QStringLiteral("English"), QStringLiteral("العربية") }
        : QStringList { QStringLiteral("العربية"), QStringLiteral("English") };
    for (const QString& language : order) {
        chooseInterfaceLanguage(tour, language);
        look(tour, u"in " + language);
    }
    // Every section reads the pass's way again, not the way it was drawn
    // while the other language showed.
    for (const QString& section :
        { QStringLiteral("conversations"), QStringLiteral("calls"), QStringLiteral("page") }) {
        openSection(tour, section);
        look(tour, u"back in " + section);
    }
}

} // namespace kirun::tour
