// The Messages settings section and the sync problem card over the notes
// model against the stand-in's notes service, in each state, with review
// pictures in English and Arabic under build/*/screens/ (notes-*.png).
#include "KirunKit/app/AppModel.h"
#include "KirunKit/design/InterfaceLocale.h"
#include "KirunKit/notes/NotesLinkModel.h"
#include "KirunKit/notes/NotesSync.h"
#include "Scene.h"
#include "Screens.h"
#include "SealedNotesService.h"
#include "Wait.h"
#include "tests/client/SessionFixture.h"

#include <QSettings>
#include <QTest>

#include <gtest/gtest.h>

namespace kirun::test {
namespace {

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;
using State = NotesSync::State;

// The Messages tab's card as the settings draw it, with the problem card as
// a conversation shows it above.
const char* harness = R"(
import QtQuick
import QtQuick.Layouts
import Kirun.Design
import Kirun.Notes

Rectangle {
    id: root
    required property NotesLinkModel notes
    property bool rightToLeft: false
    width: 520
    height: 760
    color: MacTheme.paper
    LayoutMirroring.enabled: rightToLeft
    LayoutMirroring.childrenInherit: true

    ColumnLayout {
        anchors.fill: parent
        anchors.margins: 20
        spacing: 16
        SyncProblemCard {
            Layout.fillWidth: true
            notes: root.notes
        }
        MacCardBox {
            Layout.fillWidth: true
            MacCap { title: qsTranslate("Mac", "Messages") }
            MessagesSection {
                objectName: "section"
                Layout.fillWidth: true
                notes: root.notes
            }
        }
        Item { Layout.fillHeight: true }
    }
}
)";

class NotesPictures : public SessionTest
{
protected:
    void SetUp() override
    {
        SessionTest::SetUp();
        storePair(oldPair);
        QSettings().clear();
        notes = new standin::SealedNotesService(server);
        app = std::make_unique<AppModel>(*session);
        User user;
        user.id = QUuid::fromString(u"6f1c2a3e-1b2c-4d5e-8f90-0123456789ab"_s);
        user.name = u"Ann"_s;
        user.uiLang = u"en"_s;
        user.onboarded = true;
        app->apply(user);
        sync = std::make_unique<NotesSync>(*app, keys);
        model = std::make_unique<NotesLinkModel>(*sync);
    }
    void TearDown() override
    {
        scene.close();
        InterfaceLocale::instance().setLocaleID(u"en"_s);
    }

    // Shows the section (which checks the key as it appears) and waits until
    // its actions are done.
    void show(bool rightToLeft)
    {
        InterfaceLocale::instance().setLocaleID(rightToLeft ? u"ar"_s : u"en"_s);
        ASSERT_TRUE(scene.showData(harness,
            { { u"notes"_s, QVariant::fromValue<QObject*>(model.get()) }, { u"rightToLeft"_s, rightToLeft } },
            { 520, 760 }, QUrl(u"qrc:/notes-pictures/Harness.qml"_s)));
        settle();
    }
    void settle()
    {
        ASSERT_TRUE(waitUntil([&] { return model->busy() == 0; }));
    }
    void picture(const QString& name) { EXPECT_FALSE(scene.picture(u"notes-"_s + name, 300ms).isNull()); }
    // Both languages of one state.
    void pictures(const QString& name, const std::function<void()>& reach)
    {
        for (const bool rightToLeft : { false, true }) {
            SCOPED_TRACE(rightToLeft ? "ar" : "en");
            show(rightToLeft);
            if (reach)
                reach();
            picture(name + (rightToLeft ? u"-ar"_s : u"-en"_s));
        }
    }
    void keepKey(const P256PrivateKey& key)
    {
        notes->publicKey = key.publicKey().text();
        run(keys->save(key.rawScalar(), u"6f1c2a3e-1b2c-4d5e-8f90-0123456789ab"_s));
    }
    qsizetype count(const char* method, const QByteArray& path) const { return server.count(method, path); }
    // Key by key, as a person types (the texts here are ASCII).
    void type(const QString& text)
    {
        for (const QChar character : text)
            QTest::keyClick(scene.window(), char(character.unicode()));
    }
    QObject* named(const char* name) const { return scene.root()->findChild<QObject*>(QString::fromLatin1(name)); }

    standin::SealedNotesService* notes = nullptr;
    std::shared_ptr<MemoryAccountKeyStore> keys = std::make_shared<MemoryAccountKeyStore>();
    std::unique_ptr<AppModel> app;
    std::unique_ptr<NotesSync> sync;
    std::unique_ptr<NotesLinkModel> model;
    Scene scene;
};

TEST_F(NotesPictures, TheKeyHereListsTheBrowsersAndSaysWhatHappened)
{
    keepKey(P256PrivateKey::generate());
    notes->addBrowser(u"b-1"_s, u"Firefox on Linux"_s, QDateTime::currentDateTimeUtc());
    notes->addBrowser(u"b-2"_s, u"Chrome on Windows"_s, QDateTime::currentDateTimeUtc());
    pictures(u"ready"_s, [&] {
        ASSERT_EQ(model->state(), State::Ready);
        ASSERT_EQ(model->browsers().size(), 2);
    });

    // A browser typed in waits for the confirmation.
    const QString browserKey = P256PrivateKey::generate().publicKey().text();
    const QString code = notes->addBrowserLink(browserKey, u"Safari on macOS"_s);
    pictures(u"confirm"_s, [&] {
        model->receive(u"KIRUN-LINK:"_s + code + u':' + browserKey);
        settle();
        ASSERT_EQ(model->askingLabel(), u"Safari on macOS");
    });

    // A disconnect the service refused.
    pictures(u"not-disconnected"_s, [&] {
        model->dismissAsked();
        server.answerOnce("DELETE", "/notes/devices/*", standin::Answer::error(503, u"down"_s));
        model->disconnect(u"b-1"_s);
        settle();
        ASSERT_EQ(model->said(), QCoreApplication::translate("Default", "Could not disconnect. Try again."));
    });
}

// Bare codes as the service issues them (most hold digits), typed into the
// sheet key by key: Connect takes each, the browser's confirmation shows
// (also for a browser the service names with no label) and its Connect hands
// that browser the key. Every showing of the sheet starts empty with the
// field taking the typing.
TEST_F(NotesPictures, BareCodesWithDigitsConnectThroughTheSheet)
{
    keepKey(P256PrivateKey::generate());
    model->setSleeper([](std::chrono::milliseconds) -> QCoro::Task<> { co_return; });
    show(false);
    ASSERT_EQ(model->state(), State::Ready);

    struct Case
    {
        QString code;
        QString typed;
        QString label;
    };
    std::vector<Case> cases;
    const auto hasDigit = [](const QString& code) {
        return std::any_of(code.begin(), code.end(), [](QChar symbol) { return symbol.isDigit(); });
    };
    while (cases.size() < 5) {
        const QString key = P256PrivateKey::generate().publicKey().text();
        const QString label = cases.size() == 4 ? QString() : u"Browser "_s + QString::number(cases.size() + 1);
        const QString code = notes->addBrowserLink(key, label);
        if (!hasDigit(code)) {
            notes->browserLinks.remove(code);
            continue;
        }
        // As the browser shows it, in lower case with a space, bare.
        QString typed = code.left(5) + u'-' + code.mid(5);
        if (cases.size() % 3 == 1)
            typed = code.left(5).toLower() + u' ' + code.mid(5).toLower();
        else if (cases.size() % 3 == 2)
            typed = u"  "_s + code + u' ';
        cases.push_back({ code, typed, label });
    }

    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed.toStdString());
        scene.clickVisible(u"connectDevice");
        QObject& sheet = needObject(scene.root(), u"scanSheet");
        ASSERT_TRUE(waitUntil([&] { return sheet.property("opened").toBool(); }));
        QQuickItem& field = scene.need(u"linkCodeField");
        EXPECT_EQ(textOf(&field), QString()) << "each showing starts empty";
        EXPECT_TRUE(field.hasActiveFocus());
        // One symbol short first: no code, no ten letters.
        type(c.typed.trimmed().chopped(1));
        EXPECT_FALSE(scene.item(u"connectLinkCode")->isEnabled());
        type(c.typed.trimmed().right(1));
        EXPECT_TRUE(scene.item(u"connectLinkCode")->isEnabled());
        scene.clickVisible(u"connectLinkCode");
        settle();
        ASSERT_TRUE(model->asking()) << model->said().toStdString();
        ASSERT_TRUE(waitUntil([&] { return scene.shown(u"confirmConnect"); }));
        EXPECT_EQ(scene.textOf(u"connectTitle"),
            c.label.isEmpty() ? QCoreApplication::translate("Default", "Connect this browser?")
                              : QCoreApplication::translate("Default", "Connect %1?").arg(c.label));
        if (c.label.isEmpty())
            picture(u"confirm-unlabelled-en"_s);
        scene.clickVisible(u"confirmConnect");
        settle();
        EXPECT_EQ(count("POST", "/notes/link/" + c.code.toUtf8()), 1);
        EXPECT_FALSE(notes->browserLinks.contains(c.code)) << "answered";
        EXPECT_FALSE(scene.shown(u"confirmConnect"));
    }
}

TEST_F(NotesPictures, TheKeyElsewhereAsksForALinkAndShowsTheCode)
{
    notes->publicKey = P256PrivateKey::generate().publicKey().text();
    notes->heldElsewhere = true;
    pictures(u"needs-link"_s, [&] {
        ASSERT_EQ(model->state(), State::NeedsLink);
        EXPECT_TRUE(named("section"));
    });
    pictures(u"linking"_s, [&] {
        model->showCode();
        ASSERT_TRUE(waitUntil([&] { return model->state() == State::Linking; }));
        EXPECT_EQ(model->code().size(), 11); // "ABCDE FGHJK"
        EXPECT_EQ(model->code().at(5), u' ');
    });
}

TEST_F(NotesPictures, AnUnreachableServiceOffersToTryAgain)
{
    server.answer("GET", "/notes/key", standin::Answer::error(503, u"down"_s));
    pictures(u"failed"_s, [&] { ASSERT_EQ(model->state(), State::Failed); });
}

} // namespace
} // namespace kirun::test
