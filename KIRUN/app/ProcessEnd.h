#pragma once

namespace kirun::app {

// Ends the process with `status` once main's own objects are gone, without
// the libraries' teardown at exit: Qt 6.4's PulseAudio engine frees its main
// loop then while the loop's thread may still be handling a server event,
// which can abort inside libpulse ("io_events_please_scan == 0"). Output is
// flushed first; nothing of the app's own is left to tear down by then.
[[noreturn]] void endProcess(int status);

} // namespace kirun::app
