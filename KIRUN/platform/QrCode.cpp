#include "platform/QrCode.h"

#include "platform/SaveWhole.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QImageReader>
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
// The mark's plate, as parts of the code's side.
constexpr double markWidth = 0.17;
constexpr double plateInset = 0.03;
constexpr double plateRadius = 0.05;

QImage markImage(int width)
{
    QImageReader reader(u":/qt/qml/Kirun/Platform/images/LogoMark.svg"_s);
    const QSize natural = reader.size();
    if (natural.isEmpty() || width <= 0)
        return {};
    reader.setScaledSize(natural.scaled(width, width * 4, Qt::KeepAspectRatio));
    return reader.read();
}

} // namespace

QImage qrModules(const QString& text)
{
    const QByteArray bytes = text.toUtf8();
    const std::unique_ptr<QRcode, decltype(&QRcode_free)> code(
        QRcode_encodeData(
            static_cast<int>(bytes.size()), reinterpret_cast<const unsigned char*>(bytes.constData()), 0, QR_ECLEVEL_H),
        &QRcode_free);
    if (!code)
        return {};
    const int width = code->width;
    QImage modules(width + 2 * margin, width + 2 * margin, QImage::Format_RGB32);
    modules.fill(Qt::white);
    for (int y = 0; y < width; ++y) {
        for (int x = 0; x < width; ++x) {
            // The lowest bit of each byte is the module's colour.
            if (code->data[y * width + x] & 1)
                modules.setPixel(x + margin, y + margin, qRgb(0, 0, 0));
        }
    }
    return modules.scaled(modules.size() * moduleScale, Qt::IgnoreAspectRatio, Qt::FastTransformation);
}

void paintQrWithMark(QPainter& painter, const QRectF& square, const QString& text)
{
    painter.save();
    painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
    const QImage code = qrModules(text);
    if (!code.isNull())
        painter.drawImage(square, code);

    const double side = square.width();
    const double devicePixels = painter.device() ? painter.device()->devicePixelRatio() : 1.0;
    const QImage mark = markImage(static_cast<int>(std::lround(markWidth * side * devicePixels)));
    if (!mark.isNull()) {
        const QSizeF markSize = QSizeF(mark.size()) / devicePixels;
        const double inset = plateInset * side;
        QRectF plate(QPointF(), markSize + QSizeF(2 * inset, 2 * inset));
        plate.moveCenter(square.center());
        painter.setRenderHint(QPainter::Antialiasing, true);
        painter.setRenderHint(QPainter::SmoothPixmapTransform, true);
        QPainterPath rounded;
        rounded.addRoundedRect(plate, plateRadius * side, plateRadius * side);
        painter.fillPath(rounded, Qt::white);
        painter.drawImage(QRectF(plate.topLeft() + QPointF(inset, inset), markSize), mark);
    }
    painter.restore();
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
    if (!picture.save(&buffer, "PNG"))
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
