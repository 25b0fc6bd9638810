// One page against the stand-in: the nickname's states and the requests
// they cost, what may be saved, what a save sends and what its answer does,
// translations, loading, works and logo.
#include "PagesFixture.h"

#include <QProcess>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryFile>

using namespace Qt::StringLiterals;
using namespace kirun;
using namespace kirun::test;
using pages::MyPageModel;
using NickState = MyPageModel::NickState;
using standin::Answer;

namespace {

// Shared by the prepared answers and the counting, so both speak of the same request.
const QByteArray checkPath = "/nick/check";

class PageModelTest : public PagesTest
{
protected:
    // Counts the checks since the requests were last cleared, whatever nickname they asked about.
    qsizetype checks() const { return server.count("GET", checkPath); }

    // Sets the nickname and checks it to the end.
    NickState checked(MyPageModel& model, const QString& nick)
    {
        // Setting the nickname sends nothing by itself here; the request, if one is needed, comes
        // from checkNick(). run() sees that through, so the state returned is the settled one.
        model.setNick(nick);
        run(model.checkNick());
        return model.nickState();
    }
};

TEST_F(PageModelTest, TheNicknameIsCheckedOnlyWhenTheServiceMustJudgeIt)
{
    // The stored page has the nickname "ann_lee", which is therefore its own from the start.
    const auto model = storedModel();
    ASSERT_EQ(model->nickState(), NickState::Mine);

    // No request for an empty, the stored or a malformed nickname.
    EXPECT_EQ(checked(*model, u""_s), NickState::Empty);
    EXPECT_EQ(checked(*model, u"ann_lee"_s), NickState::Mine);
    // Setting a nickname on the model does not clean it, so the capital stays and makes it
    // invalid. "abcd" is one character too short.
    EXPECT_EQ(checked(*model, u"Ann_lee"_s), NickState::Invalid);
    EXPECT_EQ(checked(*model, u"abcd"_s), NickState::Invalid);
    EXPECT_EQ(checks(), 0);

    // Only "taken" and "reserved" have states of their own. A refusal with an unknown reason, or
    // with none, counts as Invalid, so a new reason from the service still blocks the save.
    const struct
    {
        QByteArray answer;
        NickState state;
    } verdicts[] = {
        { R"({"ok":true})", NickState::Free },
        { R"({"ok":false,"reason":"taken"})", NickState::Taken },
        { R"({"ok":false,"reason":"reserved"})", NickState::Reserved },
        { R"({"ok":false,"reason":"too_rude"})", NickState::Invalid },
        { R"({"ok":false})", NickState::Invalid },
    };
    for (const auto& v : verdicts) {
        SCOPED_TRACE(v.answer.constData());
        server.answerOnce("GET", checkPath, Answer::json(v.answer));
        // The same nickname each time: a verdict is not remembered, so every check asks again and
        // uses up one answer.
        EXPECT_EQ(checked(*model, u"new_name"_s), v.state);
    }
    EXPECT_EQ(checks(), 5);
    // The page's id goes with the check, so the service judges it for this page.
    EXPECT_EQ(last().query, "nick=new_name&page_id=P1");

    // A failed check leaves "checking" until the next one.
    server.answerOnce("GET", checkPath, Answer::error(500, u"down"_s));
    EXPECT_EQ(checked(*model, u"other_name"_s), NickState::Checking);
    EXPECT_TRUE(model->canSave()); // the service has the last word on save
}

TEST_F(PageModelTest, AnAnswerForAnEarlierNicknameIsDropped)
{
    const auto model = storedModel();
    // Held so that the nickname can change while the question about the old one is still open.
    server.answerOnce("GET", checkPath, Answer::json(R"({"ok":false,"reason":"taken"})").hold());
    model->setNick(u"first_try"_s);
    auto first = model->checkNick();
    ASSERT_TRUE(waitUntil([&] { return server.heldCount() == 1; }));
    EXPECT_EQ(model->nickState(), NickState::Checking);

    model->setNick(u"second_try"_s);
    server.releaseAll();
    run(std::move(first));
    // "second_try" is well formed but not judged yet, so it stays at Checking. If the late answer
    // were applied, it would show as taken on the strength of the verdict for "first_try".
    EXPECT_EQ(model->nickState(), NickState::Checking);
}

TEST_F(PageModelTest, WhatMaySaveAndWhatCountsAsAChange)
{
    // Starts with the address, source language and translations filled, so that clearing or
    // changing them below makes a real difference.
    const auto stored = storedModel({ { u"url"_s, u"https://x/@ann_lee"_s }, { u"source_lang"_s, u"en"_s },
        { u"translations"_s, QJsonObject { { u"de"_s, u"pending"_s } } } });
    EXPECT_FALSE(stored->hasChanges());
    EXPECT_TRUE(stored->canSave());
    // Fields only the service fills are not edits.
    MyPage serviceOnly = stored->page();
    serviceOnly.url = u"https://elsewhere"_s;
    serviceOnly.translations.clear();
    serviceOnly.sourceLang.reset();
    serviceOnly.works = { PageWork {} };
    serviceOnly.works[0].foundUrl = u"https://found"_s;
    MyPage withWork = stored->page();
    // The same work in both pages, local id included; within the work only foundUrl differs.
    withWork.works = { serviceOnly.works[0] };
    withWork.works[0].foundUrl.reset();
    stored->setPage(withWork);
    // The stored page has no works, so having one is a change in itself.
    EXPECT_TRUE(stored->hasChanges());
    stored->setPage(serviceOnly);
    EXPECT_TRUE(stored->hasChanges()); // the work is new, wherever its picture came from

    MyPage company = MyPageModel::defaultPersonalPage();
    company.kind = u"company"_s;
    // A name of nothing but white space counts as missing.
    company.name = u"  \n"_s;
    MyPageModel draft(*app, company, false, false);
    // The kind and name already differ from an empty page, yet without a nickname there is nothing
    // that could be saved.
    EXPECT_FALSE(draft.hasChanges()); // no nickname, no changes, whatever else is filled
    draft.setLine(u"We build"_s);
    EXPECT_FALSE(draft.hasChanges());
    draft.setNick(u"acme_co"_s);
    EXPECT_TRUE(draft.hasChanges());
    EXPECT_TRUE(draft.missingName());
    // The nickname has not been refused, so the missing name alone blocks the save.
    EXPECT_FALSE(draft.canSave()); // a company needs a name
    draft.setName(u"Acme"_s);
    EXPECT_FALSE(draft.missingName());
    EXPECT_FALSE(draft.link().has_value()); // no link before the first save

    // canSave by the nickname's state: "checking" allows it, the service has
    // the last word.
    const struct
    {
        QString nick;
        // No answer is prepared for nicknames that are judged without a request; it would be left
        // over for a later check.
        std::optional<Answer> check;
        NickState state;
        bool canSave;
    } states[] = {
        { u"acme_co"_s, Answer::error(503, u"busy"_s), NickState::Checking, true },
        { u"acme_co"_s, Answer::json(R"({"ok":true})"), NickState::Free, true },
        { u"acme_co"_s, Answer::json(R"({"ok":false,"reason":"taken"})"), NickState::Taken, false },
        { u"acme_co"_s, Answer::json(R"({"ok":false,"reason":"reserved"})"), NickState::Reserved, false },
        { u"acme_co"_s, Answer::json(R"({"ok":false,"reason":"rude"})"), NickState::Invalid, false },
        { u"acme"_s, std::nullopt, NickState::Invalid, false },
        { u""_s, std::nullopt, NickState::Empty, false },
    };
    // One model goes through all the rows, so each row also shows that the state of the row before
    // does not stick.
    for (const auto& c : states) {
        SCOPED_TRACE(int(c.state));
        if (c.check)
            server.answerOnce("GET", checkPath, *c.check);
        EXPECT_EQ(checked(draft, c.nick), c.state);
        EXPECT_EQ(draft.canSave(), c.canSave);
    }
}

TEST_F(PageModelTest, SaveSendsATidiedCopyAndTakesTheAnswer)
{
    // The edited page has white space to trim, blank entries to drop and links to complete, so one
    // save shows all of the tidying.
    MyPage page = MyPageModel::defaultPersonalPage(u"  Translator \n"_s);
    page.nick = u"ann_lee"_s;
    page.about = u"\tAbout\n"_s;
    // Two of the four tags are blank and must vanish; the other two keep their order.
    page.tags = { u" Qt "_s, u"   "_s, u""_s, u"C++"_s };
    page.links = { { u" example.com "_s }, { u"  "_s }, { u"HTTP://Shop.example/x"_s }, { u"HTTPS://Keep.Case"_s } };
    // The title is a bare address and both links are empty, so tidying moves the title into the
    // first link.
    PageWork pasted(std::nullopt, u" apps.example.com/app "_s, u""_s, u""_s, std::nullopt);
    // This one has an id, links and a picture. The title stays, as there is a link already.
    PageWork titled(u"W7"_s, u" My app "_s, u"http://a.example"_s, u"b.example"_s, u"https://pic"_s);
    page.works = { pasted, titled };
    MyPageModel model(*app, page, false, false);
    server.answerOnce("GET", checkPath, Answer::json(R"({"ok":true})"));
    run(model.checkNick());
    ASSERT_EQ(model.nickState(), NickState::Free);

    // The id P9 and the pending translation are not in what was sent, so finding them in the model
    // later proves that they came from the answer.
    const QJsonObject answer
        = pageJson({ { u"id"_s, u"P9"_s }, { u"translations"_s, QJsonObject { { u"de"_s, u"pending"_s } } } });
    server.answerOnce("POST", "/me/pages", Answer::json(bytesOf(answer)));
    run(model.save());

    // A page not stored yet is created with POST; the check of the nickname came before it.
    EXPECT_EQ(sent().last(), u"POST /me/pages"_s);
    const QJsonObject body = last().json().object();
    EXPECT_EQ(body.value(u"line"_s), u"Translator"_s);
    EXPECT_EQ(body.value(u"about"_s), u"About"_s);
    EXPECT_EQ(body.value(u"tags"_s).toArray(), (QJsonArray { u"Qt"_s, u"C++"_s }));
    EXPECT_EQ(body.value(u"links"_s).toArray(),
        (QJsonArray { QJsonObject { { u"url"_s, u"https://example.com"_s } },
            QJsonObject { { u"url"_s, u"https://Shop.example/x"_s } },
            QJsonObject { { u"url"_s, u"HTTPS://Keep.Case"_s } } }));
    // The new work goes without an id, so the service has to give it one. The picture's address of
    // the second work is not sent at all, and its plain http link has become https.
    EXPECT_EQ(body.value(u"works"_s).toArray(),
        (QJsonArray { QJsonObject { { u"title"_s, u""_s }, { u"url"_s, u"https://apps.example.com/app"_s },
                          { u"url2"_s, u""_s } },
            QJsonObject { { u"id"_s, u"W7"_s }, { u"title"_s, u"My app"_s }, { u"url"_s, u"https://a.example"_s },
                { u"url2"_s, u"https://b.example"_s } } }));
    // A personal page has no name of its own to send.
    EXPECT_FALSE(body.contains(u"name"_s));

    // The answer is now both copies; the edited copy kept what was typed until then.
    EXPECT_EQ(model.pageID(), u"P9"_s);
    // The whole page is compared, so anything typed that the answer does not repeat is gone, in
    // favour of what the service stored.
    EXPECT_EQ(model.page(), decodedPage(answer));
    EXPECT_EQ(model.nickState(), NickState::Mine);
    EXPECT_FALSE(model.hasChanges());
    // The flag must be down again once the answer has been taken.
    EXPECT_FALSE(model.saving());
    EXPECT_EQ(model.translation(), (pages::Translation { pages::Translation::State::Pending, 1 }));
    // The account's nickname follows its personal page.
    EXPECT_EQ(app->user()->nick, u"ann_lee"_s);

    // The next save of a stored page goes to its id.
    model.setAbout(u"More"_s);
    server.answerOnce("PUT", "/me/pages/P9", Answer::json(bytesOf(answer)));
    run(model.save());
    EXPECT_EQ(sent().last(), u"PUT /me/pages/P9"_s);
}

TEST_F(PageModelTest, ACompanySaveLeavesTheAccountsNicknameAndALegacySaveUsesTheOnePage)
{
    // The spaces around the name show that it is trimmed on the way out, as the other texts are.
    const auto company = storedModel({ { u"kind"_s, u"company"_s }, { u"name"_s, u"  Acme "_s } });
    company->setNick(u"acme_co"_s);
    run(company->checkNick());
    server.answerOnce("PUT", "/me/pages/P1",
        Answer::json(bytesOf(pageJson({ { u"kind"_s, u"company"_s }, { u"nick"_s, u"acme_co"_s } }))));
    run(company->save());
    EXPECT_EQ(last().json().object().value(u"name"_s), u"Acme"_s);
    // Still the account's old nickname, although the company page was saved with a new one.
    EXPECT_EQ(app->user()->nick, u"ann_old"_s);

    // Made from the account alone, this model loads and saves at /me/page. It keeps to that path
    // on save even though the answer it loaded has an id.
    MyPageModel legacy(*app);
    server.answerOnce("GET", "/me/page", Answer::json(bytesOf(pageJson({ { u"nick"_s, u"ann_old"_s } }))));
    run(legacy.load());
    legacy.setAbout(u"x"_s);
    server.answerOnce("PUT", "/me/page", Answer::json(bytesOf(pageJson({ { u"nick"_s, u"ann_old"_s } }))));
    // Set up after the load, so it counts only what the save does.
    const QSignalSpy userChanges(app.get(), &AppModel::userChanged);
    run(legacy.save());
    EXPECT_EQ(sent().last(), u"PUT /me/page"_s);
    EXPECT_EQ(userChanges.count(), 0); // the same nickname: the account is not touched
}

TEST_F(PageModelTest, NicknameRefusalsOfASaveSetTheStateOnlyInTheirOwnCase)
{
    // The status and the word must fit together. "nick_taken" with 409 sets Taken, but the same
    // word with 422 is an ordinary error and leaves the state at Mine.
    const struct
    {
        Answer answer;
        APIError error;
        NickState state;
    } cases[] = {
        { Answer::error(409, u"nick_taken"_s), APIError::conflict(u"nick_taken"_s), NickState::Taken },
        { Answer::error(422, u"nick_reserved"_s), APIError::invalid(u"nick_reserved"_s), NickState::Reserved },
        { Answer::error(422, u"nick_invalid"_s), APIError::invalid(u"nick_invalid"_s), NickState::Invalid },
        { Answer::error(422, u"nick_taken"_s), APIError::invalid(u"nick_taken"_s), NickState::Mine },
        { Answer::error(500, u"boom"_s), APIError::http(500, u"boom"_s), NickState::Mine },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.error.debugDescription().toStdString());
        const auto model = storedModel();
        model->setAbout(u"edited "_s);
        server.answerOnce("PUT", "/me/pages/P1", c.answer);
        // The caller gets the error in every case, also when the nickname's state already tells of
        // it.
        EXPECT_EQ(errorOf(model->save()), c.error);
        EXPECT_EQ(model->nickState(), c.state);
        // A failed save has to lower the flag too, or the page would look busy for good.
        EXPECT_FALSE(model->saving());
        EXPECT_EQ(model->about(), u"edited "_s); // nothing typed is lost
        EXPECT_TRUE(model->errorText().isEmpty()); // a save never sets the load error
    }
}

TEST_F(PageModelTest, NothingIsSentWhileThePageCannotBeSaved)
{
    const auto model = storedModel();
    // Three letters are too few, so the check ends at Invalid without a request.
    model->setNick(u"abc"_s);
    run(model->checkNick());
    ASSERT_FALSE(model->canSave());
    // Forgets what the setup sent, so that an empty list at the end speaks only for the calls
    // below.
    server.clearRequests();
    // Not being allowed to save is no error: the call ends quietly.
    EXPECT_EQ(errorOf(model->save()), std::nullopt);
    model->addWork();
    // A work just added has no id, so its picture would need the page saved first; as that is
    // blocked, the upload must not go out either.
    EXPECT_EQ(errorOf(model->uploadWorkImage("jpeg", model->page().works.last().localID)), std::nullopt);
    EXPECT_TRUE(server.requests().empty());
}

TEST_F(PageModelTest, ARereadTakesOnlyTheTranslations)
{
    const auto model
        = storedModel({ { u"translations"_s, QJsonObject { { u"de"_s, u"pending"_s }, { u"fr"_s, u"pending"_s } } } });
    model->setAbout(u"typed"_s);
    // The answer differs in the text as well, which makes it visible if a re-read takes more than
    // the translations.
    server.answerOnce("GET", "/me/pages/P1",
        Answer::json(bytesOf(pageJson({ { u"about"_s, u"service"_s },
            { u"translations"_s, QJsonObject { { u"de"_s, u"ready"_s }, { u"fr"_s, u"pending"_s } } } }))));
    run(model->refreshTranslations());
    EXPECT_EQ(model->translation(), (pages::Translation { pages::Translation::State::Pending, 1 }));
    EXPECT_EQ(model->about(), u"typed"_s);
    // The saved copy does not take the service's text either. It stays the base the edits are
    // compared with, so the typed text still counts as a change.
    EXPECT_EQ(model->saved()->about, u""_s);
    EXPECT_TRUE(model->hasChanges());
    EXPECT_EQ(model->readyLanguages(), QStringList { u"de"_s });
}

TEST_F(PageModelTest, LoadingThePersonalPage)
{
    {
        MyPageModel model(*app);
        // No page yet is not a failure: the model offers a new one to fill in, with no error text.
        server.answerOnce("GET", "/me/page", Answer::error(404, u"no page"_s));
        run(model.load());
        EXPECT_TRUE(model.loaded());
        EXPECT_EQ(model.page().line, u"Translator"_s); // the job title fills a new page
        EXPECT_FALSE(model.stored());
        EXPECT_EQ(model.nickState(), NickState::Empty);
        EXPECT_TRUE(model.errorText().isEmpty());
    }
    {
        MyPageModel model(*app);
        // Any other failure also ends as loaded, with the service's words as the error. The page
        // is then the plain default, without the job title that a 404 brings in.
        server.answerOnce("GET", "/me/page", Answer::error(500, u"down"_s));
        run(model.load());
        EXPECT_TRUE(model.loaded());
        EXPECT_EQ(model.errorText(), u"down"_s);
        EXPECT_EQ(model.page(), MyPageModel::defaultPersonalPage());
    }
    {
        MyPageModel model(*app);
        server.answerOnce("GET", "/me/page", Answer::json(bytesOf(pageJson())));
        run(model.load());
        EXPECT_EQ(model.nickState(), NickState::Mine);
        EXPECT_EQ(model.link(), DeepLink::webHost().prepend(u"https://"_s) + u"/@ann_lee"_s);
    }
}

// Lets an independent parser read the multipart body, so the test does not depend on the byte
// layout. The body goes through a file, which is deleted when the function ends, after Node has
// finished with it.
QJsonArray parsedByNode(const standin::RecordedRequest& request)
{
    QTemporaryFile file;
    EXPECT_TRUE(file.open());
    file.write(request.body);
    // Node opens the file by name, so the bytes must have left Qt's buffer first.
    file.flush();
    QProcess node;
    node.start(u"node"_s,
        { QStringLiteral(KIRUN_TEST_SOURCE_DIR "/tests/api/multipart-fields.mjs"), file.fileName(),
            QString::fromLatin1(request.header("Content-Type")) });
    EXPECT_TRUE(node.waitForFinished(30000));
    EXPECT_EQ(node.exitCode(), 0) << node.readAllStandardError().constData();
    return QJsonDocument::fromJson(node.readAllStandardOutput()).array();
}

TEST_F(PageModelTest, ANewWorksPictureSavesThePageThenGoesToTheWorkAtTheSamePosition)
{
    // One stored work stands before the new one, so a picture sent to the wrong position would go
    // to W1.
    const auto model = storedModel({ { u"works"_s,
        QJsonArray { QJsonObject {
            { u"id"_s, u"W1"_s }, { u"title"_s, u"One"_s }, { u"url"_s, u"https://one.example"_s } } } } });
    model->addWork();
    model->setWorkTitle(model->page().works[1].localID, u"Two"_s);
    // This local id belongs to the page before the save and is no longer found in the page that
    // the answer brings. The upload has to note the position, here 1, and take the id W2 from
    // there.
    const QString newWork = model->page().works[1].localID;

    // The service's copy carries the new work's id (and new local ids).
    const QJsonObject savedAnswer = pageJson({ { u"works"_s,
        QJsonArray {
            QJsonObject { { u"id"_s, u"W1"_s }, { u"title"_s, u"One"_s }, { u"url"_s, u"https://one.example"_s } },
            QJsonObject { { u"id"_s, u"W2"_s }, { u"title"_s, u"Two"_s } } } } });
    server.answerOnce("PUT", "/me/pages/P1", Answer::json(bytesOf(savedAnswer)));
    server.answerOnce("POST", "/me/pages/P1/works/W2/image", Answer::json(R"({"image_url":"https://pic/w2.jpg"})"));
    // 13 bytes: two, the nine of " picture " with its spaces, and two more. The outer ones are not
    // valid UTF-8, so a detour through text would change them.
    const QByteArray jpeg("\xff\xd8 picture \xff\xd9", 13);
    run(model->uploadWorkImage(jpeg, newWork));

    // The order matters: until the page is saved, there is no W2 to send the picture to.
    EXPECT_EQ(
        sent().mid(sent().size() - 2), (QStringList { u"PUT /me/pages/P1"_s, u"POST /me/pages/P1/works/W2/image"_s }));
    const QJsonArray fields = parsedByNode(last());
    ASSERT_EQ(fields.size(), 1);
    const QJsonObject field = fields[0].toObject();
    EXPECT_EQ(field.value(u"name"_s), u"file"_s);
    EXPECT_EQ(field.value(u"filename"_s), u"work.jpg"_s);
    EXPECT_EQ(field.value(u"type"_s), u"image/jpeg"_s);
    // Compared as bytes after base64, since JSON cannot carry them as they are.
    EXPECT_EQ(QByteArray::fromBase64(field.value(u"base64"_s).toString().toLatin1()), jpeg);

    EXPECT_EQ(model->page().works[1].imageUrl, u"https://pic/w2.jpg"_s);
    EXPECT_FALSE(model->hasChanges()); // written into both copies

    // Removing it: the same path, no body.
    server.answerOnce("DELETE", "/me/pages/P1/works/W2/image", Answer::noContent());
    // The local id is read afresh, because the save in between has replaced the works.
    run(model->removeWorkImage(model->page().works[1].localID));
    EXPECT_EQ(sent().last(), u"DELETE /me/pages/P1/works/W2/image"_s);
    // Absent, not an empty text.
    EXPECT_EQ(model->page().works[1].imageUrl, std::nullopt);
    EXPECT_FALSE(model->hasChanges());
}

TEST_F(PageModelTest, WorksAreSixAtMostAndRemovedByLocalId)
{
    const auto model = storedModel();
    // Two more than fit; the extra calls are ignored.
    for (int i = 0; i < 8; ++i)
        model->addWork();
    EXPECT_EQ(model->page().works.size(), MyPageModel::maxWorks);
    EXPECT_EQ(model->works()->count(), MyPageModel::maxWorks);
    // An unknown local id removes nothing, neither the first work nor the last.
    model->removeWork(u"nobody"_s);
    EXPECT_EQ(model->page().works.size(), 6);
    model->removeWork(model->page().works[2].localID);
    EXPECT_EQ(model->page().works.size(), 5);
    // The list model must lose the row as well, or the view would show a work that is gone.
    EXPECT_EQ(model->works()->count(), 5);
    // A work without an id has no picture to remove: nothing is sent.
    server.clearRequests();
    run(model->removeWorkImage(model->page().works[0].localID));
    EXPECT_TRUE(server.requests().empty());
}

TEST_F(PageModelTest, TheLogoGoesToACompanyPageThroughOnePathSegment)
{
    // The id has characters that mean something in an address. Put in raw, the slash would start a
    // new segment, the question mark a query and the hash a fragment.
    const QString hostile = u"../me?x=1#f"_s;
    const auto person = storedModel();
    // Clears the requests so far, so the empty list below speaks for the upload alone.
    server.clearRequests();
    run(person->uploadLogo("jpeg"));
    EXPECT_TRUE(server.requests().empty()); // a personal page has no logo

    const auto company = storedModel({ { u"id"_s, hostile }, { u"kind"_s, u"company"_s }, { u"name"_s, u"Acme"_s } });
    // The same id percent-encoded as one segment: / is %2F, ? is %3F, = is %3D and # is %23, while
    // the dots stay as they are.
    const QByteArray segment = "..%2Fme%3Fx%3D1%23f";
    server.answerOnce("POST", "/me/pages/" + segment + "/logo", Answer::json(R"({"logo_url":"https://pic/logo.jpg"})"));
    run(company->uploadLogo("jpeg"));
    // The recorded path is still encoded, so this compares what was really sent.
    EXPECT_EQ(last().path, "/me/pages/" + segment + "/logo");
    EXPECT_EQ(parsedByNode(last())[0].toObject().value(u"filename"_s), u"logo.jpg"_s);
    EXPECT_EQ(company->logoUrl(), u"https://pic/logo.jpg"_s);
    // The new address goes into the saved copy too; otherwise the upload would look like an edit
    // still to be saved.
    EXPECT_FALSE(company->hasChanges());

    server.answerOnce("DELETE", "/me/pages/" + segment + "/logo", Answer::noContent());
    run(company->removeLogo());
    EXPECT_EQ(last().method, "DELETE");
    // Removing builds its path in the same way, so the id must come out as one segment here too.
    EXPECT_EQ(last().path, "/me/pages/" + segment + "/logo");
    EXPECT_TRUE(company->logoUrl().isEmpty());
}

} // namespace
