// The screen's desktop actions through a stand-in xdg desktop portal on the
// test's private bus: the export chosen in the file chooser, the CSV saved
// where the person chose (and a place that cannot be written), and "Invite"
// copied and e-mailed.
#include "FakePortal.h"
#include "LinkedInViewsFixture.h"

#include <QClipboard>
#include <QDir>
#include <QGuiApplication>
#include <QTemporaryDir>

using namespace Qt::StringLiterals;
using namespace kirun;
using namespace kirun::test;
using standin::Answer;

namespace {

class LinkedInPortalTest : public LinkedInViewsTest
{
protected:
    void SetUp() override
    {
        LinkedInViewsTest::SetUp();
        ASSERT_TRUE(portal.started()) << "needs the test's session bus";
    }
    FakePortal portal;
    QTemporaryDir dir;
};

TEST_F(LinkedInPortalTest, TheChosenExportIsSentAndACancelSendsNothing)
{
    server.answer("GET", "/linkedin/contacts", Answer::json(listJson({})));
    server.answer("POST", "/linkedin/contacts", Answer::json(importAnswer));
    show();
    ASSERT_TRUE(waitUntil([&] { return shown(u"chooseFile"_s); }));

    // With no answer set the chooser ends without a file, which is the cancel of this test.
    portal.fileChooser().answer.reset();
    scene.clickVisible(u"chooseFile"_s);
    ASSERT_TRUE(waitUntil([&] { return portal.fileChooser().asked.size() == 1; }));
    // A request that must not come cannot be waited for, so the event loop gets 100 ms in which a
    // wrong one would arrive.
    spin(std::chrono::milliseconds(100));
    EXPECT_EQ(server.count("POST", "/linkedin/contacts"), 0);
    const FakeFileChooser::Asked& asked = portal.fileChooser().asked.first();
    EXPECT_EQ(asked.method, u"OpenFile"_s);
    ASSERT_EQ(asked.filters.size(), 2);
    EXPECT_EQ(asked.filters[0].name, u"LinkedIn export"_s);
    EXPECT_EQ(asked.filters[0].patterns, QStringList({ u"*.zip"_s, u"*.csv"_s, u"*.txt"_s }));
    EXPECT_EQ(asked.filters[1].patterns, QStringList({ u"*"_s }));

    // The literal is split because a hex escape takes in as many hex digits as follow: joined, the
    // F of First would become part of the last escape. The byte-order mark, the CRLF and the lone
    // CR would show in the comparison if the upload changed the text.
    const QByteArray bytes = "\xEF\xBB\xBF"
                             "First Name,Last Name\r\nAnn,Lee\r";
    QFile file(dir.filePath(u"Connections.csv"_s));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
    file.close();
    portal.fileChooser().answer = file.fileName();
    scene.clickVisible(u"chooseFile"_s);
    ASSERT_TRUE(waitUntil([&] { return server.count("POST", "/linkedin/contacts") == 1; }));
    for (const auto& request : server.requests()) {
        if (request.method == "POST") {
            EXPECT_EQ(request.body, bytes);
        }
    }
}

TEST_F(LinkedInPortalTest, DownloadWritesTheListOfTheMomentWhereChosenOrSaysWhyNot)
{
    serveNetwork();
    show();
    ASSERT_TRUE(waitUntil([&] { return shown(u"download"_s); }));
    LinkedInContactsModel* model = screenModel();
    ASSERT_NE(model, nullptr);

    // The list changed since it was drawn, with the same count: the file holds the new one.
    QByteArray renamed = network;
    // The replacement is case-sensitive, so the name changes while the lower-case profile address
    // keeps sophie, and the list stays at five contacts.
    renamed.replace("Sophie", "Sofia");
    server.answer("GET", "/linkedin/contacts", Answer::json(renamed));
    run(model->load());
    const QString target = dir.filePath(u"my contacts.csv"_s);
    portal.fileChooser().answer = target;
    scene.clickVisible(u"download"_s);
    ASSERT_TRUE(waitUntil([&] { return QFile::exists(target); }));
    QFile saved(target);
    ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
    EXPECT_EQ(saved.readAll(), model->csvText().toUtf8());
    EXPECT_TRUE(model->csvText().contains(u"Sofia,Laurent"_s));
    const FakeFileChooser::Asked& asked = portal.fileChooser().asked.last();
    EXPECT_EQ(asked.method, u"SaveFile"_s);
    EXPECT_EQ(asked.currentName, u"LinkedIn contacts.csv"_s);
    EXPECT_FALSE(shown(u"problemLine"_s));
    // Nothing of the list is left in the temporary folder.
    EXPECT_FALSE(QFile::exists(QDir::temp().filePath(u"LinkedIn contacts.csv"_s)));

    // A place that cannot be written: the system's words, nothing left behind.
    QFile blocker(dir.filePath(u"not-a-folder"_s));
    // A plain file in the place of the parent folder makes the next path impossible to open,
    // whatever rights the user has.
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    portal.fileChooser().answer = dir.filePath(u"not-a-folder/LinkedIn contacts.csv"_s);
    // Hidden files are listed too, so a half-written file under a dotted name would also count as
    // left behind.
    const QStringList before = QDir(dir.path()).entryList(QDir::Files | QDir::Hidden);
    scene.clickVisible(u"download"_s);
    ASSERT_TRUE(waitUntil([&] { return shown(u"problemLine"_s); }));
    EXPECT_FALSE(textOf(u"problemLine"_s).isEmpty());
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), before);
}

TEST_F(LinkedInPortalTest, InviteCopiesAndEmailsTheInvitationWithTheLink)
{
    serveNetwork();
    show();
    ASSERT_TRUE(waitUntil([&] { return findAll(u"inviteButton"_s).size() == 3; }));
    // The link is the invite_url of the served list, on its own line below the text.
    const QString invitation = u"Let's talk in KIRUN, with live translation\nhttps://kirun.app/i/sam"_s;

    mouseClick(findAll(u"inviteButton"_s).value(0));
    ASSERT_TRUE(waitUntil([&] { return !findAll(u"shareCopy"_s).isEmpty(); }));
    mouseClick(findAll(u"shareCopy"_s).value(0));
    EXPECT_TRUE(waitUntil([&] { return QGuiApplication::clipboard()->text() == invitation; }))
        << QGuiApplication::clipboard()->text().toStdString();

    mouseClick(findAll(u"inviteButton"_s).value(1));
    ASSERT_TRUE(waitUntil([&] { return !findAll(u"shareEmail"_s).isEmpty(); }));
    mouseClick(findAll(u"shareEmail"_s).value(0));
    // The list must hold exactly this one body, so the copy made before has not sent an e-mail as
    // well.
    EXPECT_TRUE(waitUntil([&] { return portal.email().bodies == QStringList { invitation }; }))
        << portal.email().bodies.join(u'|').toStdString();
}

} // namespace
