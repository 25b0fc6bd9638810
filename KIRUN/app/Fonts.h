#pragma once

namespace kirun::app {

// Registers the bundled fonts (Manrope and the icon font) and makes Manrope
// the application font.
// Returns false when a file could not be loaded (the app then falls back to the
// desktop's sans-serif).
bool loadFonts();

// The same in two steps, for the app's start: the weights its first screens
// draw (the welcome screen, its loading stage, the unreachable screen), then
// the others (the light weights), which are read only once the
// window has drawn. A text laid out in the meantime is laid out again when
// they come.
bool loadFirstScreenFonts();
bool loadLaterFonts();

} // namespace kirun::app
