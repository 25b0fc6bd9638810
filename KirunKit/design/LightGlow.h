#pragma once

#include <QDateTime>
#include <QPointF>

namespace kirun::design {

// The drifting glow of the light backdrop. Time is counted in seconds from
// 2001-01-01 00:00 UTC, so the glow stands at the same place and colour at
// the same moment on every machine (and matches the app on other platforms).
namespace LightGlow {

struct Colour
{
    double red = 0; // 0 ... 255, sRGB
    double green = 0;
    double blue = 0;
};

// Radius in points at which the glow has faded out completely.
inline constexpr double radius = 240;
// Opacity of the glow colour at its centre.
inline constexpr double centreOpacity = 0.3;
// Redraws per second while the glow moves.
inline constexpr int framesPerSecond = 15;

// Seconds since 2001-01-01 00:00 UTC.
double secondsSinceReference(const QDateTime& moment);

// Centre in unit coordinates of the backdrop (x from the left, y from the top):
// an eased back-and-forth glide through four points, 40 s each way.
QPointF centre(double t);

// Colour: cyan to orange to pink and back to cyan, 12 s per step.
Colour colour(double t);

// Where the glow stands, and in which colour, when motion is reduced.
QPointF stillCentre();
Colour stillColour();

} // namespace LightGlow

} // namespace kirun::design
