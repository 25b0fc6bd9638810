#pragma once

#include <QByteArray>
#include <QCoro/QCoroTask>

#include <functional>
#include <optional>

namespace kirun::platform {

// The image in `data` shrunk so that its longer side is at most `maxSide`
// pixels (never enlarged; sides rounded half away from zero) and encoded as
// JPEG with `quality` from 0 to 1: turned upright as its camera recorded,
// transparent parts white, none of its metadata kept. Pictures of many
// megapixels are decoded straight at the smaller size where their format
// allows (JPEG, PNG). Nothing when the data is no image, is too large to
// decode (see pictureProblem) or the encoding fails.
std::optional<QByteArray> downscaledJPEG(const QByteArray& data, double maxSide, double quality);

// Why a picked file cannot become a picture for the service.
enum class PictureProblem {
    // Damaged, empty, or no JPEG small enough: "This picture could not be read."
    unreadable,
    // No reader for its kind (HEIC on most Linux desktops).
    unknownKind,
    // More pixels than can be held while decoding (a format that cannot be
    // decoded at a smaller size, or a giant of any format).
    tooLarge,
};

// What the header of `data` already tells against it; nothing when it looks
// like a picture that can be decoded. Reads no pixels.
std::optional<PictureProblem> pictureProblem(const QByteArray& data);

// A picture as the service takes it (work pictures, company logos).
inline constexpr int pictureMaxSide = 1600;
inline constexpr qsizetype pictureMaxBytes = 2'000'000;

using JpegEncoder = std::function<std::optional<QByteArray>(const QByteArray& data, double maxSide, double quality)>;

// A picture made ready to send, or why it could not be.
struct PreparedPicture
{
    std::optional<QByteArray> jpeg;
    PictureProblem problem = PictureProblem::unreadable; // without a JPEG only
};

// `data` as a JPEG of at most `pictureMaxSide` pixels on its longer side and
// at most `pictureMaxBytes` bytes: encoded at the qualities 0.85, 0.7, 0.5
// and 0.35 in turn until one is small enough. Without a JPEG when
// pictureProblem() refuses the data, no encoding succeeds or none is small
// enough. The decoding and encoding run on a worker thread; `encoder` runs
// there too.
QCoro::Task<PreparedPicture> pictureJPEG(QByteArray data, JpegEncoder encoder = downscaledJPEG);

} // namespace kirun::platform
