#pragma once

#include <QString>

#include <optional>

namespace kirun {

// The voice recording draft "voice-draft.m4a" in a folder only this user
// can enter (0700), made empty and readable by this user alone (0600) before
// any audio goes in. The shared temporary folder would let another user plant
// a link under that fixed name or read the recording. None when the folder
// cannot be made private.
std::optional<QString> prepareVoiceDraft();

// The folder the draft lives in.
QString voiceDraftFolder();

} // namespace kirun
