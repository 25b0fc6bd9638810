#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

namespace kirun::platform {

// Writes `bytes` as the whole content of the file at `path`, all or nothing:
// the bytes go to a temporary file beside it that replaces the file only
// once everything is written, so an existing file is replaced only on
// success and no temporary file is left behind. Nothing on success, else the
// system's description of what failed (a folder that cannot be written, a
// full disk, …).
std::optional<QString> saveWhole(const QString& path, const QByteArray& bytes);

} // namespace kirun::platform
