#pragma once

#include <QString>

namespace kirun {

// The app's information keys: values fixed at build time that an environment
// variable of the same name overrides at run time.
namespace InfoKey {
inline constexpr const char* baseURL = "KIRUNBaseURL";
inline constexpr const char* linkedInClientID = "LinkedInClientID";
inline constexpr const char* googleClientID = "GIDClientID";
inline constexpr const char* linkedInDownloadPage = "LinkedInDownloadPage";
} // namespace InfoKey

// The value of an information key, trimmed of leading and trailing spaces and
// tabs (line breaks stay); empty when the key is not configured.
QString infoString(const char* key);

// "KIRUN_SNAPSHOT" present in the environment, whatever its value: draw the
// plain fallbacks instead of glass surfaces.
bool snapshotMode();

// "KIRUN_DEV_SETTINGS" read as a decimal integer (optional sign, ASCII digits,
// nothing else, within 64 bits); 0 when absent, empty or invalid.
qint64 devSettingsTab();

} // namespace kirun
