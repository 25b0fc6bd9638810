#pragma once

namespace kirun::app {

// Registers the bundled Manrope files and makes Manrope the application font.
// Returns false when a file could not be loaded (the app then falls back to the
// desktop's sans-serif).
bool loadFonts();

} // namespace kirun::app
