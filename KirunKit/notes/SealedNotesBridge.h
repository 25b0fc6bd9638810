#pragma once

#include "KirunKit/notes/AccountKeyStore.h"
#include "KirunKit/people/SealedNotes.h"

#include <memory>

namespace kirun {

class NotesSync;

// The notes sync as the people model's sealed notes: its state, check, pull,
// voice files and uploads. The sync stays its owner's; once it is gone every
// operation does nothing and voice files are missing.
std::shared_ptr<SealedNotes> sealedNotesOver(NotesSync& sync);
// The transcripts relayed to this device's key in `keys`.
std::shared_ptr<TranscriptSource> relayedTranscripts(AppModel& app, std::shared_ptr<DeviceKeyStore> keys);

// Puts the app model's notes sync and the keychain's device key behind every
// people model, so conversations read the sealed history and relayed calls.
// Called once at start-up; without it people models run unlinked.
void useSealedNotesSync();

} // namespace kirun
