#include "platform/Platform.h"

#include <QBuffer>
#include <QImage>
#include <QImageReader>
#include <QImageWriter>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace kirun::platform {

std::optional<QByteArray> downscaledJPEG(const QByteArray& data, double maxSide, double quality)
{
    QBuffer input;
    input.setData(data);
    QImageReader reader(&input);
    // A photo taken sideways is turned upright as its camera recorded it.
    reader.setAutoTransform(true);
    const QImage image = reader.read();
    if (image.isNull() || !(maxSide > 0))
        return std::nullopt;

    const int w = image.width();
    const int h = image.height();
    const double scale = std::min(maxSide / std::max(w, h), 1.0);
    const int newWidth = std::max(1, static_cast<int>(std::lround(w * scale)));
    const int newHeight = std::max(1, static_cast<int>(std::lround(h * scale)));

    // JPEG has no alpha: transparent parts become white rather than black.
    QImage canvas(newWidth, newHeight, QImage::Format_RGB32);
    canvas.fill(Qt::white);
    {
        QPainter painter(&canvas);
        painter.drawImage(0, 0, image.scaled(newWidth, newHeight, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
    }

    QByteArray encoded;
    QBuffer output(&encoded);
    output.open(QIODevice::WriteOnly);
    QImageWriter writer(&output, "jpeg");
    writer.setQuality(std::clamp(static_cast<int>(std::lround(quality * 100)), 0, 100));
    if (!writer.write(canvas))
        return std::nullopt;
    return encoded;
}

} // namespace kirun::platform
