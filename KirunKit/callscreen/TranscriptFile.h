#pragma once

#include <QString>

#include <optional>

namespace kirun::callscreen {

// Writes the exported transcript where the user chose: UTF-8 without a
// byte-order mark, atomically (a side file moved over the target), so a
// failed write leaves neither a partial file nor a changed old one. Returns
// the short sentence to show when it failed.
std::optional<QString> writeTranscript(const QString& path, const QString& text);

// Where the save dialog proposes the file: the user's Downloads folder (the
// home folder when there is none).
QString proposedTranscriptPath(const QString& fileName);

} // namespace kirun::callscreen
