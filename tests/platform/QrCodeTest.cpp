// The page's QR code: read back by an independent reader (zbarimg, Debian's
// zbar-tools) as exactly the link's UTF-8 bytes with the mark in place, the
// PNG's size and white border, the mark alone for a text too long for any
// code, the offered file names, and the save through the file chooser.
#include "platform/QrCode.h"

#include "FakePortal.h"
#include "Screens.h"
#include "Wait.h"
#include "platform/FilePicker.h"

#include <QBuffer>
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
#include <QSet>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <functional>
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

// A page link of exactly `length` bytes (a link's start, then a query).
QString linkOfLength(int length)
{
    QString link = u"https://kirun.app/@ann_lee?ref="_s;
    for (int i = 0; link.size() < length; ++i)
        link += QChar(u"abcdefghijklmnopqrstuvwxyz0123456789-_"[i % 38]);
    return link.left(length);
}

// The code as the sheet draws it: 260 points on white with the sheet's 16
// points around it, at `devicePixels` pixels a point.
QImage sheetDrawing(const QString& text, int devicePixels)
{
    QImage drawing(292 * devicePixels, 292 * devicePixels, QImage::Format_RGB32);
    drawing.setDevicePixelRatio(devicePixels);
    drawing.fill(Qt::white);
    QPainter painter(&drawing);
    platform::paintQrWithMark(painter, QRectF(16, 16, 260, 260), text);
    return drawing;
}

// Every text zbarimg reads from the pictures (image files of any format
// it knows), one a line: a few readers run at once, each on its share.
QSet<QByteArray> zbarReadAll(const QList<QByteArray>& pictures, const char* format, const QStringList& options)
{
    const QString zbarimg = QStandardPaths::findExecutable(u"zbarimg"_s);
    QTemporaryDir dir;
    constexpr int readers = 4;
    std::array<QStringList, readers> shares;
    for (qsizetype i = 0; i < pictures.size(); ++i) {
        QFile file(dir.filePath(u"%1.%2"_s.arg(i).arg(QLatin1StringView(format))));
        if (!file.open(QIODevice::WriteOnly) || file.write(pictures[i]) != pictures[i].size())
            return {};
        shares[i % readers] << file.fileName();
    }
    std::array<QProcess, readers> running;
    for (int r = 0; r < readers; ++r)
        running[r].start(zbarimg, QStringList { u"--nodbus"_s, u"--raw"_s, u"-q"_s } + options + shares[r]);
    QSet<QByteArray> read;
    for (QProcess& process : running) {
        process.waitForFinished(600'000);
        for (const QByteArray& line : process.readAllStandardOutput().split('\n'))
            read.insert(line);
    }
    return read;
}

QByteArray encoded(const QImage& image, const char* format)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, format);
    return bytes;
}

// Whether AddressSanitizer watches this build (GCC defines the macro, clang
// answers __has_feature).
#if defined(__SANITIZE_ADDRESS__)
constexpr bool addressSanitizer = true;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
constexpr bool addressSanitizer = true;
#else
constexpr bool addressSanitizer = false;
#endif
#else
constexpr bool addressSanitizer = false;
#endif

// The longest text of each version, 1 to 40, in bytes at level H.
constexpr std::array<int, 40> versionsLongest { 7, 14, 24, 34, 44, 58, 64, 84, 98, 119, 137, 155, 177, 194, 220, 250,
    280, 310, 338, 382, 403, 439, 461, 511, 535, 593, 625, 658, 698, 742, 790, 842, 898, 958, 983, 1051, 1093, 1139,
    1219, 1273 };
constexpr int longestLength = versionsLongest.back();

// The lengths a sweep draws and reads: every one, or in the sanitizers'
// build the first and last of each version and every ninth between. The
// pictures are the same bytes in both builds, so the reader's verdict is
// too; what the sanitizers add is a look at the drawing of each version,
// and drawing every length there took minutes of processor time.
QList<int> sweptLengths()
{
    const auto versionEdge = [](int length) {
        return std::any_of(versionsLongest.cbegin(), versionsLongest.cend(),
            [length](int longest) { return length == longest || length == longest + 1; });
    };
    QList<int> lengths;
    for (int length = 1; length <= longestLength; ++length) {
        if (!addressSanitizer || length == 1 || length % 9 == 0 || versionEdge(length))
            lengths << length;
    }
    return lengths;
}

// Each swept length of a code at level H, as `picture` makes it (stored as
// `format` for the reader): the lengths zbarimg does not read back exactly.
QStringList unreadLengths(
    const std::function<QByteArray(const QString&)>& picture, const char* format, const QStringList& options = {})
{
    if (platform::qrModules(linkOfLength(longestLength)).isNull()
        || !platform::qrModules(linkOfLength(longestLength + 1)).isNull())
        return { u"the longest code is not 1273 bytes"_s };
    const QList<int> lengths = sweptLengths();
    QList<QByteArray> pictures;
    for (int length : lengths)
        pictures << picture(linkOfLength(length));
    const QSet<QByteArray> read = zbarReadAll(pictures, format, options);
    QStringList unread;
    for (int length : lengths) {
        if (!read.contains(linkOfLength(length).toUtf8()))
            unread << QString::number(length);
    }
    return unread;
}

// The central alignment pattern of versions 7 to 13, 21 to 27 and 35 to 40
// lay under the plate, elsewhere the plate reached the patterns near the
// middle, and modules of an uneven number of pixels lost the grid on
// screen: those codes did not read. Every length reads back now, from the
// drawing on screen at one and at two pixels a point, and from the saved
// picture. (The drawings go to the reader as plain grey maps, quick to write
// and to read.)
TEST(QrCodeSweep, EveryLengthReadsFromTheSheetOnScreen)
{
    ASSERT_FALSE(QStandardPaths::findExecutable(u"zbarimg"_s).isEmpty()) << "install zbar-tools (scripts/setup)";
    const QStringList unread = unreadLengths(
        [](const QString& text) { return encoded(platform::qrGrey(sheetDrawing(text, 1)), "PGM"); }, "pgm");
    EXPECT_TRUE(unread.isEmpty()) << unread.join(u' ').toStdString();
}

TEST(QrCodeSweep, EveryLengthReadsFromTheSheetOnAScreenOfTwoPixelsAPoint)
{
    ASSERT_FALSE(QStandardPaths::findExecutable(u"zbarimg"_s).isEmpty()) << "install zbar-tools (scripts/setup)";
    const QStringList unread = unreadLengths(
        [](const QString& text) { return encoded(platform::qrGrey(sheetDrawing(text, 2)), "PGM"); }, "pgm");
    EXPECT_TRUE(unread.isEmpty()) << unread.join(u' ').toStdString();
}

TEST(QrCodeSweep, EveryLengthReadsFromTheSavedPicture)
{
    ASSERT_FALSE(QStandardPaths::findExecutable(u"zbarimg"_s).isEmpty()) << "install zbar-tools (scripts/setup)";
    // Modules of five pixels and more: the reader scans every second line.
    const QStringList unread = unreadLengths(
        [](const QString& text) { return platform::qrPng(text); }, "png", { u"-Sx-density=2"_s, u"-Sy-density=2"_s });
    EXPECT_TRUE(unread.isEmpty()) << unread.join(u' ').toStdString();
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

// The grey copy keeps every pixel as Qt's own conversion would, the mark's
// smoothed edges included: the drawing holds greys only.
TEST(QrCode, TheGreyPictureIsTheDrawingsOwnGreys)
{
    const QImage drawing = sheetDrawing(u"https://kirun.app/@anna-k"_s, 2);
    const QImage grey = platform::qrGrey(drawing);
    const QImage expected = drawing.convertToFormat(QImage::Format_Grayscale8);
    ASSERT_EQ(grey.format(), QImage::Format_Grayscale8);
    ASSERT_EQ(grey.size(), expected.size());
    int smoothed = 0;
    for (int y = 0; y < grey.height(); ++y) {
        for (int x = 0; x < grey.width(); ++x) {
            const int value = grey.constScanLine(y)[x];
            ASSERT_LE(std::abs(value - expected.constScanLine(y)[x]), 1) << x << "," << y;
            smoothed += value != 0 && value != 255 ? 1 : 0;
        }
    }
    EXPECT_GT(smoothed, 0) << "the mark's edges are smoothed";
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
