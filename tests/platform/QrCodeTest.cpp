// The page's QR code: read back by an independent reader (zbarimg, Debian's
// zbar-tools) as exactly the link's UTF-8 bytes with the mark in place, the
// PNG's size and white border, the mark alone for a text too long for any
// code, the offered file names, and the save through the file chooser.
#include "platform/QrCode.h"

#include "FakePortal.h"
#include "Screens.h"
#include "Wait.h"
#include "platform/FilePicker.h"

#include <QDBusConnection>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QProcess>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <sys/fsuid.h>
#include <unistd.h>

using namespace Qt::StringLiterals;
using namespace kirun;

namespace {

// What zbarimg reads from a picture: the raw bytes of every code it finds.
std::optional<QByteArray> zbarRead(const QByteArray& png)
{
    const QString zbarimg = QStandardPaths::findExecutable(u"zbarimg"_s);
    if (zbarimg.isEmpty())
        return std::nullopt;
    QTemporaryDir dir;
    const QString path = dir.filePath(u"code.png"_s);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(png) != png.size())
        return std::nullopt;
    file.close();
    QProcess reader;
    reader.start(zbarimg, { u"--nodbus"_s, u"--raw"_s, u"-q"_s, u"-Sbinary"_s, path });
    if (!reader.waitForFinished(30000))
        return std::nullopt;
    return reader.readAllStandardOutput();
}

bool allWhite(const QImage& image, const QRect& area)
{
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            if (image.pixel(x, y) != qRgb(255, 255, 255))
                return false;
        }
    }
    return true;
}

struct Link
{
    const char* name;
    QString text;
};

QString longLink()
{
    QString link = u"https://kirun.app/@anna?from="_s;
    while (link.size() < 900)
        link += u"ab12-"_s;
    return link;
}

TEST(QrCode, TheReaderGetsExactlyTheLinksBytesBackWithTheMarkOn)
{
    if (QStandardPaths::findExecutable(u"zbarimg"_s).isEmpty())
        GTEST_FAIL() << "zbarimg is missing: install zbar-tools (scripts/setup)";
    const Link links[] = {
        { "ascii", u"https://kirun.app/@anna-k"_s },
        { "non-ascii", u"https://kirun.app/@lena?name=Ünal Çağrı – 東京 🎙"_s },
        { "long", longLink() },
    };
    for (const Link& link : links) {
        const QByteArray png = platform::qrPng(link.text);
        const std::optional<QByteArray> read = zbarRead(png);
        ASSERT_TRUE(read.has_value()) << link.name;
        EXPECT_EQ(*read, link.text.toUtf8()) << link.name;
    }
}

TEST(QrCode, ThePngIs1152SquareWithA64PixelWhiteBorderAndTheMarkInTheMiddle)
{
    const QByteArray png = platform::qrPng(u"https://kirun.app/@anna-k"_s);
    QFile review(test::screensDir() + u"/platform-qr.png"_s);
    EXPECT_TRUE(review.open(QIODevice::WriteOnly) && review.write(png) == png.size());
    const QImage picture = QImage::fromData(png, "PNG");
    ASSERT_EQ(picture.size(), QSize(1152, 1152));
    const int border = 64;
    EXPECT_TRUE(allWhite(picture, QRect(0, 0, 1152, border)));
    EXPECT_TRUE(allWhite(picture, QRect(0, 1152 - border, 1152, border)));
    EXPECT_TRUE(allWhite(picture, QRect(0, 0, border, 1152)));
    EXPECT_TRUE(allWhite(picture, QRect(1152 - border, 0, border, 1152)));
    // The code itself reaches the border (its margin is one module).
    EXPECT_FALSE(allWhite(picture, QRect(border, border, 1024, 60)));
    // The mark's ink (51, 51, 51) at the centre.
    EXPECT_EQ(picture.pixel(576 - 60, 576), qRgb(51, 51, 51));
}

TEST(QrCode, ATextTooLongForAnyCodeLeavesTheMarkAlone)
{
    const QString tooLong(5000, u'x');
    EXPECT_TRUE(platform::qrModules(tooLong).isNull());
    const QImage picture = QImage::fromData(platform::qrPng(tooLong), "PNG");
    ASSERT_EQ(picture.size(), QSize(1152, 1152));
    // White everywhere but the mark's plate in the middle (17 % of the
    // code's side plus its padding).
    EXPECT_TRUE(allWhite(picture, QRect(0, 0, 1152, 420)));
    EXPECT_TRUE(allWhite(picture, QRect(0, 732, 1152, 420)));
    EXPECT_TRUE(allWhite(picture, QRect(0, 0, 420, 1152)));
    EXPECT_FALSE(allWhite(picture, QRect(420, 420, 312, 312)));
    EXPECT_EQ(zbarRead(platform::qrPng(tooLong)).value_or("unread"), QByteArray());

    EXPECT_FALSE(platform::qrModules(QString(900, u'x')).isNull());
}

TEST(QrCode, ModulesAreTenPixelsWithHardEdges)
{
    const QImage modules = platform::qrModules(u"https://kirun.app/@anna-k"_s);
    ASSERT_FALSE(modules.isNull());
    EXPECT_EQ(modules.width() % 10, 0);
    EXPECT_EQ(modules.width(), modules.height());
    for (int y = 0; y < modules.height(); ++y) {
        for (int x = 0; x < modules.width(); ++x) {
            const QRgb pixel = modules.pixel(x, y);
            ASSERT_TRUE(pixel == qRgb(0, 0, 0) || pixel == qRgb(255, 255, 255));
            ASSERT_EQ(pixel, modules.pixel(x - x % 10, y - y % 10));
        }
    }
}

TEST(QrCode, TheOfferedFileNameCarriesTheNickname)
{
    EXPECT_EQ(platform::qrFileName(u"anna-k"_s), u"KIRUN-anna-k.png"_s);
    EXPECT_EQ(platform::qrFileName(QString()), u"KIRUN-page.png"_s);
}

// The sheet's "Save image": the place from the file chooser, the PNG
// written whole.
class QrSaveTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        if (!QDBusConnection::sessionBus().isConnected())
            GTEST_SKIP() << "no session bus";
        ASSERT_TRUE(portal.started());
        QFile::setPermissions(folder.path(),
            QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner | QFileDevice::ReadOther
                | QFileDevice::ExeOther);
        engine.addImportPath(u"qrc:/qt/qml"_s);
        QQmlComponent component(&engine);
        component.setData(R"(
            import QtQuick
            import Kirun.Platform
            Window {
                width: 300; height: 300
                property alias code: code
                QrCode { id: code; width: 260; height: 260; text: "https://kirun.app/@anna-k" }
            })",
            QUrl(u"qrc:/test/QrWindow.qml"_s));
        window.reset(qobject_cast<QQuickWindow*>(component.create()));
        ASSERT_TRUE(window) << component.errorString().toStdString();
        code = window->property("code").value<platform::QrCode*>();
        ASSERT_TRUE(code);
    }

    // What "Save image" does: the chooser, then the file; the message shown
    // under the buttons, "" when saved, nothing when cancelled.
    std::optional<QString> saveImage()
    {
        const std::optional<QString> path = test::run(platform::chooseFileToSave(u"Save image"_s,
            platform::qrFileName(u"anna-k"_s), { { u"PNG"_s, { u"*.png"_s } } }, QPointer<QObject>(code)));
        if (!path)
            return std::nullopt;
        return code->saveImage(*path);
    }

    QStringList entries(const QString& dir) const
    {
        return QDir(dir).entryList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot);
    }

    test::FakePortal portal;
    QTemporaryDir folder;
    QQmlEngine engine;
    std::unique_ptr<QQuickWindow> window;
    platform::QrCode* code = nullptr;
};

TEST_F(QrSaveTest, ANewFileThenTheSameFileReplacedWhole)
{
    const QString path = folder.filePath(u"KIRUN-anna-k.png"_s);
    portal.fileChooser().answer = path;
    EXPECT_EQ(saveImage(), QString());
    EXPECT_EQ(portal.fileChooser().asked.last().currentName, u"KIRUN-anna-k.png"_s);
    QFile saved(path);
    ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
    const QByteArray first = saved.readAll();
    saved.close();
    EXPECT_EQ(first, platform::qrPng(u"https://kirun.app/@anna-k"_s));

    // A bigger file there before is replaced by exactly the picture.
    ASSERT_TRUE(saved.open(QIODevice::WriteOnly));
    saved.write(QByteArray(first.size() * 3, 'z'));
    saved.close();
    code->setText(u"https://kirun.app/@anna-k2"_s);
    EXPECT_EQ(saveImage(), QString());
    ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
    EXPECT_EQ(saved.readAll(), platform::qrPng(u"https://kirun.app/@anna-k2"_s));
    EXPECT_EQ(entries(folder.path()), QStringList { u"KIRUN-anna-k.png"_s });
}

TEST_F(QrSaveTest, AnUnwritableFolderSaysWhyAndKeepsTheOldFile)
{
    const QString locked = folder.filePath(u"locked"_s);
    ASSERT_TRUE(QDir().mkpath(locked));
    const QString path = locked + u"/KIRUN-anna-k.png"_s;
    {
        QFile old(path);
        ASSERT_TRUE(old.open(QIODevice::WriteOnly));
        old.write("the old picture");
    }
    QFile::setPermissions(
        locked, QFileDevice::ReadOwner | QFileDevice::ExeOwner | QFileDevice::ReadOther | QFileDevice::ExeOther);
    portal.fileChooser().answer = path;
    // As a person's own desktop runs: permission bits bind (see SaveWhole).
    const bool root = geteuid() == 0;
    if (root)
        setfsuid(65534);
    const std::optional<QString> problem = saveImage();
    if (root)
        setfsuid(0);
    QFile::setPermissions(locked, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    ASSERT_TRUE(problem.has_value());
    EXPECT_FALSE(problem->isEmpty());
    QFile old(path);
    ASSERT_TRUE(old.open(QIODevice::ReadOnly));
    EXPECT_EQ(old.readAll(), "the old picture");
    EXPECT_EQ(entries(locked), QStringList { u"KIRUN-anna-k.png"_s });
}

TEST_F(QrSaveTest, ACancelWritesNothing)
{
    portal.fileChooser().answer = std::nullopt;
    EXPECT_EQ(saveImage(), std::nullopt);
    EXPECT_TRUE(entries(folder.path()).isEmpty());
}

TEST_F(QrSaveTest, TheScreensDrawingIsTheSavedOnesAtItsSize)
{
    EXPECT_TRUE(test::showAndWaitForFrame(*window));
    EXPECT_FALSE(test::saveScreen(*window, u"platform-qr-item"_s).isNull());
    QImage drawn(260, 260, QImage::Format_RGB32);
    drawn.fill(Qt::white);
    {
        QPainter painter(&drawn);
        code->paint(&painter);
    }
    // The code at 260 and the PNG scaled down to it agree in most pixels.
    const QImage saved = QImage::fromData(platform::qrPng(code->text()), "PNG")
                             .copy(64, 64, 1024, 1024)
                             .scaled(260, 260, Qt::IgnoreAspectRatio, Qt::FastTransformation);
    int differing = 0;
    for (int y = 0; y < 260; ++y) {
        for (int x = 0; x < 260; ++x)
            differing += qGray(drawn.pixel(x, y)) / 128 != qGray(saved.pixel(x, y)) / 128;
    }
    EXPECT_LT(differing, 260 * 260 / 20);
}

} // namespace
