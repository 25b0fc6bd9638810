// Linking this device with Node as the browser that holds the account key,
// and handing the key to browsers that Node plays.
#include "KirunKit/history/LocalHistory.h"
#include "KirunKit/notes/KeyJWK.h"
#include "NotesFixture.h"

#include <QCoro/QCoroTimer>
#include <QElapsedTimer>
#include <QJsonDocument>
#include <QTemporaryDir>

namespace kirun::test {
namespace {

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;
using State = NotesSync::State;

// Makes the wait between polls 20 ms, whatever length is asked for. It still suspends, so the
// event loop gets to run between two polls.
QCoro::Task<> shortWait(std::chrono::milliseconds)
{
    co_await QCoro::sleepFor(20ms);
}

class LinkTest : public NotesTest
{
protected:
    void SetUp() override
    {
        NotesTest::SetUp();
        // The browser holds the account key; this device has none.
        browser = node.one({ { u"op"_s, u"gen"_s } });
        QJsonObject jwk = browser[u"jwk"_s].toObject();
        jwk.remove(u"ext"_s); // as the browser client hands it over
        jwk.remove(u"key_ops"_s);
        handOver = QJsonDocument(jwk).toJson(QJsonDocument::Compact);
        notes->publicKey = browser[u"pub"_s].toString();
        // The registered key is held elsewhere, so the check ends in NeedsLink instead of starting
        // over, and linking is the way to the key.
        notes->heldElsewhere = true;
        run(sync->check());
        ASSERT_EQ(sync->state(), State::NeedsLink);
    }

    // Node seals `plaintext` to the link key this device registered for `code`.
    QString sealedToLink(const QString& code, const QByteArray& plaintext, const char* label = "kirun-link-v1")
    {
        // The link key is on the service only once the link is registered, so this is called after
        // waitForLinking(). Another label makes a box that is sealed to the right key and still
        // does not open.
        return node
            .one({ { u"op"_s, u"seal"_s }, { u"pub"_s, notes->deviceLinks.value(code).publicKey },
                { u"label"_s, QString::fromLatin1(label) }, { u"data"_s, b64(plaintext) } })[u"box"_s]
            .toString();
    }

    bool waitForLinking()
    {
        return waitUntil([&] { return sync->state() == State::Linking; });
    }

    QJsonObject browser;
    QByteArray handOver;
};

TEST_F(LinkTest, TheBrowsersKeyArrivesOnTheSecondPollAndOpensTheHistory)
{
    QList<qint64> polls;
    QElapsedTimer clock;
    clock.start();
    QObject::connect(&server, &standin::StandIn::requestRecorded, [&](const standin::RecordedRequest& request) {
        if (request.path.endsWith("/box"))
            polls.append(clock.elapsed());
    });
    // No sleeper is set in this test, because the real wait between polls is what it measures.
    sync->startLinking();
    ASSERT_TRUE(waitForLinking());
    const QString code = sync->linkCode();
    EXPECT_EQ(sync->displayCode(), code.first(5) + u' ' + code.sliced(5));
    EXPECT_EQ(notes->deviceLinks.value(code).label, u"iPhone");
    ASSERT_TRUE(waitUntil([&] { return polls.size() == 1; }, 5s));
    // The answer goes in only after the first poll was seen, so it is the second that brings the
    // box.
    notes->answerDeviceLink(code, sealedToLink(code, handOver));
    ASSERT_TRUE(waitUntil([&] { return sync->state() == State::Ready; }, 5s));
    ASSERT_EQ(polls.size(), 2);
    // The wait is 2 s; the first poll's own round trip adds to the gap on a busy machine.
    EXPECT_GE(polls[1] - polls[0], 1900);
    EXPECT_LT(polls[1] - polls[0], 8000);
    EXPECT_EQ(sync->key()->publicKey().text(), browser[u"pub"_s].toString());
    EXPECT_EQ(run(keys->load(accountA)), sync->key()->rawScalar());

    // The next pull opens what the browser sealed.
    QTemporaryDir folder;
    LocalHistory* history = LocalHistory::forAccount(QUuid::fromString(accountA), folder.path());
    const QByteArray record
        = R"({"id":"w1","at":"2026-12-01T10:00:00Z","kind":"text","mine":true,"text":"from the browser"})";
    // Sealed to the browser's public key, which is now this device's own, so opening it shows that
    // the private half came over intact.
    notes->addHistory(accountB,
        node.one({ { u"op"_s, u"seal"_s }, { u"pub"_s, browser[u"pub"_s] }, { u"label"_s, u"kirun-note-v1"_s },
            { u"data"_s, b64(record) } })[u"box"_s]
            .toString());
    run(sync->pull(history));
    ASSERT_EQ(history->notes(accountB).size(), 1);
    EXPECT_EQ(history->notes(accountB)[0].text, u"from the browser");
}

TEST_F(LinkTest, WhatEndsALinkWithoutAKey)
{
    sync->setSleeper(shortWait);
    const QByteArray otherKey = KeyJWK::exportKey(P256PrivateKey::generate());
    const struct
    {
        const char* name;
        // A function, because a box can be sealed only once the run has its code and link key.
        std::function<QString(const QString& code)> box;
    } cases[] = {
        { "a box under the note label",
            [&](const QString& code) { return sealedToLink(code, handOver, "kirun-note-v1"); } },
        { "another key than the account's", [&](const QString& code) { return sealedToLink(code, otherKey); } },
        { "no key inside", [&](const QString& code) { return sealedToLink(code, "{\"d\":1}"); } },
    };
    // Each case ends in NeedsLink and not in Failed, and the store stays empty. The second box
    // opens well and holds a valid key, but not the account's, so the key is compared before it is
    // kept.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        sync->startLinking();
        ASSERT_TRUE(waitForLinking());
        notes->answerDeviceLink(sync->linkCode(), c.box(sync->linkCode()));
        ASSERT_TRUE(waitUntil([&] { return sync->state() == State::NeedsLink; }));
        EXPECT_FALSE(sync->hasKey());
        EXPECT_EQ(run(keys->load(accountA)), std::nullopt);
    }

    // Expired at once: no poll at all.
    server.clearRequests();
    notes->linkMinutes = -1;
    sync->startLinking();
    // The state is NeedsLink from the start, so the wait also looks for the POST to know that the
    // run began. The link's end lies in the past, and the 100 ms that follow would leave room for
    // about five polls of 20 ms.
    ASSERT_TRUE(waitUntil([&] { return sync->state() == State::NeedsLink && count("POST", "/notes/link") == 1; }));
    spin(100ms);
    EXPECT_EQ(server.requests().size(), 1u);

    // A code that is not this key's (letter case counts) fails the link.
    const auto refused = [&](const QByteArray& answer) {
        server.answerOnce("POST", "/notes/link", standin::Answer::json(answer));
        sync->startLinking();
        return waitUntil([&] { return sync->state() == State::Failed; });
    };
    EXPECT_TRUE(refused(R"({"code":"ABCDEFGHJK","expires_at":"2099-01-01T00:00:00Z"})"));
    sync->cancelLinking();
    EXPECT_EQ(sync->state(), State::Failed); // a cancel leaves other states alone
}

TEST_F(LinkTest, AStaleRunChangesNothingOfTheCurrentOne)
{
    sync->setSleeper(shortWait);
    sync->startLinking();
    ASSERT_TRUE(waitForLinking());
    const QString first = sync->linkCode();
    // Its next poll is held until the second run shows its own code.
    server.answerOnce("GET", "/notes/link/" + first.toLatin1() + "/box", standin::Answer::json("{}").hold());
    ASSERT_TRUE(waitUntil([&] { return server.heldCount() == 1; }));
    sync->startLinking();
    ASSERT_TRUE(waitUntil([&] { return sync->state() == State::Linking && sync->linkCode() != first; }));
    const QString second = sync->linkCode();
    // The first link now holds the real key. The held answer has no box in it, so a stale run that
    // went on would poll again, find the key and turn Ready. The 300 ms leave room for about 15
    // such polls.
    notes->answerDeviceLink(first, sealedToLink(first, handOver));
    server.releaseAll();
    spin(300ms);
    EXPECT_EQ(sync->state(), State::Linking);
    EXPECT_EQ(sync->linkCode(), second);
    EXPECT_FALSE(sync->hasKey());
    sync->cancelLinking();
    EXPECT_EQ(sync->state(), State::NeedsLink);
}

class BrowserTest : public NotesTest
{
protected:
    void SetUp() override
    {
        NotesTest::SetUp();
        readyWith(account);
        const QJsonObject made = node.one({ { u"op"_s, u"gen"_s } });
        browserKey = made[u"pub"_s].toString();
        browserJwk = made[u"jwk"_s].toObject();
        // Node works out the code from the browser's public key by itself. The service's code for
        // the same key has to be equal, or the look-ups by this code would not find the link.
        code = node.one({ { u"op"_s, u"code"_s }, { u"pub"_s, browserKey } })[u"code"_s].toString();
        notes->addBrowserLink(browserKey, u"Firefox on Linux"_s);
    }

    // What Node, as the browser, finds in the box the service passed on.
    QString keyNodeReceived()
    {
        // This reads the last request, so it has to be called right after the approval, before
        // anything else is asked. Node opens the box with the browser's private key, imports the
        // key inside and gives back its public half; when that equals the account's, the private
        // key has arrived.
        const auto& last = server.requests().back();
        EXPECT_EQ(last.path, "/notes/link/" + code.toLatin1());
        const QJsonObject opened = node.one({ { u"op"_s, u"open"_s }, { u"jwk"_s, browserJwk },
            { u"label"_s, u"kirun-link-v1"_s }, { u"box"_s, last.json().object()[u"box"_s] } });
        const QJsonObject imported
            = node.one({ { u"op"_s, u"importJwk"_s }, { u"jwk"_s, QString::fromUtf8(unb64(opened[u"data"_s])) } });
        return imported[u"pub"_s].toString();
    }

    const P256PrivateKey account = P256PrivateKey::generate();
    QString browserKey;
    QJsonObject browserJwk;
    QString code;
};

TEST_F(BrowserTest, ALinkTextOrABareCodeHandsTheBrowserTheAccountKey)
{
    // The code is in lower case and a line break ends the text. parse() takes both, and the
    // approval still goes out under the code in its own letter case, as keyNodeReceived() checks
    // in the path.
    const std::optional<LinkRequest> request
        = LinkRequest::parse(QString(u"KIRUN-LINK:"_s + code.toLower() + u':' + browserKey + u"\n"_s));
    ASSERT_TRUE(request);
    const LinkInfo info = run(sync->lookUpBrowser(*request));
    EXPECT_EQ(info.label, u"Firefox on Linux");
    run(sync->approveBrowser(request->code, request->publicKey));
    EXPECT_EQ(keyNodeReceived(), account.publicKey().text());
    run(sync->loadBrowsers());
    EXPECT_EQ(sync->browserLabels(), QStringList { u"Firefox on Linux"_s });

    // The code follows from the key, so the same browser asking again has the same code, and the
    // new label shows which link was found.
    notes->addBrowserLink(browserKey, u"Firefox again"_s);
    const QString hyphen = code.first(5) + u'-' + code.sliced(5);
    const QString spaced = QString(code.first(5) + u' ' + code.sliced(5)).toLower();
    for (const QString& typed : { hyphen, spaced }) {
        SCOPED_TRACE(typed.toStdString());
        // A typed code brings no key with it; lookUpCode() fills in the one the service names, and
        // the approval further down uses that.
        const auto [bare, looked] = run(sync->lookUpCode(typed));
        EXPECT_EQ(bare.publicKey, browserKey);
        EXPECT_EQ(looked.label, u"Firefox again");
    }
    const auto [bare, looked] = run(sync->lookUpCode(code));
    run(sync->approveBrowser(bare.code, bare.publicKey));
    EXPECT_EQ(keyNodeReceived(), account.publicKey().text());
}

TEST_F(BrowserTest, AnotherKeyUnderTheCodeIsNotTheSameBrowser)
{
    const QString otherKey = node.one({ { u"op"_s, u"gen"_s } })[u"pub"_s].toString();
    // The service now names a key that the code does not belong to. A link text shows this by the
    // key it carries, a bare code because codes are derived from keys. Either look-up fails, and
    // nothing is posted to the link.
    notes->browserLinks[code].publicKey = otherKey;
    const LinkRequest request = *LinkRequest::parse(QString(u"KIRUN-LINK:"_s + code + u':' + browserKey));
    // The task is taken as auto because the two look-ups return different types. When no problem
    // is thrown the result is empty, which equals no kind.
    const auto kindOf = [](auto task) {
        try {
            run(std::move(task));
        } catch (const NotesSync::Problem& problem) {
            return std::optional(problem.kind());
        }
        return std::optional<NotesSync::Problem::Kind>();
    };
    EXPECT_EQ(kindOf(sync->lookUpBrowser(request)), NotesSync::Problem::Kind::notTheSameBrowser);
    EXPECT_EQ(kindOf(sync->lookUpCode(code)), NotesSync::Problem::Kind::notTheSameBrowser);
    EXPECT_EQ(count("POST", QString(u"/notes/link/"_s + code).toLatin1().constData()), 0);

    notes->publicKey = P256PrivateKey::generate().publicKey().text();
    notes->heldElsewhere = true;
    run(sync->check());
    server.clearRequests();
    EXPECT_EQ(kindOf(sync->lookUpBrowser(request)), NotesSync::Problem::Kind::notReady);
    EXPECT_TRUE(server.requests().empty());
}

TEST_F(BrowserTest, AFailedDisconnectKeepsTheBrowserListed)
{
    notes->addBrowser(u"b-1"_s, u"Chrome"_s, QDateTime::currentDateTimeUtc());
    notes->addBrowser(u"b-2"_s, u"Safari"_s, QDateTime::currentDateTimeUtc());
    run(sync->loadBrowsers());
    ASSERT_EQ(sync->browsers().size(), 2);
    server.answerOnce("DELETE", "/notes/devices/*", standin::Answer::error(503, u"down"_s));
    // The failed call returns false and keeps both browsers in their order, so the same entry can
    // be tried again; it leaves the list when the service has taken the request.
    EXPECT_FALSE(run(sync->disconnectBrowser(sync->browsers()[0])));
    EXPECT_EQ(sync->browserLabels(), (QStringList { u"Chrome"_s, u"Safari"_s }));
    EXPECT_TRUE(run(sync->disconnectBrowser(sync->browsers()[0])));
    EXPECT_EQ(sync->browserLabels(), QStringList { u"Safari"_s });
    // A load replaces the list and does not add to it, so an empty answer empties it.
    server.answer("GET", "/notes/devices", standin::Answer::json("[]"));
    run(sync->loadBrowsers());
    EXPECT_TRUE(sync->browsers().isEmpty());
}

} // namespace
} // namespace kirun::test
