// What the Messages section and the problem card do through their model:
// status lines, the confirmation, the list reloaded after "Connected", the
// link ended when the section goes, and the sheet's letter rule.
#include "KirunKit/notes/NotesLinkModel.h"

#include "NotesFixture.h"

#include <QCoreApplication>

namespace kirun::test {
namespace {

using namespace Qt::StringLiterals;
using State = NotesSync::State;

TEST(LinkCodeSheet, TenLettersOfAnyScriptAndTheCaseKept)
{
    // acceptedCode() counts letters, not characters: fewer than ten give an empty text.
    // "ABCDEFGH-12" has 11 characters but 8 letters, while three full-width letters and seven kana
    // make ten. Spaces and tabs at the ends are cut, a line break is not. Whether such a code
    // exists is not asked here.
    const struct
    {
        QString typed;
        QString handed;
    } cases[] = {
        { u""_s, u""_s },
        { u"     "_s, u""_s },
        { u"ABCDEFGH-12"_s, u""_s }, // eight letters
        { u"  abcdeFGHJK\t"_s, u"abcdeFGHJK"_s }, // trimmed, case kept
        { u"ABCDE FGHJK"_s, u"ABCDE FGHJK"_s },
        { u"abcde-fghjk\n"_s, u"abcde-fghjk\n"_s }, // line breaks stay
        { u"абвгдежзий"_s, u"абвгдежзий"_s }, // letters of any script
        { u"ＡＢＣあいうえおかき"_s, u"ＡＢＣあいうえおかき"_s },
        { u"1234567890:+/="_s, u""_s },
        { u"KIRUN-LINK:ABCDEFGHJK:BEre+/=="_s, u"KIRUN-LINK:ABCDEFGHJK:BEre+/=="_s },
    };
    for (const auto& c : cases)
        EXPECT_EQ(NotesLinkModel::acceptedCode(c.typed), c.handed) << c.typed.toStdString();
}

class LinkModelTest : public NotesTest
{
protected:
    void SetUp() override
    {
        NotesTest::SetUp();
        readyWith(key);
        linkModel = std::make_unique<NotesLinkModel>(*sync);
        // Node makes a whole key pair, but only the public half is kept, as no test here opens
        // what the browser is sent.
        const QJsonObject browser = node.one({ { u"op"_s, u"gen"_s } });
        browserKey = browser[u"pub"_s].toString();
        code = notes->addBrowserLink(browserKey, u"Firefox on Linux"_s);
        model().setSleeper([this](std::chrono::milliseconds duration) { return pause(duration); });
    }

    // Takes the place of the model's wait: it notes the length and ends at once. The sleeper
    // lambda only calls this member coroutine, because a lambda that is itself a coroutine reads
    // its captures from the lambda object, which must then outlive it.
    QCoro::Task<> pause(std::chrono::milliseconds duration)
    {
        paused.append(duration);
        co_return;
    }

    // The model's calls return before their work is done. This waits until no work is running, so
    // a call has to count itself as busy before it returns.
    bool settled()
    {
        return waitUntil([&] { return model().busy() == 0; });
    }
    QString notFromYourAccount() const
    {
        return QCoreApplication::translate(
            "Default", "That code is not from your account. Open Conversations on %1 and scan again.")
            .arg(model().webHost());
    }

    const P256PrivateKey key = P256PrivateKey::generate();
    // Refers to the sync of the base fixture. Members of a derived class are destroyed before
    // those of its base, so the model goes first.
    std::unique_ptr<NotesLinkModel> linkModel;
    NotesLinkModel& model() const { return *linkModel; }
    QString browserKey;
    QString code;
    QList<std::chrono::milliseconds> paused;
};

TEST_F(LinkModelTest, ALinkTextIsConfirmedThenConnectedAndTheListReloaded)
{
    model().receive(QString(u"KIRUN-LINK:"_s + code + u':' + browserKey));
    ASSERT_TRUE(settled());
    EXPECT_EQ(model().askingLabel(), u"Firefox on Linux");
    EXPECT_EQ(count("POST", "/notes/link/*"), 0); // nothing sent before "Connect"

    server.clearRequests();
    model().connectAsked();
    // The question is gone as soon as it is answered, before the approval has run its course.
    EXPECT_EQ(model().askingLabel(), u"");
    ASSERT_TRUE(settled());
    EXPECT_EQ(model().said(), u"Connected: Firefox on Linux");
    EXPECT_EQ(paused, QList<std::chrono::milliseconds> { NotesLinkModel::reloadDelay });
    // The approval, then the list once the pause is over.
    ASSERT_GE(server.requests().size(), 2u);
    EXPECT_EQ(server.requests()[0].method, "POST");
    EXPECT_EQ(server.requests()[1].path, "/notes/devices");
    EXPECT_EQ(model().browsers().size(), 1);

    model().clearSaid();
    EXPECT_EQ(model().said(), u"");
}

TEST_F(LinkModelTest, WhatIsNotFromThisAccountSaysSo)
{
    const QString otherKey = node.one({ { u"op"_s, u"gen"_s } })[u"pub"_s].toString();
    const QString unknownCode = standin::SealedNotesService::linkCode(otherKey);
    const QString unknownText = u"KIRUN-LINK:"_s + unknownCode + u':' + otherKey;
    // Plain words, a well-formed link text the service has no link for, and the bare code of that
    // link: all end in the same line. What was said is cleared first, so that each round proves
    // its own.
    for (const QString& text : { u"hello"_s, unknownText, unknownCode }) {
        SCOPED_TRACE(text.toStdString());
        model().clearSaid();
        model().receive(text);
        ASSERT_TRUE(settled());
        EXPECT_EQ(model().said(), notFromYourAccount());
        EXPECT_EQ(model().askingLabel(), u"");
    }
    // A bare code is taken as typed in its display shapes.
    model().receive(QString(code.first(5).toLower() + u'-' + code.sliced(5).toLower()));
    ASSERT_TRUE(settled());
    EXPECT_EQ(model().askingLabel(), u"Firefox on Linux");
    model().dismissAsked();
    EXPECT_EQ(model().askingLabel(), u"");

    // A refused approval.
    model().receive(code);
    ASSERT_TRUE(settled());
    server.answerOnce("POST", "/notes/link/*", standin::Answer::error(500, u"no"_s));
    model().connectAsked();
    ASSERT_TRUE(settled());
    EXPECT_EQ(model().said(), QCoreApplication::translate("Default", "Could not connect. Try again."));
}

TEST_F(LinkModelTest, AFailedDisconnectSaysSoAndTheNextTryClearsIt)
{
    notes->addBrowser(u"b-1"_s, u"Chrome"_s, QDateTime::currentDateTimeUtc());
    run(sync->loadBrowsers());
    server.answerOnce("DELETE", "/notes/devices/*", standin::Answer::error(503, u"down"_s));
    model().disconnect(u"b-1"_s);
    ASSERT_TRUE(settled());
    EXPECT_EQ(model().said(), QCoreApplication::translate("Default", "Could not disconnect. Try again."));
    // The link from SetUp still waits for approval and is not listed, so the one entry is b-1.
    EXPECT_EQ(model().browsers().size(), 1);

    model().disconnect(u"b-1"_s);
    ASSERT_TRUE(settled());
    EXPECT_EQ(model().said(), u"");
    EXPECT_TRUE(model().browsers().isEmpty());
}

TEST_F(LinkModelTest, LeavingTheSectionEndsThisDevicesLink)
{
    notes->publicKey = P256PrivateKey::generate().publicKey().text();
    notes->heldElsewhere = true;
    model().appear();
    ASSERT_TRUE(settled());
    ASSERT_EQ(model().state(), State::NeedsLink);
    model().showCode();
    ASSERT_TRUE(waitUntil([&] { return model().state() == State::Linking; }));
    // Eleven characters: the ten of the code and the separator of its display form.
    EXPECT_EQ(model().code().size(), 11);
    // This takes effect at once: the state and the code are read with no wait in between.
    model().disappear();
    EXPECT_EQ(model().state(), State::NeedsLink);
    EXPECT_EQ(model().code(), u"");
}

} // namespace
} // namespace kirun::test
