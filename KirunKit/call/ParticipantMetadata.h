#pragma once

#include <QString>

#include <optional>

namespace kirun::ParticipantMetadata {

// A room participant's metadata is a JSON object: "lang" (spoken language
// code), "user" (account id), "keep" (allows keeping the call's text).
// Malformed metadata never fails: its keys read as absent.

// A non-empty string member; absent otherwise.
std::optional<QString> value(const std::optional<QString>& metadata, QLatin1StringView key);
// True only for the JSON boolean true under "keep".
bool keep(const std::optional<QString>& metadata);

} // namespace kirun::ParticipantMetadata
