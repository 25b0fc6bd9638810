#pragma once

#include <QDateTime>
#include <QStringView>

#include <optional>

namespace kirun {

// The service's date texts to a point in time (UTC, millisecond precision);
// absent when the text is not a date in the service's form. Accepted:
// "YYYY-MM-DDThh:mm:ss", an optional fraction of 1 to 3 digits (longer ones
// are cut, not rounded), and "Z" or "+hh:mm"/"-hh:mm". A blank may stand for
// the "T", and a time without a zone is read as UTC.
std::optional<QDateTime> parseServerDate(QStringView text);

} // namespace kirun
