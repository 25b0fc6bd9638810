// The avatar's photo from the stand-in: a picture loads and covers the
// letter; a missing one (404) keeps the letter.
#include "StandIn.h"
#include "Wait.h"

#include <QBuffer>
#include <QImage>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// Encodes a plain 8 by 4 image to PNG in memory, so the test needs no picture file. The buffer
// writes into bytes, which must outlive it and is therefore declared first.
QByteArray pngPicture()
{
    QImage image(8, 4, QImage::Format_RGB32);
    image.fill(Qt::darkCyan);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

TEST(AvatarPhoto, ShowsALoadedPhotoAndKeepsTheLetterOtherwise)
{
    kirun::standin::StandIn server;
    ASSERT_TRUE(server.start());
    kirun::standin::Answer photo;
    photo.body = pngPicture();
    photo.headers = { { "Content-Type", "image/png" } };
    server.answer("GET", "/photo.png", photo);

    QQmlEngine engine;
    engine.addImportPath(u"qrc:/qt/qml"_s);
    QQmlComponent component(&engine);
    component.setData("import Kirun.Design\nAvatar { size: 42 }", QUrl());
    struct Case
    {
        QString path;
        bool shown;
    };
    const Case cases[] = { { u"/photo.png"_s, true }, { u"/missing.png"_s, false } };
    for (const Case& c : cases) {
        std::unique_ptr<QObject> avatar(component.createWithInitialProperties(QVariantMap {
            { u"name"_s, QVariant(u"ann"_s) }, { u"photoUrl"_s, QVariant(server.baseUrl().toString() + c.path) } }));
        ASSERT_TRUE(avatar) << component.errorString().toStdString();
        // Waiting for one request in both cases shows that the missing picture was really asked
        // for; a photo that stays hidden cannot pass just because nothing was fetched.
        ASSERT_TRUE(kirun::test::waitUntil([&] { return server.count("GET", c.path.toUtf8()) == 1; }));
        // A request counted at the server says nothing about the answer being received and
        // decoded, so the picture gets 300 ms before photoShown is read.
        kirun::test::spin(std::chrono::milliseconds(300));
        EXPECT_EQ(avatar->property("photoShown").toBool(), c.shown) << c.path.toStdString();
        // The initial stays "A" for "ann" whether or not a photo covers it.
        EXPECT_EQ(avatar->property("initial").toString(), u"A"_s);
    }
}

} // namespace
