#pragma once

// The LinkedIn contacts screen in a window over the stand-in service, with
// the screen's items found by their object names.
#include "KirunKit/design/InterfaceLocale.h"
#include "LinkedInFixture.h"
#include "Scene.h"

#include <QBuffer>
#include <QImage>
#include <QQmlProperty>

namespace kirun::test {

// A believable network: two on KIRUN (one with a photo), three to invite.
inline const QByteArray network = R"({"imported_at":"2026-12-01T09:00:00Z","invite_url":"https://kirun.app/i/sam",
  "contacts":[
  {"id":"c1","first_name":"Lukas","last_name":"Brenner","company":"Brenner & Söhne","position":"Managing Director",
   "email":"","url":"https://www.linkedin.com/in/lukas"},
  {"id":"c2","first_name":"Amira","last_name":"Haddad","company":"Nordlicht Logistics","position":"Head of Partnerships",
   "email":"amira.haddad@nordlicht.example","url":"https://www.linkedin.com/in/amira",
   "on_kirun":{"id":"a1f3c9e2-1111-4000-8000-000000000001","name":"Amira Haddad","lang":"ar"}},
  {"id":"c3","first_name":"","last_name":"Tanaka","company":"Kyoto Craft Studio","position":"",
   "email":"mei@kyotocraft.example","url":"https://www.linkedin.com/in/mei",
   "on_kirun":{"id":"a1f3c9e2-1111-4000-8000-000000000002","name":"Mei Tanaka","photo_url":"PHOTO"}},
  {"id":"c4","first_name":"Carlos","last_name":"Mendes","company":"Atlântico Foods","position":"Export Manager",
   "email":"carlos.mendes@atlantico.example","url":"https://www.linkedin.com/in/carlos"},
  {"id":"c5","first_name":"Sophie","last_name":"Laurent","company":"","position":"","email":"",
   "url":"https://www.linkedin.com/in/sophie"}]})";

class LinkedInViewsTest : public LinkedInTest
{
protected:
    void SetUp() override
    {
        LinkedInTest::SetUp();
        InterfaceLocale::instance().setLocaleID(QStringLiteral("en"));
    }
    void TearDown() override
    {
        // The screen holds a plain pointer to the app, so it is closed before the base takes its
        // own things down.
        scene.close();
        // A failed ASSERT leaves a test before it switches back from Arabic; without this line the
        // language would stay set for later tests in the process.
        InterfaceLocale::instance().setLocaleID(QStringLiteral("en"));
        LinkedInTest::TearDown();
    }

    // Shows the screen; with `withApp` it makes its model at once.
    void show(bool withApp = true, bool rightToLeft = false)
    {
        // A failed ASSERT in this helper returns from show() alone; the calling test goes on,
        // without an app on the screen.
        ASSERT_TRUE(scene.show(Scene::sourceFile("tests/linkedin/LinkedInScreen.qml"),
            { { QStringLiteral("rightToLeft"), rightToLeft } }, Scene::rootItemSize));
        if (withApp)
            setApp();
    }
    // The network as the list answer, with a photo the stand-in serves.
    void serveNetwork()
    {
        QImage image(88, 88, QImage::Format_RGB32);
        // x and y stop at 87, so red reaches 127 and green 177 at most, inside the range of
        // QColor.
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x)
                image.setPixelColor(x, y, QColor(40 + x, 90 + y, 160));
        }
        QByteArray png;
        QBuffer buffer(&png);
        buffer.open(QIODevice::WriteOnly);
        image.save(&buffer, "PNG");
        standin::Answer photo;
        photo.body = png;
        photo.headers = { { "Content-Type", "image/png" } };
        server.answer("GET", "/photo.png", photo);
        // The service's address is known only at run time, so PHOTO is filled in here, on a copy;
        // a test that serves network directly leaves the word PHOTO as the photo address.
        QByteArray list = network;
        const QByteArray photoUrl = server.baseUrl().toString().toUtf8() + "/photo.png";
        list.replace("PHOTO", photoUrl);
        server.answer("GET", "/linkedin/contacts", standin::Answer::json(list));
    }
    void setApp() { root()->setProperty("app", QVariant::fromValue<QObject*>(app.get())); }

    LinkedInContactsModel* screenModel() const
    {
        QObject* view = QQmlProperty::read(root(), QStringLiteral("view")).value<QObject*>();
        // Null when the view has no model of this type, which is why callers check before use.
        return qobject_cast<LinkedInContactsModel*>(
            QQmlProperty::read(view, QStringLiteral("model")).value<QObject*>());
    }
    void setQuery(const QString& query)
    {
        QObject* view = QQmlProperty::read(root(), QStringLiteral("view")).value<QObject*>();
        view->setProperty("query", query);
    }

    QObject* root() const { return scene.root(); }
    QQuickItem* find(const QString& name) const { return scene.item(name); }
    QList<QQuickItem*> findAll(const QString& name) const { return scene.allVisible(name); }
    bool shown(const QString& name) const { return scene.shown(name); }
    // False for an item that is not found as well as for a disabled one, so a false result alone
    // does not show that the item exists.
    bool enabled(const QString& name) const
    {
        QQuickItem* item = find(name);
        return item && item->isEnabled();
    }
    QString textOf(const QString& name) const { return scene.textOf(name); }
    QImage picture(const QString& name) { return scene.picture(name, std::chrono::milliseconds(250)); }

    Scene scene;
};

} // namespace kirun::test
