#pragma once

#include <QByteArray>
#include <QCoro/QCoroTask>

#include <functional>
#include <optional>

namespace kirun::platform {

// The image in `data` shrunk so that its longer side is at most `maxSide`
// pixels (never enlarged; sides rounded half away from zero) and encoded as
// JPEG with `quality` from 0 to 1. Nothing when the data is no image or the
// encoding fails.
std::optional<QByteArray> downscaledJPEG(const QByteArray& data, double maxSide, double quality);

// A picture as the service takes it (work pictures, company logos).
inline constexpr int pictureMaxSide = 1600;
inline constexpr qsizetype pictureMaxBytes = 2'000'000;

using JpegEncoder = std::function<std::optional<QByteArray>(const QByteArray& data, double maxSide, double quality)>;

// `data` as a JPEG of at most `pictureMaxSide` pixels on its longer side and
// at most `pictureMaxBytes` bytes: encoded at the qualities 0.85, 0.7, 0.5
// and 0.35 in turn until one is small enough. Nothing when the data is no
// picture Qt can read or no quality is small enough. The decoding and
// encoding run on a worker thread; `encoder` runs there too.
QCoro::Task<std::optional<QByteArray>> pictureJPEG(QByteArray data, JpegEncoder encoder = downscaledJPEG);

} // namespace kirun::platform
