#pragma once

#include <QByteArray>

#include <optional>

namespace kirun::platform {

// The image in `data` shrunk so that its longer side is at most `maxSide`
// pixels (never enlarged; sides rounded half away from zero) and encoded as
// JPEG with `quality` from 0 to 1. Nothing when the data is no image or the
// encoding fails.
std::optional<QByteArray> downscaledJPEG(const QByteArray& data, double maxSide, double quality);

} // namespace kirun::platform
