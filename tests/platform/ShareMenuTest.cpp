// The share menu: "Copy" replaces the clipboard, "Email…" hands the text to
// the desktop portal's e-mail composer (a stand-in on the test's private
// bus), or, without a portal, to the desktop as a mailto: address.
#include "FakePortal.h"
#include "InterfaceLanguage.h"
#include "KirunKit/design/InterfaceLocale.h"
#include "Screens.h"
#include "Wait.h"
#include "platform/DesktopPortal.h"
#include "platform/InvitationMail.h"

#include <QClipboard>
#include <QCoreApplication>
#include <QDBusConnection>
#include <QDesktopServices>
#include <QGuiApplication>
#include <QMimeData>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickWindow>
#include <QUrlQuery>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace kirun;

namespace {

// Receives what the desktop would open for mailto: addresses.
class MailHandler : public QObject
{
    Q_OBJECT
public:
    QList<QUrl> opened;
public Q_SLOTS:
    // QDesktopServices finds this slot by the name given to setUrlHandler, so it has to stay a
    // slot taking one QUrl.
    void open(const QUrl& address) { opened << address; }
};

// Holds the characters a mailto query can lose: unescaped, the & would end the body after x=1, the
// # would start the URL's fragment, and the line breaks have to be percent-encoded.
const QString text = u"Let's talk in KIRUN, with live translation\n\nhttps://kirun.app/@anna?x=1&y=2+3#top"_s;

class ShareMenuTest : public ::testing::Test
{
protected:
    // Builds a real window around the menu from inline QML. A failed assertion here keeps the test
    // body from running.
    void SetUp() override
    {
        // Has to come before setData, which resolves the import of Kirun.Platform.
        engine.addImportPath(u"qrc:/qt/qml"_s);
        QQmlComponent component(&engine);
        component.setData(R"(
            import QtQuick
            import Kirun.Platform
            Window {
                width: 300; height: 200
                property alias menu: menu
                property bool rightToLeft: false
                Item {
                    anchors.fill: parent
                    LayoutMirroring.enabled: rightToLeft
                    LayoutMirroring.childrenInherit: true
                    ShareMenu { id: menu; shareText: "placeholder" }
                }
            })",
            QUrl(u"qrc:/test/ShareWindow.qml"_s));
        // create() gives null when the QML has errors; the cast passes the null on and the
        // assertion prints them. The caller owns the created window.
        window.reset(qobject_cast<QQuickWindow*>(component.create()));
        ASSERT_TRUE(window) << component.errorString().toStdString();
        menu = window->property("menu").value<QObject*>();
        ASSERT_TRUE(menu);
        // The text is set from C++ so that its quotes and line breaks need no escaping in the QML
        // source.
        menu->setProperty("shareText", text);
    }

    // Finds the entry by its objectName and emits its triggered signal, so the menu need not be
    // open or the window shown.
    void choose(const char* item)
    {
        QObject* entry = window->findChild<QObject*>(QString::fromLatin1(item));
        ASSERT_TRUE(entry) << item;
        QMetaObject::invokeMethod(entry, "triggered");
    }

    // Declared before the window so that it is destroyed after it: QML objects must not outlive
    // their engine.
    QQmlEngine engine;
    std::unique_ptr<QQuickWindow> window;
    // Belongs to the window's object tree; not owned here.
    QObject* menu = nullptr;
};

TEST_F(ShareMenuTest, CopyLeavesOnlyTheTextOnTheClipboard)
{
    // The clipboard takes ownership of this object in setMimeData. Its HTML would still be there
    // if copying replaced only the plain text.
    auto* earlier = new QMimeData;
    earlier->setText(u"earlier"_s);
    earlier->setHtml(u"<b>earlier</b>"_s);
    QGuiApplication::clipboard()->setMimeData(earlier);
    choose("shareCopy");
    EXPECT_EQ(QGuiApplication::clipboard()->text(), text);
    EXPECT_FALSE(QGuiApplication::clipboard()->mimeData()->hasHtml());
}

TEST_F(ShareMenuTest, EmailGoesToThePortalsComposerWithTheTextAsBody)
{
    if (!QDBusConnection::sessionBus().isConnected())
        GTEST_SKIP() << "no session bus";
    test::FakePortal portal;
    ASSERT_TRUE(portal.started());
    MailHandler mail;
    // Registered although the portal should take the mail, so that a mailto: address opened as
    // well is caught.
    QDesktopServices::setUrlHandler(u"mailto"_s, &mail, "open");
    choose("shareEmail");
    ASSERT_TRUE(test::waitUntil([&] { return !portal.email().bodies.isEmpty(); }));
    EXPECT_EQ(portal.email().bodies, QStringList { text });
    // Keeps the event loop running a little longer, as a second, late hand-over would come only
    // after the portal got its mail.
    test::spin(std::chrono::milliseconds(200));
    EXPECT_TRUE(mail.opened.isEmpty());
    QDesktopServices::unsetUrlHandler(u"mailto"_s);
}

TEST_F(ShareMenuTest, WithoutAPortalTheDesktopGetsAMailtoAddressKeepingEveryCharacter)
{
    // The service name is process-wide and outlives the fixture, so it is put back below.
    const QString before = platform::desktopPortalService();
    // A name nobody owns on the bus: process 4242 asks for org.kirun.test.noportal.p4242. The p is
    // needed because a part of a well-known bus name may not begin with a digit.
    platform::setDesktopPortalService(u"org.kirun.test.noportal.p%1"_s.arg(QCoreApplication::applicationPid()));
    MailHandler mail;
    QDesktopServices::setUrlHandler(u"mailto"_s, &mail, "open");
    choose("shareEmail");
    ASSERT_TRUE(test::waitUntil([&] { return !mail.opened.isEmpty(); }));
    // Both settings are restored before the checks, since a failed ASSERT would leave the test at
    // once.
    QDesktopServices::unsetUrlHandler(u"mailto"_s);
    platform::setDesktopPortalService(before);

    ASSERT_EQ(mail.opened.size(), 1);
    EXPECT_EQ(mail.opened.first().scheme(), u"mailto"_s);
    // Decoding the body independently shows that nothing was lost; the next check alone would pass
    // if mailtoAddress itself dropped a character.
    EXPECT_EQ(QUrlQuery(mail.opened.first()).queryItemValue(u"body"_s, QUrl::FullyDecoded), text);
    EXPECT_EQ(mail.opened.first(), platform::InvitationMail::mailtoAddress(text));
}

TEST_F(ShareMenuTest, TheEntriesFollowTheInterfaceLanguage)
{
    // Reads the label afresh at each call. A missing entry gives an empty string, which matches no
    // expected label.
    const auto entryText = [&](const char* name) {
        QObject* entry = window->findChild<QObject*>(QString::fromLatin1(name));
        return entry ? entry->property("text").toString() : QString();
    };
    struct Language
    {
        const char* id;
        QString copy;
        QString email;
    };
    const Language languages[] = {
        { "en", u"Copy"_s, u"Email…"_s },
        { "ar", u"نسخ"_s, u"البريد الإلكتروني…"_s },
        { "ru", u"Копировать"_s, u"Эл. почта…"_s },
    };
    ASSERT_TRUE(test::showAndWaitForFrame(*window));
    for (const Language& language : languages) {
        // The same window is kept through all the languages, so the labels have to change in
        // place.
        test::useInterfaceLanguage(QString::fromLatin1(language.id), &engine);
        window->setProperty("rightToLeft", qstrcmp(language.id, "ar") == 0);
        EXPECT_EQ(entryText("shareCopy"), language.copy) << language.id;
        EXPECT_EQ(entryText("shareEmail"), language.email) << language.id;
        // One picture for each reading direction, English and Arabic; Russian has only its labels
        // checked.
        if (qstrcmp(language.id, "ru") != 0) {
            menu->setProperty("x", 20);
            menu->setProperty("y", 20);
            QMetaObject::invokeMethod(menu, "open");
            test::spin(std::chrono::milliseconds(300));
            EXPECT_FALSE(
                test::saveScreen(*window, u"platform-share-menu-"_s + QString::fromLatin1(language.id)).isNull());
            QMetaObject::invokeMethod(menu, "close");
        }
    }
    // The locale is a process-wide singleton, so later tests would otherwise start in Russian.
    InterfaceLocale::instance().setLocaleID(u"en"_s);
}

} // namespace

#include "ShareMenuTest.moc"
