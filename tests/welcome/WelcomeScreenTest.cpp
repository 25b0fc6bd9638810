// The welcome screen and its sign-in card on screen: the terms gate, the
// LinkedIn button arriving with the configuration, the hidden card, the
// waiting overlay, and pictures of both stages in two widths and two
// writing directions.
#include "KirunKit/design/InterfaceLocale.h"
#include "KirunKit/signin/SignInCard.h"
#include "KirunKit/signin/SignInRedirects.h"
#include "KirunKit/signin/SignInServices.h"
#include "KirunKit/signin/WebBrowser.h"
#include "Scene.h"
#include "Screens.h"
#include "StandIn.h"
#include "Wait.h"
#include "design/SvgPicture.h"
#include "welcome/WelcomeNetItems.h"

#include <QFile>
#include <QPainter>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickView>
#include <QQuickWindow>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>

using namespace Qt::StringLiterals;
using namespace kirun;

namespace {

// A browser that opens nothing visible and never answers.
struct QuietBrowser : WebBrowser
{
    QList<QUrl> opened;
    bool open(const QUrl& address) override
    {
        opened.append(address);
        return true;
    }
};

class WelcomeScreen : public testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        // The process's root model reaches the service through this address;
        // it is made on first use, after this.
        server = new standin::StandIn;
        ASSERT_TRUE(server->start());
        qputenv("KIRUNBaseURL", server->baseUrl().toString().toUtf8());
        qputenv("LinkedInClientID", "");
        qunsetenv("GIDClientID");
        server->answer("GET", "/auth/providers",
            standin::Answer::json(R"({"linkedin_client_id": null, "google_ios_client_id": null})"));
    }
    static void TearDownTestSuite()
    {
        delete server;
        server = nullptr;
    }

    void SetUp() override { setWebBrowser(&browser); }
    void TearDown() override
    {
        // Let the card's configuration load end before its service goes.
        test::waitUntil([] { return server->heldCount() == 0; });
        test::spin(std::chrono::milliseconds(100));
        view.reset();
        setWebBrowser(nullptr);
        InterfaceLocale::instance().setLocaleID(u"en"_s);
    }

    // Shows the welcome screen at this width, in this stage.
    void show(int width, bool signInStage, bool rightToLeft = false)
    {
        view = std::make_unique<QQuickView>();
        view->engine()->addImportPath(u"qrc:/qt/qml"_s);
        view->setInitialProperties({ { u"signInStage"_s, signInStage }, { u"rightToLeft"_s, rightToLeft } });
        view->setResizeMode(QQuickView::SizeRootObjectToView);
        view->setSource(QUrl::fromLocalFile(QStringLiteral(KIRUN_TEST_SOURCE_DIR "/tests/welcome/WelcomeHarness.qml")));
        ASSERT_EQ(view->status(), QQuickView::Ready) << view->errors().value(0).toString().toStdString();
        view->resize(width, 800);
        view->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(view.get()));
        QTest::qWait(50);
    }

    QQuickItem* find(const char* name) const
    {
        return view->rootObject()->findChild<QQuickItem*>(QString::fromLatin1(name));
    }
    SignInCard* card() const
    {
        QQuickItem* item = find("welcomeCard");
        return item ? qobject_cast<SignInCard*>(item->property("model").value<QObject*>()) : nullptr;
    }
    void click(const char* name)
    {
        QQuickItem* item = find(name);
        ASSERT_NE(item, nullptr) << name;
        const QPointF centre = item->mapToScene(QPointF(item->width() / 2, item->height() / 2));
        QTest::mouseClick(view.get(), Qt::LeftButton, {}, centre.toPoint());
    }

    // Both stages in the compact and the wide arrangement.
    void pictures(bool arabic)
    {
        InterfaceLocale::instance().setLocaleID(arabic ? u"ar"_s : u"en"_s);
        for (const int width : { 959, 1280 }) {
            for (const bool signIn : { false, true }) {
                show(width, signIn, arabic);
                if (signIn)
                    test::waitUntil([&] { return find("welcomeCard")->opacity() == 1; });
                const QString name = u"welcome-%1-%2-%3"_s.arg(width)
                                         .arg(signIn ? u"signin"_s : u"loading"_s)
                                         .arg(arabic ? u"ar"_s : u"en"_s);
                EXPECT_FALSE(test::saveScreen(*view, name).isNull()) << name.toStdString();
                EXPECT_EQ(find("welcome")->property("compact").toBool(), width < 960);
            }
        }
    }

    static standin::StandIn* server;
    QuietBrowser browser;
    std::unique_ptr<QQuickView> view;
};
standin::StandIn* WelcomeScreen::server = nullptr;

TEST_F(WelcomeScreen, TheTermsGateEveryButtonAndCheckingClearsTheError)
{
    show(1280, true);
    SignInCard* model = card();
    ASSERT_NE(model, nullptr);

    click("signInApple");
    click("signInGoogle");
    EXPECT_EQ(model->shake(), 2) << "an unchecked tap only shakes the terms row";
    EXPECT_TRUE(browser.opened.isEmpty());
    EXPECT_FALSE(model->busy());
    EXPECT_EQ(model->error(), QString());

    click("signInAccept");
    ASSERT_TRUE(model->accepted());
    click("signInGoogle"); // no Google client id in this installation
    ASSERT_TRUE(test::waitUntil([&] { return !model->error().isEmpty(); }));
    EXPECT_EQ(model->error(), u"This sign-in method is not set up yet."_s);
    EXPECT_TRUE(browser.opened.isEmpty());
    test::saveScreen(*view, u"welcome-card-error"_s);

    click("signInAccept");
    EXPECT_FALSE(model->accepted());
    EXPECT_FALSE(model->error().isEmpty()) << "unchecking keeps the error";
    click("signInAccept");
    EXPECT_EQ(model->error(), QString()) << "checking clears it";
}

TEST_F(WelcomeScreen, TheLinkedInButtonArrivesWithTheConfiguration)
{
    server->answerOnce("GET", "/auth/providers",
        standin::Answer::json(R"({"linkedin_client_id": "li-client", "google_ios_client_id": null})").hold());
    show(1280, true);
    QQuickItem* linkedIn = find("signInLinkedIn");
    ASSERT_NE(linkedIn, nullptr);
    ASSERT_TRUE(test::waitUntil([&] { return server->heldCount() == 1; }));
    EXPECT_FALSE(linkedIn->isVisible());
    const double twoWide = find("signInApple")->width();
    server->releaseAll();
    ASSERT_TRUE(test::waitUntil([&] { return linkedIn->isVisible(); }));
    EXPECT_EQ(card()->linkedInID(), u"li-client"_s);
    EXPECT_TRUE(test::waitUntil([&] { return find("signInApple")->width() < twoWide; }))
        << "three buttons share the row";
}

TEST_F(WelcomeScreen, TheHiddenCardIgnoresClicksAndShowsAtOnceAfterSignOut)
{
    show(1280, false);
    QQuickItem* cardItem = find("welcomeCard");
    ASSERT_NE(cardItem, nullptr);
    EXPECT_EQ(cardItem->opacity(), 0);
    click("signInApple");
    click("signInAccept");
    EXPECT_EQ(card()->shake(), 0);
    EXPECT_FALSE(card()->accepted());

    // Turning to the sign-in stage fades the card in.
    view->rootObject()->setProperty("signInStage", true);
    QTest::qWait(30);
    EXPECT_LT(cardItem->opacity(), 1);
    EXPECT_TRUE(test::waitUntil([&] { return cardItem->opacity() == 1; }));

    // A welcome screen made after a sign-out starts in the sign-in stage:
    // the card is there at once, unchecked.
    show(1280, true);
    EXPECT_EQ(find("welcomeCard")->opacity(), 1);
    EXPECT_FALSE(card()->accepted());
}

// After a sign-out the welcome screen is made at the window's size in the
// sign-in stage; its card's frame still holds the hint and the buttons.
TEST_F(WelcomeScreen, TheCardHoldsItsContentAfterASignOut)
{
    for (const bool rightToLeft : { false, true }) {
        SCOPED_TRACE(rightToLeft ? "ar" : "en");
        InterfaceLocale::instance().setLocaleID(rightToLeft ? u"ar"_s : u"en"_s);
        view = std::make_unique<QQuickView>();
        view->engine()->addImportPath(u"qrc:/qt/qml"_s);
        view->setInitialProperties({ { u"rightToLeft"_s, rightToLeft } });
        view->setResizeMode(QQuickView::SizeRootObjectToView);
        view->setSource(QUrl::fromLocalFile(QStringLiteral(KIRUN_TEST_SOURCE_DIR "/tests/welcome/SignOutHarness.qml")));
        ASSERT_EQ(view->status(), QQuickView::Ready) << view->errors().value(0).toString().toStdString();
        view->resize(1180, 800);
        view->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(view.get()));
        QTest::qWait(100);
        QMetaObject::invokeMethod(view->rootObject(), "signOut");
        QQuickItem* screen = nullptr;
        ASSERT_TRUE(test::waitUntil([&] {
            screen = view->rootObject()->property("screen").value<QQuickItem*>();
            return screen && screen->objectName() == u"welcome"_s && screen->opacity() == 1;
        }));
        QTest::qWait(300);
        auto* cardItem = screen->findChild<QQuickItem*>(u"welcomeCard"_s);
        ASSERT_NE(cardItem, nullptr);
        // The hint above the panel, the panel 8 above the card's foot.
        QQuickItem& hint = test::needItem(cardItem, u"signInHint");
        QQuickItem& panel = test::needItem(cardItem, u"signInPanel");
        const auto bottom = [&](QQuickItem& part) { return part.mapToItem(cardItem, QPointF(0, part.height())).y(); };
        EXPECT_LE(bottom(hint), panel.mapToItem(cardItem, QPointF(0, 0)).y());
        EXPECT_NEAR(bottom(panel) + 8, cardItem->height(), 0.5);
        test::saveScreen(*view, rightToLeft ? u"welcome-after-sign-out-ar"_s : u"welcome-after-sign-out-en"_s);
    }
}

TEST_F(WelcomeScreen, WhileTheBrowserIsOpenTheCardOffersCancel)
{
    show(1280, true);
    SignInCard* model = card();
    click("signInAccept");
    click("signInApple");
    ASSERT_TRUE(test::waitUntil([&] { return model->waiting(); }));
    EXPECT_EQ(browser.opened.size(), 1);
    EXPECT_TRUE(find("signInCancel")->isVisible());
    test::saveScreen(*view, u"welcome-card-waiting"_s);
    click("signInCancel");
    ASSERT_TRUE(test::waitUntil([&] { return !model->busy(); }));
    EXPECT_EQ(model->error(), QString());
    EXPECT_FALSE(signInRedirects().waiting());
}

// The menu of the twelve languages is not part of the welcome screen until
// it is first opened; then it offers all twelve, and a pick becomes the
// root model's choice.
TEST_F(WelcomeScreen, TheLanguageMenuIsBuiltOnItsFirstOpening)
{
    show(1280, false);
    const auto menu = [&] { return view->rootObject()->findChild<QObject*>(u"welcomeLanguageMenu"_s); };
    EXPECT_EQ(menu(), nullptr);

    click("welcomeLanguageLabel");
    ASSERT_NE(menu(), nullptr);
    ASSERT_TRUE(test::waitUntil([&] { return menu()->property("opened").toBool(); }));
    EXPECT_EQ(menu()->property("count").toInt(), 12);
    QQuickItem* second = nullptr;
    QMetaObject::invokeMethod(menu(), "itemAt", Q_RETURN_ARG(QQuickItem*, second), Q_ARG(int, 1));
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(second->property("text").toString(), u"Русский"_s);
    const QPointF centre = second->mapToScene(QPointF(second->width() / 2, second->height() / 2));
    QTest::mouseClick(view.get(), Qt::LeftButton, {}, centre.toPoint());
    QObject* app = find("welcome")->property("app").value<QObject*>();
    ASSERT_NE(app, nullptr);
    EXPECT_TRUE(test::waitUntil([&] { return app->property("choosingLanguage").toString() == u"ru"_s; }));
}

TEST_F(WelcomeScreen, DrawsItsPicturesWithoutQtsImagePluginsAndItsBubblesAfterTheFirstFrame)
{
    // Qt Quick's Image makes Qt list every image format it can read on its
    // first picture, which loads all of Qt's image plugins.
    show(1280, true);
    QList<design::SvgPicture*> pictures;
    const std::function<void(QQuickItem*)> collect = [&](QQuickItem* item) {
        if (auto* picture = qobject_cast<design::SvgPicture*>(item))
            pictures.append(picture);
        for (QQuickItem* child : item->childItems())
            collect(child);
    };
    collect(view->contentItem());
    // The lockup, Google's G, the hub's mark and the five portraits.
    EXPECT_EQ(pictures.size(), 8);
    for (const design::SvgPicture* picture : pictures)
        EXPECT_TRUE(picture->valid()) << picture->source().toString().toStdString();
    QFile maps(u"/proc/self/maps"_s);
    ASSERT_TRUE(maps.open(QIODevice::ReadOnly));
    EXPECT_FALSE(maps.readAll().contains("/imageformats/"));

    // The bubbles were held back for the first frame only.
    EXPECT_TRUE(test::waitUntil([&] { return find("welcomeNet")->property("bubblesShown").toBool(); }));
}

TEST(WelcomeNetLines, KeepOnlyTheLinesThatNeverMoveFromFrameToFrame)
{
    // 1.5 s into the loop the first talk is lit, at 4.5 s the second.
    const auto drawn = [](welcome::WelcomeNetLines& lines, double clock) {
        lines.setClock(clock);
        QImage image(480, 440, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        QPainter painter(&image);
        lines.paint(&painter);
        return image;
    };
    welcome::WelcomeNetLines fresh;
    fresh.setSize(QSizeF(480, 440));
    const QImage second = drawn(fresh, 4.5);

    welcome::WelcomeNetLines reused;
    reused.setSize(QSizeF(480, 440));
    const QImage first = drawn(reused, 1.5);
    EXPECT_NE(first, second);
    // The first talk's path is not kept for the next frame.
    EXPECT_EQ(drawn(reused, 4.5), second);
}

// A talk that lights once the lines are on screen is drawn where the item
// stands and at its scale: the software scene graph drew a picture added to
// a tree it had drawn as if the item stood unscaled at the window's corner.
TEST(WelcomeNetLines, ATalkLitOnScreenIsDrawnWhereTheItemStands)
{
    QQuickWindow window;
    window.setColor(Qt::white);
    window.resize(900, 640);
    welcome::WelcomeNetLines lines(window.contentItem());
    lines.setSize(QSizeF(480, 440));
    lines.setTransformOrigin(QQuickItem::TopLeft);
    lines.setScale(0.5);
    lines.setPosition(QPointF(400, 300));
    const QRect item(400, 300, 240, 220);
    lines.setClock(4.5); // the second talk is lit, the first is not
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    const QImage before = window.grabWindow();
    lines.setClock(1.5); // the first talk is lit
    const QImage after = window.grabWindow();
    ASSERT_EQ(before.size(), after.size());
    int changedInside = 0;
    int changedOutside = 0;
    for (int y = 0; y < after.height(); ++y) {
        for (int x = 0; x < after.width(); ++x) {
            if (before.pixel(x, y) != after.pixel(x, y))
                ++(item.contains(x, y) ? changedInside : changedOutside);
        }
    }
    EXPECT_GT(changedInside, 0);
    EXPECT_EQ(changedOutside, 0);
}

TEST_F(WelcomeScreen, PicturesInEnglish)
{
    pictures(false);
}

TEST_F(WelcomeScreen, PicturesInArabicRightToLeft)
{
    pictures(true);
}

} // namespace
