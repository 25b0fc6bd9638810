// The account's pages against the stand-in: merging list answers with the
// models in hand, the legacy fallback, creating and deleting pages.
#include "PagesFixture.h"

#include <QSignalSpy>

using namespace Qt::StringLiterals;
using namespace kirun;
using namespace kirun::test;
using pages::MyPageModel;
using pages::PagesModel;
using standin::Answer;

namespace {

// The nickname defaults to ann_lee while pageUser's account holds ann_old, so a check can tell the
// page's nickname from the account's.
QJsonObject personal(const char* id, const char* nick = "ann_lee")
{
    return pageJson({ { u"id"_s, QString::fromLatin1(id) }, { u"nick"_s, QString::fromLatin1(nick) } });
}

// The name is the nickname in capitals, so acme_co gives ACME_CO; the keys not given here keep
// pageJson's values.
QJsonObject company(const char* id, const char* nick)
{
    return pageJson({ { u"id"_s, QString::fromLatin1(id) }, { u"nick"_s, QString::fromLatin1(nick) },
        { u"kind"_s, u"company"_s }, { u"name"_s, QString::fromLatin1(nick).toUpper() } });
}

// A page model as the row of a table: its stored id ("-" when never
// stored), its kind and its nickname.
QString row(const MyPageModel* page)
{
    // A stored page gives "P1 person ann_lee". A personal page never stored and still without a
    // nickname gives "- person ", with the trailing space, which the expected rows must include.
    return page->pageID().value_or(u"-"_s) + u' ' + page->kind() + u' ' + page->nick();
}

// Rows come in the model's own order, so comparing them checks the sequence as well as the
// content.
QStringList rows(const PagesModel& model)
{
    QStringList list;
    for (const MyPageModel* page : model.pages())
        list.append(row(page));
    return list;
}

class PagesModelTest : public PagesTest
{
protected:
    void SetUp() override
    {
        // The base sets up the signed-in app first, because the model holds on to it. As a member
        // of the derived class, the model is also destroyed before the app.
        PagesTest::SetUp();
        model = std::make_unique<PagesModel>(*app);
    }

    void answerList(const QJsonArray& list) { server.answerOnce("GET", "/me/pages", Answer::json(bytesOf(list))); }

    void load(const QJsonArray& list)
    {
        // The answer has to be waiting before the load sends its request.
        answerList(list);
        run(model->load());
    }

    // The index is a position in the current list, so after a reload or a removal the same number
    // can mean another page.
    MyPageModel* page(int index) const { return model->pages().at(index); }

    std::unique_ptr<PagesModel> model;
};

TEST_F(PagesModelTest, ListAnswersAreMergedPersonalPageFirst)
{
    const struct
    {
        const char* name;
        QJsonArray answer;
        QStringList rows;
    } cases[] = {
        { "empty: a new personal page", {}, { u"- person "_s } },
        { "companies only: a new personal page before them", { company("C1", "acme_co"), company("C2", "beta_co") },
            { u"- person "_s, u"C1 company acme_co"_s, u"C2 company beta_co"_s } },
        { "a personal page after its companies still comes first",
            { company("C1", "acme_co"), personal("P1"), company("C2", "beta_co") },
            { u"P1 person ann_lee"_s, u"C1 company acme_co"_s, u"C2 company beta_co"_s } },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A new model for each case keeps pages of the previous answer from being merged into this
        // one.
        PagesModel fresh(*app);
        answerList(c.answer);
        run(fresh.load());
        EXPECT_EQ(rows(fresh), c.rows);
        EXPECT_TRUE(fresh.loaded());
        // Nothing was chosen before this load, so the choice falls on the first page, even when
        // that is the new personal page.
        EXPECT_EQ(fresh.selected(), fresh.pages().first()->localID());
        EXPECT_EQ(fresh.current(), fresh.pages().first());
        EXPECT_EQ(fresh.pagesList()->count(), c.rows.size());
    }
    PagesModel fresh(*app);
    answerList({});
    run(fresh.load());
    // pageJson also says Translator, but the answer here is empty, so the text can only come from
    // the account.
    EXPECT_EQ(fresh.pages().first()->line(), u"Translator"_s); // the job title
    EXPECT_FALSE(fresh.pages().first()->stored());
}

TEST_F(PagesModelTest, AReloadKeepsEditsLocalPagesAndTheChosenPage)
{
    load({ personal("P1"), company("C1", "acme_co"), company("C2", "beta_co") });
    const QString personalBefore = page(0)->localID();
    model->setSelectedText(page(1)->localID()); // C1 chosen, unchanged
    page(2)->setAbout(u"typed, not saved"_s); // C2 edited
    // The pointer is held across the reload to show that the very same object survives, not just
    // an equal copy.
    MyPageModel* edited = page(2);
    model->create(u"New Co"_s);
    const QString created = model->pages().last()->localID();
    // Creating a page also chooses it, so C1 has to be chosen again before the reload.
    model->setSelectedText(page(1)->localID());

    load({ company("C2", "beta_co"), personal("P1"), company("C1", "acme_co") });
    // The personal page moves to the front, C2 and C1 follow in the order of the answer, and the
    // company never stored ends the list.
    EXPECT_EQ(rows(*model),
        (QStringList { u"P1 person ann_lee"_s, u"C2 company beta_co"_s, u"C1 company acme_co"_s, u"- company "_s }));
    EXPECT_NE(page(0)->localID(), personalBefore); // unchanged pages get new models
    EXPECT_EQ(page(1), edited); // edited pages keep theirs, with the edits
    EXPECT_EQ(page(1)->about(), u"typed, not saved"_s);
    EXPECT_EQ(page(3)->localID(), created); // a company never stored is carried over
    // C1 was unchanged and so has a new model; the choice is therefore matched by stored id, since
    // a local id does not outlast the reload.
    EXPECT_EQ(model->current()->pageID(), u"C1"_s); // the same page stays chosen

    // A personal page never stored goes once the service holds one; a page
    // deleted elsewhere goes too.
    load({ company("C1", "acme_co") });
    ASSERT_EQ(rows(*model).first(), u"- person "_s);
    page(0)->setNick(u"draft_nick"_s);
    load({ personal("P2", "ann_new"), company("C1", "acme_co") });
    // The typed draft_nick did not save the draft: P2 replaced it. C2 is gone as well in spite of
    // its unsaved text, because the answer before this one no longer listed it.
    EXPECT_EQ(rows(*model), (QStringList { u"P2 person ann_new"_s, u"C1 company acme_co"_s, u"- company "_s }));
}

TEST_F(PagesModelTest, AServiceWithoutAPageListHasOneLegacyPage)
{
    // A 404 for the list makes the load ask for the single page at /me/page instead, and it is not
    // reported as an error.
    server.answerOnce("GET", "/me/pages", Answer::error(404, u"Not Found"_s));
    server.answerOnce("GET", "/me/page", Answer::json(bytesOf(personal("P1"))));
    run(model->load());
    ASSERT_EQ(model->pages().size(), 1);
    EXPECT_TRUE(page(0)->legacy());
    EXPECT_EQ(page(0)->nick(), u"ann_lee"_s);
    EXPECT_TRUE(model->loaded());
    EXPECT_TRUE(model->errorText().isEmpty());
    model->create(u"Acme"_s);
    EXPECT_EQ(model->pages().size(), 1); // no company pages without a page list

    // Its stored page cannot be deleted from here: no "Delete page", and a
    // delete that comes anyway changes nothing and sends nothing.
    EXPECT_FALSE(PagesModel::canDelete(*page(0)));
    // Forgetting the two reads of the load lets the empty check below speak for the delete alone.
    server.clearRequests();
    run(model->remove(page(0)));
    EXPECT_TRUE(server.requests().empty());
    EXPECT_EQ(model->pages().size(), 1);
    EXPECT_TRUE(page(0)->legacy());
    EXPECT_EQ(app->user()->nick, u"ann_old"_s);
}

TEST_F(PagesModelTest, ALegacyDraftNeverStoredIsDroppedAsWritten)
{
    server.answerOnce("GET", "/me/pages", Answer::error(404, u"Not Found"_s));
    // With a 404 for both reads the load still ends with one legacy page, an empty draft.
    server.answerOnce("GET", "/me/page", Answer::error(404, u"no page"_s));
    run(model->load());
    ASSERT_TRUE(page(0)->legacy());
    // An empty draft has nothing to drop. Typing a nickname is enough to make it deletable,
    // although it is still not stored.
    EXPECT_FALSE(PagesModel::canDelete(*page(0)));
    page(0)->setNick(u"ann_draft"_s);
    EXPECT_TRUE(PagesModel::canDelete(*page(0)));
    server.clearRequests();
    run(model->remove(page(0)));
    EXPECT_TRUE(server.requests().empty());
    EXPECT_FALSE(page(0)->legacy()); // a new personal page in its place
    // The account's ann_old is cleared locally, without any request.
    EXPECT_EQ(app->user()->nick, std::nullopt);
}

TEST_F(PagesModelTest, AFailedListReadKeepsThePages)
{
    load({ personal("P1") });
    const QStringList before = rows(*model);
    server.answerOnce("GET", "/me/pages", Answer::error(500, u"down"_s));
    // The load ends normally on a 500: the old pages stay and the service's message goes to
    // errorText. The next good load clears it.
    run(model->load());
    EXPECT_EQ(rows(*model), before);
    EXPECT_EQ(model->errorText(), u"down"_s);
    load({ personal("P1") });
    EXPECT_TRUE(model->errorText().isEmpty());
}

TEST_F(PagesModelTest, CreatingCompanyPages)
{
    load({ personal("P1") });
    // White space alone trims to an empty name, which creates nothing.
    model->create(u" \t "_s);
    EXPECT_EQ(model->pages().size(), 1);

    const QString longName = QString(100, u'x');
    model->create(u"  "_s + longName + u"\n"_s);
    ASSERT_EQ(model->pages().size(), 2);
    // The name is trimmed before it is cut: two spaces and 100 x give 80 x. Cutting first would
    // leave only 78.
    EXPECT_EQ(page(1)->name(), QString(80, u'x'));
    EXPECT_EQ(page(1)->kind(), u"company"_s);
    // A company starts with an empty line; only the new personal page takes the job title.
    EXPECT_EQ(page(1)->line(), u""_s);
    EXPECT_EQ(model->current(), page(1));

    model->create(u"Two"_s);
    model->create(u"Three"_s);
    // The personal page counts towards the limit: with it and three companies there are four pages
    // and room for one more. Four fills the list, and Five is ignored.
    EXPECT_TRUE(model->canAdd());
    model->create(u"Four"_s);
    EXPECT_FALSE(model->canAdd());
    model->create(u"Five"_s);
    EXPECT_EQ(model->pages().size(), PagesModel::pageLimit);
}

TEST_F(PagesModelTest, DeletingPages)
{
    load({ personal("P1"), company("C1", "acme_co") });
    model->create(u"Local"_s);

    // A page never stored: no request.
    server.clearRequests();
    run(model->remove(page(2)));
    EXPECT_TRUE(server.requests().empty());
    EXPECT_EQ(rows(*model), (QStringList { u"P1 person ann_lee"_s, u"C1 company acme_co"_s }));
    // The removed page was the chosen one, since creating it chose it; the choice falls back to
    // the first page.
    EXPECT_EQ(model->current(), page(0));

    // A refused delete changes nothing.
    model->setSelectedText(page(1)->localID());
    server.answerOnce("DELETE", "/me/pages/C1", Answer::error(403, u"not yours"_s));
    // Unlike a failed load, a refused delete hands its error to the caller.
    EXPECT_EQ(errorOf(model->remove(page(1))), APIError::forbidden(u"not yours"_s));
    EXPECT_EQ(model->pages().size(), 2);
    EXPECT_EQ(model->current()->pageID(), u"C1"_s);

    // The stored personal page: a new one takes its place and the account
    // loses its nickname.
    server.answerOnce("DELETE", "/me/pages/P1", Answer::noContent());
    run(model->remove(page(0)));
    EXPECT_EQ(sent().last(), u"DELETE /me/pages/P1"_s);
    EXPECT_EQ(rows(*model), (QStringList { u"- person "_s, u"C1 company acme_co"_s }));
    // C1 was chosen until now, yet removing the personal page moves the choice to its replacement.
    EXPECT_EQ(model->current(), page(0));
    EXPECT_EQ(app->user()->nick, std::nullopt);
}

TEST_F(PagesModelTest, AHostileIdStaysOnePathSegment)
{
    load({ company("../../me?x=1#f", "acme_co") });
    server.answerOnce("DELETE", "/me/pages/..%2F..%2Fme%3Fx%3D1%23f", Answer::noContent());
    // The company is at index 1 because a new personal page was put before it.
    run(model->remove(page(1)));
    EXPECT_EQ(last().method, "DELETE");
    // Slashes, the question mark, the equals sign and the hash are escaped while the dots stay.
    // Sent raw, the id would turn the path into /me with a query of x=1.
    EXPECT_EQ(last().path, "/me/pages/..%2F..%2Fme%3Fx%3D1%23f");
    EXPECT_EQ(model->pages().size(), 1);
}

TEST_F(PagesModelTest, ViewActionsReportIntoTheErrorLine)
{
    load({ personal("P1") });
    page(0)->setAbout(u"x"_s);
    server.answerOnce("PUT", "/me/pages/P1", Answer::error(409, u"busy elsewhere"_s));
    page(0)->requestSave();
    // requestSave returns nothing to wait on, so the outcome is awaited through the model's
    // problem text.
    ASSERT_TRUE(waitUntil([&] { return !model->problem().isEmpty(); }));
    EXPECT_EQ(model->problem(), u"busy elsewhere"_s);
    server.answerOnce("PUT", "/me/pages/P1", Answer::json(bytesOf(personal("P1"))));
    page(0)->requestSave();
    EXPECT_TRUE(waitUntil([&] { return model->problem().isEmpty(); }));
}

} // namespace

namespace {

QJsonObject withWork(QJsonObject page)
{
    // The work has no picture yet, so an image address seen later can only come from the upload's
    // answer.
    page.insert(u"works"_s, QJsonArray { QJsonObject { { u"id"_s, u"W1"_s }, { u"title"_s, u"One"_s } } });
    return page;
}

// Leaving Spaces drops the list and its pages while a save, a picture or a
// delete the person started is at the service: each still ends, and its
// answer reaches the page (kept until then) and the account, which then
// agrees with the service. The kept page goes once its work has ended.
TEST_F(PagesModelTest, ActionsAtTheServiceFinishAfterTheListGoes)
{
    // Both the id and the nickname differ from pageUser's, so a late answer written to the wrong
    // account would show.
    const User other = [] {
        User user = pageUser();
        user.id = QUuid(u"0b5d4f8e-9c2a-4e1f-a7b3-6d8e9f0a1b2c"_s);
        user.nick = u"someone_else"_s;
        return user;
    }();
    const struct
    {
        const char* name;
        QJsonArray list;
        QByteArray method;
        QByteArray path;
        // Left empty, it stands for an answer without content, as the deletes get.
        QByteArray answer;
        // Starts the action on the list's pages.
        std::function<void(PagesModel&)> start;
        // Signs another account in while the answer is held.
        bool switchAccount;
        // No value means the account ends without a nickname.
        std::optional<QString> nickAfter;
        // What the kept page holds once the answer came ("" for none).
        std::function<QString(const MyPageModel&)> kept;
        // Read only where kept is set. The delete cases leave that function empty, which also says
        // that no page should outlive the list.
        QString keptAfter;
    } cases[] = {
        { "a save of the personal page", { personal("P1") }, "PUT", "/me/pages/P1", bytesOf(personal("P1", "ann_new")),
            [](PagesModel& pages) {
                pages.pages().at(0)->setNick(u"ann_new"_s);
                pages.pages().at(0)->requestSave();
            },
            false, u"ann_new"_s, [](const MyPageModel& page) { return page.savedNick(); }, u"ann_new"_s },
        { "a save answered after another account signed in", { personal("P1") }, "PUT", "/me/pages/P1",
            bytesOf(personal("P1", "ann_new")),
            [](PagesModel& pages) {
                pages.pages().at(0)->setNick(u"ann_new"_s);
                pages.pages().at(0)->requestSave();
            },
            true, u"someone_else"_s, [](const MyPageModel& page) { return page.savedNick(); }, u"ann_new"_s },
        { "a work's picture", { withWork(personal("P1")) }, "POST", "/me/pages/P1/works/W1/image",
            R"({"image_url":"https://pic/w1.jpg"})",
            [](PagesModel& pages) {
                MyPageModel* page = pages.pages().at(0);
                // The upload names the work by its local id, while the request path carries the
                // stored id W1. The callback is empty because the result is observed through
                // savedChanged.
                QCoro::connect(page->uploadWorkImage("jpeg", page->page().works[0].localID), page, [] {});
            },
            false, u"ann_old"_s,
            [](const MyPageModel& page) { return page.saved()->works[0].imageUrl.value_or(QString()); },
            u"https://pic/w1.jpg"_s },
        { "a company's logo", { personal("P1"), company("C1", "acme_co") }, "POST", "/me/pages/C1/logo",
            R"({"logo_url":"https://pic/logo.jpg"})",
            [](PagesModel& pages) {
                MyPageModel* page = pages.pages().at(1);
                QCoro::connect(page->uploadLogo("jpeg"), page, [] {});
            },
            false, u"ann_old"_s, [](const MyPageModel& page) { return page.saved()->logoUrl.value_or(QString()); },
            u"https://pic/logo.jpg"_s },
        { "a delete of the personal page", { personal("P1") }, "DELETE", "/me/pages/P1", {},
            [](PagesModel& pages) { pages.requestRemove(pages.pages().at(0)); }, false, std::nullopt, {}, {} },
        { "a delete answered after another account signed in", { personal("P1") }, "DELETE", "/me/pages/P1", {},
            [](PagesModel& pages) { pages.requestRemove(pages.pages().at(0)); }, true, u"someone_else"_s, {}, {} },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // An earlier case may have changed the nickname or left the other account signed in.
        app->apply(pageUser());
        model = std::make_unique<PagesModel>(*app);
        load(c.list);
        const Answer held = c.answer.isEmpty() ? Answer::noContent().hold() : Answer::json(c.answer).hold();
        server.answerOnce(c.method, c.path, held);
        // These pointers turn null when a page is destroyed, which is how the test later sees
        // which pages outlived the list.
        const QList<QPointer<MyPageModel>> pages(model->pages().cbegin(), model->pages().cend());
        c.start(*model);
        // The list may go only once the request has reached the service; dropped earlier, the case
        // would not test an action under way.
        ASSERT_TRUE(waitUntil([&] { return server.heldCount() == 1; }));

        // The section goes: the list with it.
        model.reset();
        // Pages released with deleteLater are destroyed here. Without this they would still look
        // alive and be taken for kept ones.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QPointer<MyPageModel> kept;
        // At most one page should survive: in the logo case P1 goes and C1 stays.
        for (const QPointer<MyPageModel>& page : pages) {
            if (page)
                kept = page;
        }
        EXPECT_EQ(kept.isNull(), !c.kept) << "only a page with work at the service is kept";
        QString keptAfter;
        // The value is copied at the signal, because the page is destroyed after its work and
        // could not be read afterwards.
        if (kept)
            QObject::connect(kept, &MyPageModel::savedChanged, kept, [&] { keptAfter = c.kept(*kept); });
        // The switch falls between sending and answering, so the answer arrives while another
        // account is signed in.
        if (c.switchAccount)
            app->apply(other);

        server.releaseAll();
        EXPECT_TRUE(waitUntil([&] { return app->user()->nick == c.nickAfter; }));
        if (c.kept) {
            EXPECT_TRUE(waitUntil([&] { return kept.isNull(); })) << "the kept page goes after its work";
            // After an account switch the page still takes ann_new, while the account keeps
            // someone_else.
            EXPECT_EQ(keptAfter, c.keptAfter);
        }
        // Where the nickname is not meant to change, the wait above succeeds at once, perhaps
        // before the answer is handled. This pause gives a late answer time to do harm before the
        // second check.
        test::spin(std::chrono::milliseconds(50));
        EXPECT_EQ(app->user()->nick, c.nickAfter);
    }
}

} // namespace
