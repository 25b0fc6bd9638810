#pragma once

#include "KIRUN/room/FfiChannel.h"

#include <QLoggingCategory>
#include <QString>

#include <memory>

Q_DECLARE_LOGGING_CATEGORY(kirunRoom)

namespace kirun::room {

// The LiveKit client core, loaded with dlopen from the npm package that
// scripts/setup installs (KIRUN_LIVEKIT_FFI names another file). Loaded and
// initialised once per process, with its logs going to "kirun.room".
// Every failure is a RoomError with a plain sentence, never a crash.
namespace FfiLibrary {

// The file loaded: KIRUN_LIVEKIT_FFI when set, else the build's.
QString path();
// The version the protocol of this build speaks.
QString expectedVersion();

// Checks a library file without loading it for use: its package version,
// then that it loads and has the C interface. Raises RoomError.
void check(const QString& file);

// A channel to the process's library, loading it the first time. Raises RoomError.
std::shared_ptr<FfiChannel> open();

// Log text with access tokens masked.
QString masked(QString text);

} // namespace FfiLibrary

} // namespace kirun::room
