// The page section over the stand-in, as the shell shows it: the first
// showing, the tabs, the save bar, the error line, the switches, the link
// actions and language links, deleting, pictures and the QR sheet, with
// review pictures in English and Arabic under build/*/screens/ (pages-*.png).
#include "../platform/LargePhotos.h"
#include "FakePortal.h"
#include "KirunKit/app/AppModel.h"
#include "KirunKit/client/AuthSession.h"
#include "KirunKit/client/TokenStore.h"
#include "KirunKit/design/InterfaceLocale.h"
#include "KirunKit/pages/MyPageModel.h"
#include "KirunKit/pages/PagesModel.h"
#include "KirunKit/shell/HomeSession.h"
#include "Scene.h"
#include "Screens.h"
#include "StandIn.h"
#include "Wait.h"

#include <QBuffer>
#include <QDBusConnection>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPointer>
#include <QProcess>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>
#include <sys/stat.h>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;
using namespace kirun;
using pages::MyPageModel;
using pages::PagesModel;
using standin::Answer;

namespace {

// The tests rely on several values here: p-ann and w-1 form the request paths of saves and picture
// uploads, nick decides when the link actions show, and strangers starts false so that a flip to
// true can be seen.
QJsonObject personalPage()
{
    return QJsonObject { { u"id"_s, u"p-ann"_s }, { u"nick"_s, u"ann_lee"_s }, { u"kind"_s, u"person"_s },
        { u"line"_s, u"Conference interpreter, English and German"_s },
        { u"about"_s, u"I interpret for medical and legal teams and help people talk across languages."_s },
        { u"place"_s, u"Hamburg"_s }, { u"tags"_s, QJsonArray { u"Interpreting"_s, u"Medical"_s, u"Legal"_s } },
        { u"links"_s, QJsonArray { QJsonObject { { u"url"_s, u"https://annlee.example"_s } } } },
        { u"works"_s,
            QJsonArray { QJsonObject { { u"id"_s, u"w-1"_s }, { u"title"_s, u"Clinic phrasebook"_s },
                { u"url"_s, u"https://annlee.example/phrasebook"_s }, { u"url2"_s, u""_s } } } },
        { u"published"_s, true }, { u"indexable"_s, true }, { u"findable"_s, true }, { u"strangers"_s, false },
        { u"url"_s, u"https://kirun.app/@ann_lee"_s }, { u"source_lang"_s, u"en"_s },
        { u"translations"_s,
            QJsonObject { { u"de"_s, u"ready"_s }, { u"ar"_s, u"ready"_s }, { u"ru"_s, u"ready"_s } } } };
}

QJsonObject companyPage(const QString& id, const QString& name, const QString& nick)
{
    return QJsonObject { { u"id"_s, id }, { u"name"_s, name }, { u"nick"_s, nick }, { u"kind"_s, u"company"_s },
        { u"line"_s, u"Interpreting for hospitals"_s }, { u"about"_s, u"A small team of interpreters."_s },
        { u"place"_s, u"Hamburg, Germany"_s }, { u"tags"_s, QJsonArray { u"Hospitals"_s, u"Remote"_s } },
        { u"links"_s, QJsonArray() }, { u"works"_s, QJsonArray() }, { u"published"_s, true },
        { u"url"_s, QString(u"https://kirun.app/@"_s + nick) }, { u"source_lang"_s, u"de"_s },
        { u"translations"_s, QJsonObject { { u"en"_s, u"ready"_s } } } };
}

// Serialises an object or an array alike. The value is wrapped in a one-element array, written
// compactly and stripped of the outer brackets: {"a":1} becomes [{"a":1}] and then {"a":1} again,
// and an empty list becomes [[]] and then [].
QByteArray bytes(const QJsonValue& value)
{
    // Compact output matters: the indented form adds line breaks inside the brackets and after
    // them, so cutting one byte at each end would no longer leave the bare value.
    const QByteArray wrapped = QJsonDocument(QJsonArray { value }).toJson(QJsonDocument::Compact);
    return wrapped.mid(1, wrapped.size() - 2);
}

// The account starts without a nickname, so a test that later finds one on the app's user knows it
// arrived during the test.
User user()
{
    User u;
    u.id = QUuid(u"6f1c2a3e-1b2c-4d5e-8f90-0123456789ab"_s);
    u.name = u"Ann Lee"_s;
    u.uiLang = u"en"_s;
    u.onboarded = true;
    u.jobTitle = u"Interpreter"_s;
    return u;
}

// Types an ASCII text key by key, as a person does.
void typeKeys(QWindow* window, const QString& text)
{
    // The keys go to the window, not to a field, so they land in whatever has the focus. A
    // character outside Latin-1 would turn into 0 here, which is why the text has to be ASCII.
    for (const QChar c : text)
        QTest::keyClick(window, c.toLatin1());
}

// The shared fixture: a local server with prepared answers, a signed-in session on top of it, and
// the QML section shown in a real window. Tests set the answers first, call show(), then act
// through the window or the models and wait for the result, because loading and saving end later
// than the call that starts them. GoogleTest builds a new fixture for each test, so answers and
// request counts don't carry over.
class PagesViewsTest : public testing::Test
{
protected:
    void SetUp() override
    {
        // A failed assertion in SetUp also keeps the test body from running, so no test works
        // against a server that didn't start.
        ASSERT_TRUE(server.start());
        // By default every nickname asked about is free, so an edited nickname can reach the Free
        // state. Tests that need a refusal put a single answer in front of this one.
        server.answer("GET", "/nick/check", Answer::json(R"({"ok":true})"));
        // Built only after the server has started, because it takes the server's address.
        session = std::make_unique<AuthSession>(server.baseUrl(), store);
        test::run(store->save(TokenPair { u"access"_s, u"refresh"_s, 3600 }));
        app = std::make_unique<AppModel>(*session);
        app->apply(user());
        // The home session gets an empty section list and three callbacks that do nothing; the
        // harness takes the page section's session from it.
        home = std::make_unique<HomeSession>(
            *app, QList<SectionModelEntry> {}, HomeSession::Seams { [] {}, [] {}, [](int) {} });
    }
    void TearDown() override
    {
        // The window goes first, while the models its QML uses still exist; the members are
        // destroyed only after TearDown. The language lives in one instance shared by the whole
        // process, so an Arabic test would otherwise leave Arabic to the next one. GoogleTest
        // calls this even when SetUp failed or skipped, so it must work without a scene ever
        // shown.
        scene.close();
        InterfaceLocale::instance().setLocaleID(u"en"_s);
    }

    // Sets the standing answer for the list, replacing the one before. Call it before show() or a
    // revisit, as the section reads the list when it appears.
    void answerList(const QJsonArray& pages) { server.answer("GET", "/me/pages", Answer::json(bytes(pages))); }

    // Shows the section; with `waitForEditor` until the first load has ended.
    QObject* show(bool rightToLeft = false, bool waitForEditor = true)
    {
        // The previous window is closed before the language changes, so show() can be called again
        // within one test, as the loops over both directions do.
        scene.close();
        scene.useLanguage(rightToLeft ? u"ar"_s : u"en"_s);
        if (!scene.show(test::Scene::sourceFile("tests/pages_views/qml/PagesHarness.qml"),
                { { u"session"_s, QVariant::fromValue<QObject*>(home.get()) }, { u"rightToLeft"_s, rightToLeft } },
                { 1180, 860 }))
            return nullptr;
        // Pass false when the list answer is held back or fails, since no editor would appear and
        // this wait would run out. The check is an EXPECT because GoogleTest's fatal assertions
        // can't be used in a function that returns a value; a timeout is recorded and the section
        // still returned.
        if (waitForEditor) {
            EXPECT_TRUE(test::waitUntil([&] { return test::shown(item("pageEditor")); }));
        }
        return section();
    }
    QObject* root() const { return scene.root(); }
    // Read from the root on each call rather than stored, because a revisit replaces the section
    // and its models. The result is null when no scene is shown.
    QObject* section() const { return root() ? root()->property("section").value<QObject*>() : nullptr; }
    // Does not check section() for null. While a section may be missing, as right after a revisit,
    // test section() first.
    PagesModel* pages() const { return section()->property("pages").value<PagesModel*>(); }
    MyPageModel* current() const { return pages()->current(); }
    // May still return a card that is fading out, so a card here does not mean the layer is open;
    // cardOpen() tells that. Null when there is no layer or no card.
    QObject* card() const
    {
        QObject* layer = item("modalLayer");
        return layer ? layer->property("card").value<QObject*>() : nullptr;
    }
    // The visual tree only: an editor being replaced is gone from it at once.
    QQuickItem* item(const char* name) const { return test::findItem(root(), QString::fromLatin1(name)); }
    QString text(const char* name) const { return test::textOf(item(name)); }
    // Whether the window's modal layer shows a card.
    bool cardOpen() const { return item("modalLayer")->property("showing").toBool(); }
    // With no card open the wait ends at once, so the same call serves plain pages and sheets.
    void picture(const QString& name)
    {
        // A card is pictured once the layer's fade-in has ended.
        EXPECT_TRUE(test::waitUntil([&] { return !cardOpen() || item("modalLayer")->opacity() == 1.0; }));
        EXPECT_FALSE(scene.picture(name, 400ms).isNull());
    }
    // The index counts in the order of the model's list, while the selection itself goes by the
    // page's local id. The index must be within the list.
    void choose(int index) { pages()->setSelectedText(pages()->pages().at(index)->localID()); }

    // The order of these members matters. Each one uses those above it: the session takes the
    // server's address and the store, the app takes the session, and home takes the app. C++
    // destroys them from the bottom up, so nothing loses what it refers to.
    standin::StandIn server;
    std::shared_ptr<MemoryTokenStore> store = std::make_shared<MemoryTokenStore>();
    std::unique_ptr<AuthSession> session;
    std::unique_ptr<AppModel> app;
    std::unique_ptr<HomeSession> home;
    test::Scene scene;
};

TEST_F(PagesViewsTest, TheFirstShowingSpinsUntilTheListIsReadThenShowsTabsAndTheEditor)
{
    // Holding the answer freezes the load at a known point: the request has arrived and nothing
    // has come back. That lets the spinner be checked without racing the reply. show() must not
    // wait for the editor here, since it can't come before releaseAll().
    server.answerOnce("GET", "/me/pages", Answer::json(bytes(QJsonArray { personalPage() })).hold());
    ASSERT_TRUE(show(false, false));
    ASSERT_TRUE(test::waitUntil([&] { return server.heldCount() == 1; }));
    EXPECT_TRUE(test::shown(item("pageSpinner")));
    EXPECT_FALSE(test::shown(item("pagePills")));
    EXPECT_FALSE(test::shown(item("pageEditor")));
    server.releaseAll();
    ASSERT_TRUE(test::waitUntil([&] { return test::shown(item("pageEditor")); }));
    EXPECT_FALSE(test::shown(item("pageSpinner")));
    EXPECT_TRUE(test::shown(item("pagePills")));
    EXPECT_EQ(test::findAllItems(root(), u"pageTab").size(), 1);
    // A page just read from the service has no changes, so there is nothing to save yet.
    EXPECT_FALSE(test::shown(item("saveBar")));

    // Coming back starts from a new list, read again.
    answerList({ personalPage() });
    // Kept only to compare the address. It must not be dereferenced after the revisit, as the old
    // model may be gone by then.
    const PagesModel* before = pages();
    QMetaObject::invokeMethod(root(), "revisit");
    ASSERT_TRUE(test::waitUntil([&] { return section() && pages() && pages()->loaded(); }));
    EXPECT_NE(pages(), before);
    // One read for the first showing and one for the return: the second visit doesn't reuse the
    // first list.
    EXPECT_EQ(server.count("GET", "/me/pages"), 2);
}

TEST_F(PagesViewsTest, AFailedListSaysWhyInsteadOfSpinningAndTryAgainReadsItAgain)
{
    // Four ways to fail at different depths: an error status, valid JSON whose fields have the
    // wrong types, JSON that breaks off, and no answer at all. Each must end in the same error
    // note.
    const std::pair<const char*, Answer> bad[] = {
        { "a 500", Answer::error(500, u"boom"_s) },
        { "wrong types", Answer::json(R"([{"id":5,"kind":[]}])") },
        { "a cut answer", Answer::json(R"([{"id":"p-ann","ki)") },
        { "a dropped connection", Answer::dropConnection() },
    };
    bool pictured = false;
    for (const auto& [what, answer] : bad) {
        SCOPED_TRACE(what);
        // Clearing drops the nickname answer from SetUp as well, so it is set again before the
        // list answer of this round.
        server.clearAnswers();
        server.answer("GET", "/nick/check", Answer::json(R"({"ok":true})"));
        server.answer("GET", "/me/pages", answer);
        ASSERT_TRUE(show(false, false));
        ASSERT_TRUE(test::waitUntil([&] { return test::shown(item("pageLoadError")); }));
        EXPECT_FALSE(test::shown(item("pageSpinner")));
        EXPECT_FALSE(test::textOf(item("pageLoadError")).isEmpty());
        if (!pictured) {
            picture(u"pages-load-failed"_s);
            pictured = true;
        }

        // Slow, then back: the spinner while it reads, then the editor.
        answerList({ personalPage() });
        // The single held answer is used before the standing one, so the retry reads this and
        // stays pending until it is released.
        server.answerOnce("GET", "/me/pages", Answer::json(bytes(QJsonArray { personalPage() })).hold());
        test::mouseClick(test::findItem(item("pageLoadError"), u"retryButton"_s));
        ASSERT_TRUE(test::waitUntil([&] { return server.heldCount() == 1; }));
        EXPECT_TRUE(test::shown(item("pageSpinner")));
        EXPECT_FALSE(test::shown(item("pageLoadError")));
        server.releaseAll();
        ASSERT_TRUE(test::waitUntil([&] { return test::shown(item("pageEditor")); }));
        EXPECT_FALSE(test::shown(item("pageLoadError")));
    }

    // Right to left the note keeps to the leading side.
    server.answer("GET", "/me/pages", Answer::error(500, u"boom"_s));
    ASSERT_TRUE(show(true, false));
    ASSERT_TRUE(test::waitUntil([&] { return test::shown(item("pageLoadError")); }));
    const QQuickItem* note = item("pageLoadError");
    // Right to left, the leading side is the right. The note's right edge is mapped to window
    // coordinates and must lie within 40 pixels of the window's edge: in a window 1180 wide,
    // beyond 1140.
    EXPECT_GT(note->mapToScene(QPointF(note->width(), 0)).x(), scene.window()->width() - 40.0);
    EXPECT_FALSE(test::shown(item("pagePills")));
    picture(u"pages-load-failed-ar"_s);
}

TEST_F(PagesViewsTest, AStoredPageShowsItsLinkActionsLanguagesAndDeleteButton)
{
    answerList({ personalPage(), companyPage(u"c-1"_s, u"Lee Interpreting"_s, u"lee_interpreting"_s) });
    for (const bool rightToLeft : { false, true }) {
        SCOPED_TRACE(rightToLeft ? "ar" : "en");
        ASSERT_TRUE(show(rightToLeft));
        EXPECT_EQ(test::findAllItems(root(), u"pageTab").size(), 2);
        EXPECT_TRUE(test::shown(item("copyLink")));
        EXPECT_TRUE(test::shown(item("qrLink")));
        EXPECT_TRUE(test::shown(item("deletePage")));
        EXPECT_EQ(text("pageLink"), u"kirun.app/@ann_lee"_s);
        // Own language first, then the ready ones in catalog order.
        QStringList languages;
        for (QObject* link : test::findAllItems(root(), u"languageLink"))
            languages << link->property("url").toString();
        // The page's own language, en, has the bare address and each other one adds its code. The
        // expected ru, de, ar differs both from the fixture's order (de, ar, ru) and from
        // alphabetical order, so a list that merely followed the page's JSON would fail here.
        EXPECT_EQ(languages,
            (QStringList { u"https://kirun.app/@ann_lee"_s, u"https://kirun.app/@ann_lee/ru"_s,
                u"https://kirun.app/@ann_lee/de"_s, u"https://kirun.app/@ann_lee/ar"_s }));
        picture(rightToLeft ? u"pages-stored-ar"_s : u"pages-stored-en"_s);

        choose(1);
        ASSERT_TRUE(test::waitUntil([&] { return test::shown(item("companyNameField")); }));
        picture(rightToLeft ? u"pages-company-ar"_s : u"pages-company-en"_s);
    }

    // One changed character hides the link actions at once; the stored
    // nickname brings them back.
    choose(0);
    // The loop ended on the company page, so the personal page is chosen again and its editor
    // awaited before its nickname is edited.
    ASSERT_TRUE(test::waitUntil([&] { return test::shown(item("copyLink")); }));
    current()->setNick(u"ann_leex"_s);
    EXPECT_TRUE(test::waitUntil([&] { return !test::shown(item("copyLink")); }));
    current()->setNick(u"ann_lee"_s);
    EXPECT_TRUE(test::waitUntil([&] { return test::shown(item("copyLink")); }));
}

// "+ Add page" opens the panel every time in one visit, however it was left
// (Cancel, Escape, Continue, Return); the name field takes the typing at once;
// the button goes with the fifth page.
TEST_F(PagesViewsTest, AddPageOpensThePanelEachTimeAndTheNameTakesTheTyping)
{
    // Three pages at the start, so the two that are added below reach five, where the button must
    // disappear.
    answerList({ personalPage(), companyPage(u"c-1"_s, u"Company 1"_s, u"company_1"_s),
        companyPage(u"c-2"_s, u"Company 2"_s, u"company_2"_s) });
    ASSERT_TRUE(show());
    // Waits for the button to show and the last card to be gone before clicking, so that a click
    // is not spent on a panel still closing. It returns whether the panel opened, and leaves the
    // fatal assertion to the caller because a lambda with a result can't hold one.
    const auto open = [&] {
        EXPECT_TRUE(test::waitUntil([&] { return test::shown(item("addPage")) && !cardOpen(); }));
        EXPECT_TRUE(test::clickWhenPlaced(*scene.window(), item("addPage")));
        return test::waitUntil([&] { return cardOpen() && card() && card()->objectName() == u"newPagePanel"_s; });
    };
    const auto click = [&](const char* name) { EXPECT_TRUE(test::clickWhenPlaced(*scene.window(), item(name))); };
    // Closed means both sides agree: the window shows no card and the model no longer asks for a
    // name. If the model still asked, the next click on the button might change nothing.
    const auto closed = [&] { return test::waitUntil([&] { return !cardOpen() && !pages()->asking(); }); };

    ASSERT_TRUE(open());
    EXPECT_FALSE(item("continueNewPage")->property("enabled").toBool());
    // Nothing clicks the field first. The text arrives only if the panel gave the name field the
    // focus as it opened.
    typeKeys(scene.window(), u"Harbour Clinic"_s);
    EXPECT_EQ(text("companyName"), u"Harbour Clinic"_s);
    EXPECT_TRUE(item("continueNewPage")->property("enabled").toBool());
    picture(u"pages-new-page-en"_s);
    click("cancelNewPage");
    ASSERT_TRUE(closed());

    ASSERT_TRUE(open());
    QTest::keyClick(scene.window(), Qt::Key_Escape);
    ASSERT_TRUE(closed());
    // Still three: neither Cancel with a name typed nor Escape adds a page.
    EXPECT_EQ(pages()->pages().size(), 3);

    ASSERT_TRUE(open());
    typeKeys(scene.window(), u"Harbour Clinic"_s);
    click("continueNewPage");
    ASSERT_TRUE(closed());
    EXPECT_EQ(pages()->pages().size(), 4);
    // The name must match exactly. Text left in the field by the cancelled panel would run
    // together with what was typed now.
    EXPECT_EQ(current()->name(), u"Harbour Clinic"_s);

    ASSERT_TRUE(open());
    typeKeys(scene.window(), u"North Bay"_s);
    QTest::keyClick(scene.window(), Qt::Key_Return);
    ASSERT_TRUE(closed());
    EXPECT_EQ(pages()->pages().size(), 5);
    EXPECT_EQ(current()->name(), u"North Bay"_s);
    EXPECT_TRUE(test::waitUntil([&] { return !test::shown(item("addPage")); }));
}

// Typing past a field's limit cuts the text, and the field still shows the
// page afterwards: the trimmed text a save brings back replaces what was typed.
TEST_F(PagesViewsTest, AFieldCutAtItsLimitStillFollowsThePage)
{
    answerList({ personalPage(), companyPage(u"c-1"_s, u"Lee Interpreting"_s, u"lee_interpreting"_s) });
    ASSERT_TRUE(show());
    // Each row names a page by its index, a field, its limit, and the model call that puts a
    // trimmed text into the page in place of a save's reply.
    const struct
    {
        int page;
        const char* field; // the field, or the item holding it
        int limit;
        std::function<void(MyPageModel&, const QString&)> save;
    } fields[] = {
        { 0, "placeField", 60, [](MyPageModel& page, const QString& text) { page.setPlace(text); } },
        { 0, "workTitle", 60,
            [this](MyPageModel& page, const QString& text) {
                // Works are addressed by a local id, which is read from the card on screen when
                // the call is made; this is why the lambda captures the fixture.
                page.setWorkTitle(item("workCard")->property("localID").toString(), text);
            } },
        { 1, "companyNameField", 80, [](MyPageModel& page, const QString& text) { page.setName(text); } },
    };
    for (const auto& field : fields) {
        SCOPED_TRACE(field.field);
        choose(field.page);
        QQuickItem* input = nullptr;
        ASSERT_TRUE(test::waitUntil([&] {
            // Looked up again on every poll, because choosing another page may replace the editor
            // and a pointer kept from before would belong to the old one. Where the named item
            // only wraps the input, the inner fieldInput is used.
            input = item(field.field);
            if (QQuickItem* inner = test::findItem(input, u"fieldInput"))
                input = inner;
            return test::shown(input);
        }));
        ASSERT_TRUE(test::clickWhenPlaced(*scene.window(), input));
        // Selects all the old text, so that typing replaces it instead of adding to it.
        QTest::keyClick(scene.window(), Qt::Key_A, Qt::ControlModifier);
        // Three spaces and "Munich" make nine characters, so the text is nine over the limit in
        // each case. For a limit of 60, 69 keys are typed and the field keeps the nine plus 51 of
        // the x's.
        const QString typed = u"   Munich"_s + QString(field.limit, u'x');
        typeKeys(scene.window(), typed);
        // The leading spaces are still there: typing cuts the length but doesn't trim.
        EXPECT_EQ(test::textOf(input), typed.left(field.limit));
        // Changes the model, not the field. The field shows "Munich" only if it still follows the
        // page after its own text was cut.
        field.save(*current(), u"Munich"_s);
        EXPECT_TRUE(test::waitUntil([&] { return test::textOf(input) == u"Munich"_s; }));
    }
}

// The tag being typed stops at 30 characters in the field itself, not only
// in the page; Return makes it a chip of those 30.
TEST_F(PagesViewsTest, TheTagFieldKeepsThirtyCharactersWhileTyping)
{
    answerList({ personalPage() });
    ASSERT_TRUE(show());
    QQuickItem* field = item("tagField");
    ASSERT_TRUE(test::clickWhenPlaced(*scene.window(), field));
    // Forty characters, of which the last ten differ from the first thirty, so the check also
    // shows that it is the end that gets cut.
    const QString typed = QString(30, u'a') + u"bcdefghij"_s;
    typeKeys(scene.window(), typed);
    EXPECT_EQ(test::textOf(field), typed.left(30));
    // The unfinished tag is already the last tag of the page before Return is pressed, cut to the
    // same 30 characters.
    EXPECT_EQ(current()->page().tags.last(), typed.left(30));
    QTest::keyClick(scene.window(), Qt::Key_Return);
    // Return empties the field, while the tag stays last in the page.
    EXPECT_EQ(test::textOf(field), QString());
    EXPECT_EQ(current()->page().tags.last(), typed.left(30));
}

// Five pages with long names wrap the tabs onto a second row: the editor
// starts below them, in either direction.
TEST_F(PagesViewsTest, LongPageNamesWrapTheTabsAboveTheEditor)
{
    QJsonArray list { personalPage() };
    // Four companies and the personal page make five tabs, with names long enough that they can't
    // share one row of the window.
    for (int i = 1; i <= 4; ++i)
        list.append(companyPage(u"c-%1"_s.arg(i), u"Northern Harbour Interpreting and Translation Company %1"_s.arg(i),
            u"harbour_company_%1"_s.arg(i)));
    answerList(list);
    for (const bool rightToLeft : { false, true }) {
        SCOPED_TRACE(rightToLeft ? "ar" : "en");
        ASSERT_TRUE(show(rightToLeft));
        EXPECT_EQ(test::findAllItems(root(), u"pageTab").size(), 5);
        QQuickItem* pills = item("pagePills");
        // A height above 34 + 8 = 42 counts as a second row. It is awaited because the tabs may
        // wrap only after the editor is already shown.
        ASSERT_TRUE(test::waitUntil([&] { return pills->height() > 34 + 8; })) << "the tabs take two rows";
        // Both edges are mapped to window coordinates, since the tabs and the editor may have
        // different parents and their own y values could not be compared.
        const double tabsEnd = pills->mapToScene(QPointF(0, pills->height())).y();
        EXPECT_GE(item("pageEditor")->mapToScene(QPointF()).y(), tabsEnd);
        picture(rightToLeft ? u"pages-long-tabs-ar"_s : u"pages-long-tabs-en"_s);
    }
}

// An address that is no web address counts as none: a work's picture falls
// back to the found picture, then to the placeholder; a logo to its
// placeholder.
TEST_F(PagesViewsTest, PictureAddressesThatAreNoWebAddressesFallBack)
{
    QImage image(40, 40, QImage::Format_RGB32);
    image.fill(Qt::darkCyan);
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    // The format is named because a buffer has no file name from which Qt could tell it.
    image.save(&buffer, "PNG");
    Answer picture;
    picture.body = png;
    picture.headers = { { "Content-Type", "image/png" } };
    server.answer("GET", "/found.png", picture);
    server.answer("GET", "/uploaded.png", picture);
    // Picture addresses start with the test server's own address, so that the good ones really
    // load.
    const QString base = server.baseUrl().toString();

    QJsonObject page = personalPage();
    const auto work = [](const char* id, const QString& image, const QString& found) {
        return QJsonObject { { u"id"_s, QString::fromLatin1(id) }, { u"title"_s, QString::fromLatin1(id) },
            { u"url"_s, u"https://annlee.example"_s }, { u"image_url"_s, image }, { u"found_url"_s, found } };
    };
    // One work for each outcome. w-1 has an unusable own address and a good found one, so the
    // found picture shows. w-2 has ftp and javascript addresses, so only the placeholder is left.
    // w-3 has two good ones, and its own picture wins.
    page.insert(u"works"_s,
        QJsonArray { work("w-1", u"not an address"_s, base + u"/found.png"_s),
            work("w-2", u"ftp://annlee.example/a.png"_s, u"javascript:alert(1)"_s),
            work("w-3", base + u"/uploaded.png"_s, base + u"/found.png"_s) });
    QJsonObject company = companyPage(u"c-1"_s, u"Lee Interpreting"_s, u"lee_interpreting"_s);
    // A bare file name has no scheme or host, so it is no web address.
    company.insert(u"logo_url"_s, u"logo.png"_s);
    answerList({ page, company });
    ASSERT_TRUE(show());
    const QList<QQuickItem*> cards = test::findAllItems(root(), u"workCard");
    // Fatal on purpose: the checks below index the cards by 0 to 2.
    ASSERT_EQ(cards.size(), 3);
    // Searches inside one card, because every card has items with these same names.
    const auto shows = [&](int card, const char* name) {
        return test::shown(test::findItem(cards[card], QString::fromLatin1(name)));
    };
    EXPECT_TRUE(shows(0, "workFoundImage"));
    EXPECT_FALSE(shows(0, "workImage"));
    EXPECT_TRUE(shows(1, "workPlaceholder"));
    EXPECT_FALSE(shows(1, "workFoundImage"));
    EXPECT_TRUE(shows(2, "workImage"));
    EXPECT_FALSE(shows(2, "workFoundImage"));

    choose(1);
    ASSERT_TRUE(test::waitUntil([&] { return test::shown(item("logoPlaceholder")); }));
    EXPECT_FALSE(test::shown(item("logo")));
}

TEST_F(PagesViewsTest, TheSaveBarSaysWhatASaveWouldDoAndIsOffWhileThePageCannotBeSaved)
{
    // With an empty list the section still opens an editor, on a page that was never stored. It
    // offers neither saving nor deleting until something is typed.
    answerList({});
    ASSERT_TRUE(show());
    EXPECT_FALSE(test::shown(item("saveBar")));
    EXPECT_FALSE(test::shown(item("deletePage")));
    // Typing a nickname into a page never stored: a draft to create.
    current()->setNick(u"Ann-Lee"_s); // the editor's watch cleans it
    // The cleaning turns "Ann-Lee" into "annlee": capitals become small and the hyphen goes. It is
    // awaited, as it happens in the editor and not in setNick.
    ASSERT_TRUE(test::waitUntil([&] { return current()->nick() == u"annlee"_s; }));
    ASSERT_TRUE(test::waitUntil([&] { return test::shown(item("saveBar")); }));
    EXPECT_EQ(text("saveBarText"), u"Draft"_s);
    EXPECT_EQ(text("saveButton"), u"Create page"_s);
    EXPECT_TRUE(test::shown(item("deletePage")));
    ASSERT_TRUE(test::waitUntil([&] { return current()->nickState() == MyPageModel::NickState::Free; }));
    EXPECT_TRUE(item("saveButton")->property("enabled").toBool());
    picture(u"pages-draft-en"_s);

    current()->setNick(u"ann"_s);
    // The server would call any nickname free, so Invalid is decided on the client's side,
    // whatever the service answers.
    ASSERT_TRUE(test::waitUntil([&] { return current()->nickState() == MyPageModel::NickState::Invalid; }));
    EXPECT_FALSE(item("saveButton")->property("enabled").toBool());
    EXPECT_EQ(text("nickBadge"), u"not valid"_s);

    // Created: the bar goes; a later edit says "Update".
    current()->setNick(u"ann_lee"_s);
    ASSERT_TRUE(test::waitUntil([&] { return current()->nickState() == MyPageModel::NickState::Free; }));
    // A page never stored is created with POST to the list; pages with an id are saved with PUT to
    // their own path. The reply carries the id, so from here on the page counts as stored and the
    // button changes to "Update".
    server.answerOnce("POST", "/me/pages", Answer::json(bytes(personalPage())));
    test::sendClicked(item("saveButton"));
    ASSERT_TRUE(test::waitUntil([&] { return !current()->hasChanges(); }));
    EXPECT_TRUE(test::waitUntil([&] { return !test::shown(item("saveBar")); }));
    current()->setPlace(u"Berlin"_s);
    ASSERT_TRUE(test::waitUntil([&] { return test::shown(item("saveBar")); }));
    EXPECT_EQ(text("saveBarText"), u"There are unsaved changes"_s);
    EXPECT_EQ(text("saveButton"), u"Update"_s);
}

TEST_F(PagesViewsTest, NoConnectionShowsUnderTheEditorUntilALaterSaveSucceeds)
{
    answerList({ personalPage() });
    ASSERT_TRUE(show());
    current()->setPlace(u"Berlin"_s);
    ASSERT_TRUE(test::waitUntil([&] { return test::shown(item("saveButton")); }));
    // The connection breaks before an answer (every retry too).
    server.answer("PUT", "/me/pages/p-ann", Answer::dropConnection());
    test::sendClicked(item("saveButton"));
    ASSERT_TRUE(test::waitUntil([&] { return test::shown(item("pageProblem")); }));
    EXPECT_EQ(text("pageProblem"), u"No connection. Check the internet and try again."_s);
    // A failed save keeps the edit, so the user can press the button again without retyping.
    EXPECT_TRUE(current()->hasChanges());

    // Replaces the standing answer that dropped the connection, so the next save gets through.
    server.answer("PUT", "/me/pages/p-ann", Answer::json(bytes(personalPage())));
    test::sendClicked(item("saveButton"));
    EXPECT_TRUE(test::waitUntil([&] { return !test::shown(item("pageProblem")); }));
}

// Update, then straight to another section: the save the service holds
// still ends, and the account takes the page's new nickname.
TEST_F(PagesViewsTest, ASaveStillEndsWhenTheSectionGoes)
{
    answerList({ personalPage() });
    ASSERT_TRUE(show());
    current()->setNick(u"ann_new"_s);
    ASSERT_TRUE(test::waitUntil([&] { return current()->nickState() == MyPageModel::NickState::Free; }));
    QJsonObject saved = personalPage();
    saved.insert(u"nick"_s, u"ann_new"_s);
    // The held reply keeps the save unfinished while the section is replaced.
    server.answerOnce("PUT", "/me/pages/p-ann", Answer::json(bytes(saved)).hold());
    test::sendClicked(item("saveButton"));
    ASSERT_TRUE(test::waitUntil([&] { return server.heldCount() == 1; }));

    answerList({ saved });
    QMetaObject::invokeMethod(root(), "revisit");
    // Released only after the revisit, so the reply reaches a save whose section has already gone.
    // The account's nickname lives in the app model, which outlasts the section.
    server.releaseAll();
    EXPECT_TRUE(test::waitUntil([&] { return app->user()->nick == u"ann_new"_s; }));
}

TEST_F(PagesViewsTest, EachSwitchFlipSavesOnce)
{
    answerList({ personalPage() });
    ASSERT_TRUE(show());
    QJsonObject off = personalPage();
    off.insert(u"published"_s, false);
    server.answer("PUT", "/me/pages/p-ann", Answer::json(bytes(off)));
    // Searched for within its row, since the rows' switches share the name toggle.
    QObject* published = test::findItem(item("publishedRow"), u"toggle");
    ASSERT_TRUE(published);
    // Stands in for a click in two steps: the new state first, then the signal, so that its
    // handler already reads the flipped value.
    published->setProperty("checked", false);
    QMetaObject::invokeMethod(published, "toggled");
    ASSERT_TRUE(test::waitUntil([&] { return server.count("PUT", "/me/pages/p-ann") == 1; }));
    // Waits on after the first save, so that a second one sent a little later would be counted
    // too.
    test::spin(200ms);
    EXPECT_EQ(server.count("PUT", "/me/pages/p-ann"), 1);
    // The request itself must carry the new value; the prepared reply says false whatever was
    // sent.
    EXPECT_FALSE(server.requests().back().json().object().value(u"published"_s).toBool());
    EXPECT_TRUE(test::waitUntil([&] { return !test::shown(item("pageLink")); }));

    // With a taken nickname the flip saves nothing and stays unsaved.
    current()->setNick(u"lea_martin"_s);
    // Taken once, ahead of the standing answer that calls every nickname free.
    server.answerOnce("GET", "/nick/check", Answer::json(R"({"ok":false,"reason":"taken"})"));
    ASSERT_TRUE(test::waitUntil([&] { return current()->nickState() == MyPageModel::NickState::Taken; }));
    QObject* strangers = test::findItem(item("strangersRow"), u"toggle");
    strangers->setProperty("checked", true);
    QMetaObject::invokeMethod(strangers, "toggled");
    test::spin(200ms);
    // Still the one save from the first flip. The switch keeps its new position in the model, and
    // the save bar offers it for later.
    EXPECT_EQ(server.count("PUT", "/me/pages/p-ann"), 1);
    EXPECT_TRUE(current()->strangers());
    EXPECT_TRUE(test::shown(item("saveBar")));
}

TEST_F(PagesViewsTest, DeletingAStoredPageAsksFirst)
{
    answerList({ personalPage(), companyPage(u"c-1"_s, u"Lee Interpreting"_s, u"lee_interpreting"_s) });
    ASSERT_TRUE(show());
    choose(1);
    ASSERT_TRUE(test::waitUntil([&] { return test::shown(item("companyNameField")); }));
    test::sendClicked(item("deletePage"));
    ASSERT_TRUE(test::waitUntil([&] { return card() && card()->objectName() == u"deletePageCard"_s; }));
    // A QPointer becomes null when its card is destroyed. A plain pointer could match a new card
    // that happened to be placed at the same address.
    const QPointer<QObject> firstCard = card();
    picture(u"pages-delete-en"_s);
    // The service's own wording must reach the error line unchanged, and the page must stay in the
    // list.
    server.answerOnce("DELETE", "/me/pages/c-1", Answer::error(403, u"Only the owner can delete this page"_s));
    test::sendClicked(item("confirmDelete"));
    ASSERT_TRUE(test::waitUntil([&] { return test::shown(item("pageProblem")); }));
    EXPECT_EQ(text("pageProblem"), u"Only the owner can delete this page"_s);
    EXPECT_EQ(pages()->pages().size(), 2);

    test::sendClicked(item("deletePage"));
    // A new card, not the first one still fading out.
    ASSERT_TRUE(test::waitUntil([&] { return cardOpen() && card() && card() != firstCard; }));
    server.answerOnce("DELETE", "/me/pages/c-1", Answer::noContent());
    test::sendClicked(item("confirmDelete"));
    ASSERT_TRUE(test::waitUntil([&] { return pages()->pages().size() == 1; }));
    EXPECT_FALSE(test::shown(item("pageProblem")));
    // With the company gone, the personal page is the selected one.
    EXPECT_EQ(current()->kind(), u"person"_s);
}

// What the file chooser of the test's portal answers, and what it was asked.
class PagesPortalTest : public PagesViewsTest
{
protected:
    void SetUp() override
    {
        // Checked before anything is built, as the portal needs a session bus. Without one the
        // test is skipped, not failed.
        if (!QDBusConnection::sessionBus().isConnected())
            GTEST_SKIP() << "no session bus";
        // Started before the base fixture, so that the file chooser already answers when the
        // section is shown.
        portal = std::make_unique<test::FakePortal>();
        ASSERT_TRUE(portal->started());
        PagesViewsTest::SetUp();
    }
    // Sets what the next file chooser returns, so call it before the click that opens one. It
    // hides the base's choose(int): in these tests a page can't be selected by index under this
    // name.
    void choose(const std::optional<QString>& path) { portal->fileChooser().answer = path; }
    qsizetype chooserCalls() const { return portal->fileChooser().asked.size(); }

    std::unique_ptr<test::FakePortal> portal;
    // New for each test and removed with its contents afterwards, so a test can list the folder
    // and expect exactly its own files.
    QTemporaryDir folder;
};

TEST_F(PagesPortalTest, APictureIsChosenInTheFileChooserAndAnUnreadableOneSendsNothing)
{
    answerList({ personalPage() });
    ASSERT_TRUE(show());
    const auto pictureUploads = [&] { return server.count("POST", "/me/pages/p-ann/works/w-1/image"); };

    // Not a picture (a HEIC photo is the same on this desktop: Qt reads no HEIF).
    const QString unreadable = folder.filePath(u"notes.heic"_s);
    QFile file(unreadable);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("ftypheic, but not a picture Qt can read");
    file.close();
    choose(unreadable);
    test::sendClicked(item("workPicture"));
    ASSERT_TRUE(test::waitUntil([&] { return test::shown(item("pageProblem")); }));
    EXPECT_EQ(text("pageProblem"), u"Pictures of this kind cannot be read. Choose a JPEG or PNG picture."_s);
    EXPECT_EQ(pictureUploads(), 0);
    // One click opens one chooser, even when the chosen file turns out to be unusable.
    ASSERT_EQ(chooserCalls(), 1);
    EXPECT_EQ(portal->fileChooser().asked[0].method, u"OpenFile"_s);

    // An empty file, and a pipe that would be read without end.
    const QString empty = folder.filePath(u"empty.jpg"_s);
    // Opening for writing is enough to create the file with no bytes in it; the temporary closes
    // it again at once.
    ASSERT_TRUE(QFile(empty).open(QIODevice::WriteOnly));
    const QString pipe = folder.filePath(u"photo.jpg"_s);
    // The pipe has an ordinary photo name, so its ending doesn't give it away. Nothing ever writes
    // to it, so simply opening it for reading could block the test.
    ASSERT_EQ(mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
    for (const QString& path : { empty, pipe }) {
        // Clears the line from the round before; otherwise the wait below would end at once on the
        // old message.
        pages()->setProblem({});
        choose(path);
        test::sendClicked(item("workPicture"));
        ASSERT_TRUE(test::waitUntil([&] { return test::shown(item("pageProblem")); }));
        EXPECT_EQ(text("pageProblem"), u"This picture could not be read."_s);
    }
    EXPECT_EQ(pictureUploads(), 0);

    // A real picture goes up as a JPEG to the work's id and shows; the
    // error line goes as the upload starts.
    const QString photo = folder.filePath(u"photo.png"_s);
    QImage image(64, 48, QImage::Format_RGB32);
    image.fill(Qt::darkCyan);
    ASSERT_TRUE(image.save(photo));
    // Held so that the error line can be seen to go while the upload is still running, before any
    // success is known.
    server.answerOnce("POST", "/me/pages/p-ann/works/w-1/image",
        Answer::json(R"({"image_url":"https://127.0.0.1:1/w-1.jpg"})").hold());
    choose(photo);
    test::sendClicked(item("workPicture"));
    ASSERT_TRUE(test::waitUntil([&] { return pictureUploads() == 1; }));
    EXPECT_TRUE(test::waitUntil([&] { return !test::shown(item("pageProblem")); }));
    server.releaseAll();
    EXPECT_TRUE(server.requests().back().header("Content-Type").startsWith("multipart/form-data; boundary=kirun-"));
    // The bytes FF D8 start a JPEG. The chosen file was a PNG, so finding them shows that the
    // picture was converted before it was sent.
    EXPECT_TRUE(server.requests().back().body.contains("\xff\xd8"));
    ASSERT_TRUE(test::waitUntil([&] { return current()->page().works[0].imageUrl.has_value(); }));
    EXPECT_FALSE(test::shown(item("pageProblem"))); // a successful upload clears the line
    // The picture is stored by its own request, so its new address must not count as an edit that
    // still needs saving.
    EXPECT_FALSE(current()->hasChanges());
}

// The JPEG inside a multipart upload.
QByteArray uploadedJpeg(const QByteArray& body)
{
    // A JPEG runs from the marker FF D8 to FF D9. The last end marker is taken, since an embedded
    // picture could bring an earlier one. Adding 2 keeps the marker itself: start 100 and end 500
    // give 402 bytes, up to byte 501. If either marker is missing the result is empty.
    const qsizetype start = body.indexOf("\xff\xd8");
    const qsizetype end = body.lastIndexOf("\xff\xd9");
    return start < 0 || end < start ? QByteArray() : body.mid(start, end + 2 - start);
}

// Photos as phones and cameras take them, chosen in the file chooser: each
// goes up as a JPEG of 1600 pixels at most, upright, without its metadata.
TEST_F(PagesPortalTest, PhotosOfManyMegapixelsGoUpUprightAndSmall)
{
    answerList({ personalPage() });
    ASSERT_TRUE(show());
    // stored is the size of the pixels in the file, before turning; sent is the size expected in
    // the upload. The longer side becomes 1600 and the other follows: 16384 x 4096 shrinks to 1600
    // x 400. Orientation 6 means a quarter turn, so 8000 x 6000 ends as 1200 x 1600.
    const struct
    {
        const char* name;
        QSize stored;
        quint16 orientation;
        QSize sent;
    } photos[] = {
        { "48 MP", { 8000, 6000 }, 1, { 1600, 1200 } },
        { "50 MP", { 8160, 6120 }, 1, { 1600, 1200 } },
        { "panorama", { 16384, 4096 }, 1, { 1600, 400 } },
        { "48 MP held upright", { 8000, 6000 }, 6, { 1200, 1600 } },
    };
    const QByteArray path = "/me/pages/p-ann/works/w-1/image";
    server.answer("POST", path, Answer::json(R"({"image_url":"https://127.0.0.1:1/w-1.jpg"})"));
    for (const auto& photo : photos) {
        SCOPED_TRACE(photo.name);
        const QString file = folder.filePath(QString::fromLatin1(photo.name) + u".jpg"_s);
        {
            // The inner block closes the file before it is chosen, so all its bytes are on disk
            // when the app reads it.
            QFile out(file);
            ASSERT_TRUE(out.open(QIODevice::WriteOnly));
            out.write(test::photoJpeg(photo.stored, photo.orientation));
        }
        // The path is the same for each photo, so an upload is recognised by the count going up by
        // one.
        const qsizetype before = server.count("POST", path);
        choose(file);
        // The button must be usable again after the photo before, or the click would be lost.
        ASSERT_TRUE(test::waitUntil([&] { return item("workPicture")->isEnabled(); }));
        test::sendClicked(item("workPicture"));
        // Decoding and scaling this many pixels can take long on a slow machine, hence the wait of
        // up to 60 seconds.
        ASSERT_TRUE(test::waitUntil([&] { return server.count("POST", path) == before + 1; }, 60s));
        const QByteArray jpeg = uploadedJpeg(server.requests().back().body);
        EXPECT_EQ(test::jpegSizeByFile(jpeg), photo.sent);
        EXPECT_FALSE(test::carriesMetadata(jpeg));
        EXPECT_FALSE(test::shown(item("pageProblem")));
    }
}

TEST_F(PagesPortalTest, TheQrSheetSavesTheCodeWholeAndSaysWhenItCannot)
{
    answerList({ personalPage() });
    // Ends with the Arabic sheet still open, and the rest of the test goes on in it. The checks
    // below therefore compare no translated text.
    for (const bool rightToLeft : { false, true }) {
        ASSERT_TRUE(show(rightToLeft));
        test::sendClicked(item("qrLink"));
        ASSERT_TRUE(test::waitUntil([&] { return card() && card()->objectName() == u"qrSheet"_s; }));
        picture(rightToLeft ? u"pages-qr-ar"_s : u"pages-qr-en"_s);
    }

    // A new file: the offered name carries the nickname; the saved PNG reads
    // back as exactly the page's link.
    const QString saved = folder.filePath(u"code.png"_s);
    choose(saved);
    test::sendClicked(item("qrSave"));
    ASSERT_TRUE(test::waitUntil([&] { return QFile::exists(saved); }));
    EXPECT_EQ(portal->fileChooser().asked.last().method, u"SaveFile"_s);
    EXPECT_EQ(portal->fileChooser().asked.last().currentName, u"KIRUN-ann_lee.png"_s);
    EXPECT_EQ(QImageReader(saved).size(), QSize(1152, 1152));
    QProcess zbar;
    // The expected bytes have neither a symbol type in front nor a newline behind, so the reader
    // is asked for the raw content alone.
    zbar.start(u"zbarimg"_s, { u"--nodbus"_s, u"--raw"_s, u"-q"_s, u"-Sbinary"_s, saved });
    // Also false when the program can't be started, so a missing reader fails the test and doesn't
    // pass unnoticed.
    ASSERT_TRUE(zbar.waitForFinished(30000)) << "zbarimg (zbar-tools) is needed";
    EXPECT_EQ(zbar.readAllStandardOutput(), QByteArray("https://kirun.app/@ann_lee"));

    // A place that cannot be written (its "folder" is a file, which holds
    // for root too): the reason under the buttons, the sheet stays, and the
    // file in the way is untouched.
    const QString blocker = folder.filePath(u"not-a-folder"_s);
    {
        QFile file(blocker);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("in the way");
    }
    // The path runs through a plain file as if it were a folder, so creating anything there must
    // fail.
    choose(blocker + u"/code.png"_s);
    test::sendClicked(item("qrSave"));
    ASSERT_TRUE(test::waitUntil([&] { return test::shown(item("qrProblem")); }));
    EXPECT_FALSE(text("qrProblem").isEmpty());
    EXPECT_TRUE(cardOpen());
    QFile kept(blocker);
    ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
    EXPECT_EQ(kept.readAll(), "in the way");
    // Hidden files are listed too, so a half-written or temporary file left by the failed save
    // would show up. The names come sorted, which fixes the order of the expected list.
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot),
        (QStringList { u"code.png"_s, u"not-a-folder"_s }));

    test::sendClicked(item("qrDone"));
    EXPECT_TRUE(test::waitUntil([&] { return !cardOpen(); }));
}

} // namespace
