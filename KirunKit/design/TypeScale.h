#pragma once

namespace kirun::design {

// Font weights on the usual 100-900 scale (the same numbers QFont::Weight
// uses), so the type rules stay free of QtGui.
namespace FontWeight {
inline constexpr int thin = 100;
inline constexpr int ultraLight = 200;
inline constexpr int light = 300;
inline constexpr int regular = 400;
inline constexpr int medium = 500;
inline constexpr int semibold = 600;
inline constexpr int bold = 700;
inline constexpr int heavy = 800;
inline constexpr int black = 900;
} // namespace FontWeight

// The point size a Manrope text is drawn at: every requested size snaps onto
// the scale 11, 12, 14, 17, 22, 28. Heavier weights round up sooner, so a
// bold 13 reads as 14 while a regular 13 stays small at 12. Only the four
// standard heavy weights count as heavy; anything in between is light.
double manropeSize(double size, int weight);

} // namespace kirun::design
