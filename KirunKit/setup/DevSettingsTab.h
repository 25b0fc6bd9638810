#pragma once

#include <QByteArray>

#include <optional>

namespace kirun {

// The settings tab a developer asks for with "KIRUN_DEV_SETTINGS": a decimal
// integer (an optional sign, then ASCII digits only, within 64 bits); absent
// or anything else gives 0.
qint64 devSettingsTab(const std::optional<QByteArray>& value);
// The same for this process's environment.
qint64 devSettingsTab();

// The pane a tab position shows: 1 to 3 show theirs, any other the first.
int settingsPane(qint64 tab);

} // namespace kirun
