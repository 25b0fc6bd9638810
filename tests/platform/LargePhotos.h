#pragma once

// Photos as cameras and phones store them: JPEGs of many megapixels with an
// EXIF block (the orientation the camera was held in and a GPS position)
// and a comment, and an independent reader of what the app makes of them.
#include <QBuffer>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <cstring>
#include <optional>

namespace kirun::test {

// What a photo's metadata carries that must not leave the device.
inline constexpr char photoComment[] = "taken at 12 Harbour Lane";
inline constexpr char photoLatitude[] = "53N33.55";

// An EXIF APP1 segment: the orientation (1 upright, 6 turned a quarter
// clockwise to be upright, …) and a GPS block with a latitude.
inline QByteArray exifSegment(quint16 orientation)
{
    QByteArray tiff = QByteArray::fromHex("49492a0008000000"); // "II", 42, IFD0 at 8
    const auto u16 = [&](quint16 v) { tiff.append(char(v & 0xff)).append(char(v >> 8)); };
    const auto u32 = [&](quint32 v) {
        u16(quint16(v & 0xffff));
        u16(quint16(v >> 16));
    };
    // An entry: tag, type (2 text, 3 short, 4 long), count, value or offset.
    const auto entry = [&](quint16 tag, quint16 type, quint32 count, quint32 value) {
        u16(tag);
        u16(type);
        u32(count);
        u32(value);
    };
    const quint32 gps = 8 + 2 + 2 * 12 + 4;
    const quint32 latitude = gps + 2 + 12 + 4;
    u16(2);
    entry(0x0112, 3, 1, orientation); // a short sits in the value's first two bytes
    entry(0x8825, 4, 1, gps);
    u32(0);
    u16(1);
    entry(0x0002, 2, sizeof photoLatitude, latitude);
    u32(0);
    tiff.append(photoLatitude, sizeof photoLatitude);
    QByteArray segment = QByteArray::fromHex("ffe1");
    const int length = 2 + 6 + int(tiff.size());
    segment.append(char(length >> 8)).append(char(length & 0xff)).append("Exif\0\0", 6).append(tiff);
    return segment;
}

inline QByteArray commentSegment()
{
    const int length = 2 + int(std::strlen(photoComment));
    return QByteArray::fromHex("fffe").append(char(length >> 8)).append(char(length & 0xff)).append(photoComment);
}

// A JPEG photo of `stored` pixels as the sensor wrote them, with EXIF
// orientation `orientation`: a soft gradient with a red square in the
// stored top-left corner, so a reader can tell which way it was turned.
inline QByteArray photoJpeg(QSize stored, quint16 orientation = 1)
{
    QByteArray jpeg;
    {
        QImage photo(stored, QImage::Format_RGB888);
        const int corner = std::min(stored.width(), stored.height()) / 8;
        for (int y = 0; y < stored.height(); ++y) {
            uchar* line = photo.scanLine(y);
            const uchar shade = uchar(60 + 140 * y / stored.height());
            std::memset(line, shade, size_t(stored.width()) * 3);
            for (qsizetype x = 0; y < corner && x < corner; ++x) {
                uchar* pixel = line + 3 * x;
                pixel[0] = 230;
                pixel[1] = 20;
                pixel[2] = 20;
            }
        }
        QBuffer buffer(&jpeg);
        buffer.open(QIODevice::WriteOnly);
        if (!photo.save(&buffer, "JPEG", 80))
            return {};
    }
    // After the start of image: the camera's blocks, as cameras write them.
    jpeg.insert(2, exifSegment(orientation) + commentSegment());
    return jpeg;
}

// "1600x1200" from libmagic's description of a JPEG file; nothing for
// another kind of file.
inline std::optional<QSize> jpegSizeByFile(const QByteArray& jpeg)
{
    const QString file = QStandardPaths::findExecutable(QStringLiteral("file"));
    QTemporaryDir dir;
    QFile out(dir.filePath(QStringLiteral("picture.jpg")));
    if (file.isEmpty() || !out.open(QIODevice::WriteOnly) || out.write(jpeg) != jpeg.size())
        return std::nullopt;
    out.close();
    QProcess reader;
    reader.start(file, { QStringLiteral("-b"), out.fileName() });
    if (!reader.waitForFinished(30000))
        return std::nullopt;
    const QString description = QString::fromUtf8(reader.readAllStandardOutput());
    if (!description.startsWith(QStringLiteral("JPEG image data")))
        return std::nullopt;
    static const QRegularExpression size(QStringLiteral(", (\\d+)x(\\d+),"));
    const QRegularExpressionMatch match = size.match(description);
    if (!match.hasMatch())
        return std::nullopt;
    return QSize(match.captured(1).toInt(), match.captured(2).toInt());
}

// Whether any of the photo's metadata is in `bytes`.
inline bool carriesMetadata(const QByteArray& bytes)
{
    return bytes.contains("Exif") || bytes.contains(photoComment) || bytes.contains(photoLatitude);
}

} // namespace kirun::test
