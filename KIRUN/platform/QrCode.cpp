#include "platform/QrCode.h"

#include "platform/SaveWhole.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QImageReader>
#include <QImageWriter>
#include <QPainter>
#include <QPainterPath>
#include <qrencode.h>

#include <algorithm>
#include <cmath>
#include <memory>

using namespace Qt::StringLiterals;

namespace kirun::platform {

namespace {

// The code's generator enlarges its bitmap this much before it is drawn.
constexpr int moduleScale = 10;
constexpr int margin = 1;
// The mark's plate at its largest, as parts of the code's side: the mark,
// the white around it, the rounding of the plate's corners.
constexpr double markWidth = 0.17;
constexpr double plateInset = 0.03;
constexpr double plateRadius = 0.05;
constexpr double fullPlate = markWidth + 2 * plateInset;
// A plate smaller than this part of its full size is left out: the mark
// would be too small to read as the app's.
constexpr double smallestPlate = 0.6;
// Modules kept clear around a pattern readers look for.
constexpr int clearance = 1;
// libqrencode's module bits other than colour and the data/ecc flag: finder
// patterns and separators, timing, alignment, format and version
// information, and the dark module.
constexpr unsigned char functionBits = 0xfc;

using Code = std::unique_ptr<QRcode, decltype(&QRcode_free)>;

Code encode(const QString& text)
{
    const QByteArray bytes = text.toUtf8();
    return Code(QRcode_encodeData(static_cast<int>(bytes.size()),
                    reinterpret_cast<const unsigned char*>(bytes.constData()), 0, QR_ECLEVEL_H),
        &QRcode_free);
}

QImage modulesOf(const QRcode& code)
{
    const int width = code.width;
    QImage modules(width + 2 * margin, width + 2 * margin, QImage::Format_RGB32);
    modules.fill(Qt::white);
    for (int y = 0; y < width; ++y) {
        for (int x = 0; x < width; ++x) {
            // The lowest bit of each byte is the module's colour.
            if (code.data[y * width + x] & 1)
                modules.setPixel(x + margin, y + margin, qRgb(0, 0, 0));
        }
    }
    return modules.scaled(modules.size() * moduleScale, Qt::IgnoreAspectRatio, Qt::FastTransformation);
}

// How far the edge of [low, high) lies from `centre` along one axis; 0 when
// the centre is inside.
double distance(double centre, double low, double high)
{
    return std::max({ 0.0, low - centre, centre - high });
}

// The side of the plate, as a part of the code's side (margin included):
// as large as the design allows while it covers no pattern a reader needs to
// find the code (finders, timing, alignment, format and version), with a
// module of white kept around them; 0 when the mark is left out. Codes
// whose central alignment pattern sits in the middle get no mark.
double plateSide(const QRcode& code)
{
    const int side = code.width + 2 * margin;
    const double centre = side / 2.0;
    double half = fullPlate * side / 2;
    for (int y = 0; y < code.width; ++y) {
        for (int x = 0; x < code.width; ++x) {
            if (!(code.data[y * code.width + x] & functionBits))
                continue;
            const double left = x + margin - clearance;
            const double top = y + margin - clearance;
            const double right = x + margin + 1 + clearance;
            const double bottom = y + margin + 1 + clearance;
            half = std::min(half, std::max(distance(centre, left, right), distance(centre, top, bottom)));
        }
    }
    const double part = 2 * half / side;
    return part >= smallestPlate * fullPlate ? part : 0.0;
}

// Where the code of `modules` modules a side is drawn in `square`: filling
// it, unless a module would be less than four pixels of the device. Then
// each module takes a whole or a half number of pixels and the code stands
// centred, a little smaller: modules drawn without smoothing at an uneven
// 1.56 or 2.2 pixels come out one, two or three pixels wide in an uneven
// pattern, and readers lose the code's grid. Below one and a half pixels
// (the longest codes on a small screen) a module keeps its share: one
// pixel a module reads worse still.
QRectF codeArea(const QRectF& square, int modules, double devicePixels)
{
    const double pixels = square.width() * devicePixels / modules;
    const double even = std::floor(2 * pixels) / 2;
    if (pixels >= 4 || even < 1.5)
        return square;
    const double side = even * modules / devicePixels;
    QRectF area(0, 0, side, side);
    area.moveCenter(square.center());
    // On whole pixels of the device, so the pattern of widths repeats evenly.
    area.moveTopLeft(
        QPointF(std::round(area.left() * devicePixels), std::round(area.top() * devicePixels)) / devicePixels);
    return area;
}

QImage markImage(int width)
{
    QImageReader reader(u":/qt/qml/Kirun/Platform/images/LogoMark.svg"_s);
    const QSize natural = reader.size();
    if (natural.isEmpty() || width <= 0)
        return {};
    reader.setScaledSize(natural.scaled(width, width * 4, Qt::KeepAspectRatio));
    return reader.read();
}

// The mark on its plate, `plate` being the plate's side as a part of the
// square's.
void paintMark(QPainter& painter, const QRectF& square, double plate)
{
    const double side = square.width();
    const double scale = plate / fullPlate;
    const double devicePixels = painter.device() ? painter.device()->devicePixelRatio() : 1.0;
    const QImage mark = markImage(static_cast<int>(std::lround(markWidth * scale * side * devicePixels)));
    if (mark.isNull())
        return;
    const QSizeF markSize = QSizeF(mark.size()) / devicePixels;
    const double inset = plateInset * scale * side;
    QRectF area(QPointF(), markSize + QSizeF(2 * inset, 2 * inset));
    area.moveCenter(square.center());
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setRenderHint(QPainter::SmoothPixmapTransform, true);
    QPainterPath rounded;
    rounded.addRoundedRect(area, plateRadius * scale * side, plateRadius * scale * side);
    painter.fillPath(rounded, Qt::white);
    painter.drawImage(QRectF(area.topLeft() + QPointF(inset, inset), markSize), mark);
}

} // namespace

QImage qrModules(const QString& text)
{
    const Code code = encode(text);
    return code ? modulesOf(*code) : QImage();
}

double qrPlateSide(const QString& text)
{
    const Code code = encode(text);
    return code ? plateSide(*code) : fullPlate;
}

void paintQrWithMark(QPainter& painter, const QRectF& square, const QString& text)
{
    painter.save();
    painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
    const Code code = encode(text);
    if (code) {
        const double devicePixels = painter.device() ? painter.device()->devicePixelRatio() : 1.0;
        const QRectF area = codeArea(square, code->width + 2 * margin, devicePixels);
        painter.drawImage(area, modulesOf(*code));
        if (const double plate = plateSide(*code); plate > 0)
            paintMark(painter, area, plate);
    } else {
        // Without a code the mark stands alone at its full size.
        paintMark(painter, square, fullPlate);
    }
    painter.restore();
}

QImage qrGrey(const QImage& drawing)
{
    const QImage rgb = drawing.convertToFormat(QImage::Format_RGB32);
    QImage grey(rgb.size(), QImage::Format_Grayscale8);
    grey.setDevicePixelRatio(rgb.devicePixelRatio());
    for (int y = 0; y < rgb.height(); ++y) {
        const auto* from = reinterpret_cast<const QRgb*>(rgb.constScanLine(y));
        uchar* to = grey.scanLine(y);
        for (int x = 0; x < rgb.width(); ++x)
            to[x] = static_cast<uchar>(qGreen(from[x]));
    }
    return grey;
}

QByteArray qrPng(const QString& text)
{
    QImage picture(qrPngSide, qrPngSide, QImage::Format_RGB32);
    picture.fill(Qt::white);
    {
        QPainter painter(&picture);
        const double codeSide = qrPngSide - 2 * qrPngBorder;
        paintQrWithMark(painter, QRectF(qrPngBorder, qrPngBorder, codeSide, codeSide), text);
    }
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "PNG");
    // Runs of modules compress as small at zlib's level 3 as at its default
    // 6, in a third of the time.
    writer.setCompression(3);
    // The code and the mark hold no colour: an 8-bit grey file keeps every
    // pixel and is written in a third of the time.
    if (!writer.write(qrGrey(picture)))
        return {};
    return png;
}

QString qrFileName(const QString& nick)
{
    return u"KIRUN-"_s + (nick.isEmpty() ? u"page"_s : nick) + u".png"_s;
}

QrCode::QrCode(QQuickItem* parent)
    : QQuickPaintedItem(parent)
{
    setFillColor(Qt::white);
}

void QrCode::setText(const QString& text)
{
    if (text == m_text)
        return;
    m_text = text;
    Q_EMIT textChanged();
    update();
}

void QrCode::paint(QPainter* painter)
{
    const double side = std::min(width(), height());
    QRectF square(0, 0, side, side);
    square.moveCenter(QRectF(0, 0, width(), height()).center());
    paintQrWithMark(*painter, square, m_text);
}

QString QrCode::saveImage(const QString& path) const
{
    const QByteArray png = qrPng(m_text);
    if (png.isEmpty())
        return QCoreApplication::translate("Default", "The picture could not be made.");
    return saveWhole(path, png).value_or(QString());
}

QString QrCode::fileName(const QString& nick)
{
    return qrFileName(nick);
}

} // namespace kirun::platform

#include "moc_QrCode.cpp"
