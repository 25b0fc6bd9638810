#include "platform/Platform.h"

#include <QBuffer>
#include <QImage>
#include <QImageReader>
#include <QImageWriter>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace kirun::platform {

namespace {

// The size a picture of `size` is shrunk to: its longer side at most
// `maxSide`, never enlarged, sides rounded half away from zero.
QSize fitted(QSize size, double maxSide)
{
    const double scale = std::min(maxSide / std::max(size.width(), size.height()), 1.0);
    return { std::max(1, static_cast<int>(std::lround(size.width() * scale))),
        std::max(1, static_cast<int>(std::lround(size.height() * scale))) };
}

// What the reader would hold while decoding, against Qt's limit (128 MB
// unless the app sets another): a format that decodes at a smaller size
// holds at most an eighth of each side (JPEG's coarsest step), any other
// the whole picture, four bytes a pixel.
bool exceedsDecodeLimit(const QImageReader& reader, QSize size)
{
    const int limitMegabytes = QImageReader::allocationLimit();
    if (limitMegabytes <= 0)
        return false;
    const bool reduces = reader.supportsOption(QImageIOHandler::ScaledSize);
    const double width = reduces ? std::ceil(size.width() / 8.0) : size.width();
    const double height = reduces ? std::ceil(size.height() / 8.0) : size.height();
    return width * height * 4 > limitMegabytes * 1024.0 * 1024.0;
}

} // namespace

std::optional<PictureProblem> pictureProblem(const QByteArray& data)
{
    QBuffer input;
    input.setData(data);
    QImageReader reader(&input);
    if (!reader.canRead())
        return reader.error() == QImageReader::UnsupportedFormatError && !data.isEmpty() ? PictureProblem::unknownKind
                                                                                         : PictureProblem::unreadable;
    const QSize size = reader.size();
    if (!size.isValid())
        return PictureProblem::unreadable;
    if (exceedsDecodeLimit(reader, size))
        return PictureProblem::tooLarge;
    return std::nullopt;
}

std::optional<QByteArray> downscaledJPEG(const QByteArray& data, double maxSide, double quality)
{
    if (!(maxSide > 0))
        return std::nullopt;
    QBuffer input;
    input.setData(data);
    QImageReader reader(&input);
    // A photo taken sideways is turned upright as its camera recorded it;
    // the reader shrinks before it turns, so the stored size is the one
    // shrunk.
    reader.setAutoTransform(true);
    const QSize stored = reader.size();
    if (stored.isValid()) {
        // Refused here rather than by the reader, which says so on the log.
        if (exceedsDecodeLimit(reader, stored))
            return std::nullopt;
        // Decoding at the final size keeps a 48-megapixel photo under the
        // reader's limit; a format that cannot is read whole, then shrunk.
        if (const QSize target = fitted(stored, maxSide); target != stored)
            reader.setScaledSize(target);
    }
    const QImage image = reader.read();
    if (image.isNull())
        return std::nullopt;

    // A reader that ignored the size asked for is shrunk here.
    const QSize size = fitted(image.size(), maxSide);
    // JPEG has no alpha: transparent parts become white rather than black.
    // A fresh canvas carries none of the picture's metadata (text, place).
    QImage canvas(size, QImage::Format_RGB32);
    canvas.fill(Qt::white);
    {
        QPainter painter(&canvas);
        painter.drawImage(QRect(QPoint(), size),
            image.size() == size ? image : image.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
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
