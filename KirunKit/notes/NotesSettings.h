#pragma once

#include <QString>

namespace kirun {

// The QSettings key of a sealed-notes setting. Key texts may hold "/" (the
// import flag ends in 16 characters of a base64 key), which QSettings would
// take as a group separator: "%" and "/" are percent-encoded so each name
// stays one key.
QString notesSettingsKey(const QString& name);

} // namespace kirun
