// The LinkedIn contacts screen over the stand-in service: what stands under
// the header in each state, the search's two sections, the busy line, the
// delete confirmation, "Write" and the row actions; and review pictures in
// English and Arabic (build/*/screens/linkedin-*.png).
#include "LinkedInViewsFixture.h"

using namespace Qt::StringLiterals;
using namespace kirun;
using namespace kirun::test;
using standin::Answer;

namespace {

TEST_F(LinkedInViewsTest, UnderTheHeaderStandsWhatTheModelsStateCallsFor)
{
    // No model yet: the progress indicator.
    show(false);
    EXPECT_TRUE(shown(u"firstLoad"_s));
    EXPECT_FALSE(shown(u"steps"_s));

    // The first load runs: nothing.
    server.answerOnce("GET", "/linkedin/contacts", Answer::json(listJson({})).hold());
    setApp();
    // The held request proves that the load has started; checking sooner could find the screen
    // before it asked.
    ASSERT_TRUE(waitUntil([&] { return server.heldCount() == 1; }));
    EXPECT_FALSE(shown(u"firstLoad"_s));
    for (const char* name : { "steps", "problemLine", "busyLine", "savedNote", "actionRow", "search" })
        EXPECT_FALSE(shown(QString::fromLatin1(name))) << name;

    // Loaded and empty: the instructions.
    server.releaseAll();
    EXPECT_TRUE(waitUntil([&] { return shown(u"steps"_s); }));
    EXPECT_TRUE(enabled(u"chooseFile"_s));
    EXPECT_FALSE(shown(u"problemLine"_s));

    // A failing first load: the problem line above the instructions.
    server.answerOnce("GET", "/linkedin/contacts", Answer::error(500, u"The contacts are resting."_s));
    show();
    ASSERT_TRUE(waitUntil([&] { return shown(u"problemLine"_s) && shown(u"steps"_s); }));
    EXPECT_EQ(textOf(u"problemLine"_s), u"The contacts are resting."_s);
    // Both positions are mapped to the scene because the items need not share a parent, and the
    // check waits because the layout may settle later. The 10 is a margin, so nearly equal heights
    // do not pass.
    EXPECT_TRUE(waitUntil(
        [&] { return find(u"problemLine"_s)->mapToScene({}).y() + 10 < find(u"steps"_s)->mapToScene({}).y(); }));
    picture(u"linkedin-problem-steps-en"_s);
    InterfaceLocale::instance().setLocaleID(u"ar"_s);
    // This answer carries a code, not a sentence for people: the screen has to turn it into its
    // own Arabic text, where the 500 before it had its message shown unchanged.
    server.answerOnce("GET", "/linkedin/contacts", Answer::error(422, u"no_connections_in_archive"_s));
    show(true, true);
    ASSERT_TRUE(waitUntil([&] { return shown(u"problemLine"_s) && shown(u"steps"_s); }));
    EXPECT_TRUE(textOf(u"problemLine"_s).startsWith(u"لا يحتوي أرشيف LinkedIn"_s))
        << textOf(u"problemLine"_s).toStdString();
    picture(u"linkedin-problem-steps-ar"_s);
    InterfaceLocale::instance().setLocaleID(u"en"_s);

    // Contacts: the note, the actions, the search and the rows.
    server.answer("GET", "/linkedin/contacts", Answer::json(network));
    show();
    ASSERT_TRUE(waitUntil([&] { return shown(u"savedNote"_s) && !findAll(u"contactName"_s).isEmpty(); }));
    for (const char* name : { "actionRow", "download", "update", "deleteAll", "search" })
        EXPECT_TRUE(shown(QString::fromLatin1(name))) << name;
    EXPECT_FALSE(shown(u"steps"_s));
    EXPECT_FALSE(shown(u"nothingFound"_s));
    EXPECT_EQ(textOf(u"savedTotal"_s), u"Saved in KIRUN: 5"_s);
    EXPECT_FALSE(shown(u"keptLine"_s));
}

TEST_F(LinkedInViewsTest, TheSearchCutsBothSectionsAndSaysWhenNothingIsFound)
{
    serveNetwork();
    // The rows are read again on each call, so a wait built on it follows the list as it changes.
    const auto names = [&] {
        QStringList list;
        for (QQuickItem* item : findAll(u"contactName"_s))
            list.append(item->property("text").toString());
        return list;
    };
    for (const bool arabic : { false, true }) {
        InterfaceLocale::instance().setLocaleID(arabic ? u"ar"_s : u"en"_s);
        const QString language = arabic ? u"ar"_s : u"en"_s;
        show(true, arabic);
        ASSERT_TRUE(waitUntil([&] { return names().size() == 5; }));
        // On KIRUN first, then the rest, each in list order; no leading space.
        EXPECT_EQ(names(),
            QStringList(
                { u"Amira Haddad"_s, u"Tanaka"_s, u"Lukas Brenner"_s, u"Carlos Mendes"_s, u"Sophie Laurent"_s }));
        EXPECT_EQ(findAll(u"writeButton"_s).size(), 2);
        EXPECT_EQ(findAll(u"inviteButton"_s).size(), 3);
        picture(u"linkedin-list-"_s + language);

        // The words are mendes and ex. Other contacts hold ex in their e-mail, but only c4 has
        // both, in the last name and in Export Manager.
        setQuery(u"  MENDES   ex"_s);
        ASSERT_TRUE(waitUntil([&] { return names() == QStringList({ u"Carlos Mendes"_s }); }));
        EXPECT_FALSE(shown(u"nothingFound"_s));
        setQuery(u"nobody at all"_s);
        ASSERT_TRUE(waitUntil([&] { return names().isEmpty() && shown(u"nothingFound"_s); }));
        // The note and the search field stay, so the query that found nothing can still be
        // changed.
        EXPECT_TRUE(shown(u"savedNote"_s));
        EXPECT_TRUE(shown(u"search"_s));
        EXPECT_EQ(textOf(u"nothingFound"_s), arabic ? u"لم يُعثر على شيء"_s : u"Nothing found"_s);
        picture(u"linkedin-nothing-found-"_s + language);
    }
    InterfaceLocale::instance().setLocaleID(u"en"_s);
}

TEST_F(LinkedInViewsTest, AHeldImportShowsTheBusyLineAndLeavesOnlyDownloadUsable)
{
    // This answer serves both rounds, while the import answer is used once and so is set anew in
    // each round.
    server.answer("GET", "/linkedin/contacts", Answer::json(network));
    for (const bool arabic : { false, true }) {
        InterfaceLocale::instance().setLocaleID(arabic ? u"ar"_s : u"en"_s);
        show(true, arabic);
        ASSERT_TRUE(waitUntil([&] { return shown(u"savedNote"_s); }));
        LinkedInContactsModel* model = screenModel();
        ASSERT_NE(model, nullptr);
        server.answerOnce("POST", "/linkedin/contacts", Answer::json(importAnswer).hold());
        model->importFile(QString::fromLatin1(KIRUN_TEST_SOURCE_DIR "/tests/linkedin/read_csv.py"));
        ASSERT_TRUE(waitUntil([&] { return server.heldCount() == 1 && shown(u"busyLine"_s); }));
        EXPECT_FALSE(enabled(u"update"_s));
        EXPECT_FALSE(enabled(u"deleteAll"_s));
        // Download writes the list already loaded, so a running import does not block it.
        EXPECT_TRUE(enabled(u"download"_s));
        picture(arabic ? u"linkedin-busy-ar"_s : u"linkedin-busy-en"_s);
        server.releaseAll();
        ASSERT_TRUE(waitUntil([&] { return !shown(u"busyLine"_s) && enabled(u"update"_s); }));
        // The import's result: two contacts only KIRUN still knows in full.
        EXPECT_TRUE(shown(u"keptLine"_s));
        if (!arabic) {
            EXPECT_EQ(textOf(u"keptLine"_s), u"For 2 of them only KIRUN still has the company, position or email."_s);
        }
    }
    InterfaceLocale::instance().setLocaleID(u"en"_s);
}

TEST_F(LinkedInViewsTest, DeleteAllAsksFirstAndBringsTheInstructionsBack)
{
    server.answer("GET", "/linkedin/contacts", Answer::json(network));
    show();
    ASSERT_TRUE(waitUntil([&] { return shown(u"deleteAll"_s); }));

    scene.clickVisible(u"deleteAll"_s);
    ASSERT_TRUE(waitUntil([&] { return shown(u"deleteAllTitle"_s); }));
    EXPECT_EQ(textOf(u"deleteAllTitle"_s), u"Delete all LinkedIn contacts from KIRUN?"_s);
    scene.clickVisible(u"cancelDeleteAll"_s);
    ASSERT_TRUE(waitUntil([&] { return !shown(u"deleteAllTitle"_s); }));
    // The dialog is gone, yet a deletion sent by mistake could still be under way, so the event
    // loop runs on before the count.
    spin(std::chrono::milliseconds(100));
    EXPECT_EQ(server.count("DELETE", "/linkedin/contacts"), 0);
    EXPECT_TRUE(shown(u"savedNote"_s));

    server.answerOnce("DELETE", "/linkedin/contacts", Answer::json(R"({"ok":true,"deleted":5})"));
    scene.clickVisible(u"deleteAll"_s);
    ASSERT_TRUE(waitUntil([&] { return shown(u"confirmDeleteAll"_s); }));
    scene.clickVisible(u"confirmDeleteAll"_s);
    // GET still answers with five contacts, so a screen that merely loaded again after the
    // deletion would show them and fail the checks below.
    ASSERT_TRUE(waitUntil([&] { return shown(u"steps"_s); }));
    EXPECT_EQ(server.count("DELETE", "/linkedin/contacts"), 1);
    EXPECT_FALSE(shown(u"download"_s));
    EXPECT_FALSE(shown(u"savedNote"_s));
    EXPECT_TRUE(findAll(u"contactName"_s).isEmpty());
}

TEST_F(LinkedInViewsTest, WriteHandsOnTheAccountAndAContactWithoutEitherHasNoAction)
{
    // Without an invitation link only the contacts on KIRUN have an action.
    QByteArray noLink = network;
    // The link occurs once, as invite_url, which becomes an empty text; the shared network keeps
    // its link because a copy is changed.
    noLink.replace("https://kirun.app/i/sam", "");
    server.answer("GET", "/linkedin/contacts", Answer::json(noLink));
    show();
    ASSERT_TRUE(waitUntil([&] { return findAll(u"contactName"_s).size() == 5; }));
    EXPECT_EQ(findAll(u"writeButton"_s).size(), 2);
    EXPECT_TRUE(findAll(u"inviteButton"_s).isEmpty());

    // Contacts with an account stand first, in list order, so button 0 belongs to c2.
    mouseClick(findAll(u"writeButton"_s).value(0));
    EXPECT_TRUE(waitUntil([&] { return root()->property("written").toString() == u"Amira Haddad"_s; }));
}

} // namespace
