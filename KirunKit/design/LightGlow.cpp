/*
 * Computes where a drifting glow stands and what colour it has, purely as functions of a time in
 * seconds. A date is first turned into seconds from a fixed UTC moment; centre() and colour() then
 * fold that number into their own periods and interpolate between table entries. No state is kept
 * between calls.
 */
#include "KirunKit/design/LightGlow.h"

#include <QTimeZone>

#include <algorithm>
#include <array>
#include <cmath>

namespace kirun::design::LightGlow {

namespace {

constexpr std::array<QPointF, 4> centres { QPointF(0.05, 0.45), QPointF(0.45, 0.25), QPointF(0.9, 0.5),
    QPointF(0.4, 0.8) };
// The last colour repeats the first, so the cycle has no jump.
constexpr std::array<Colour, 4> colours { { { 139, 232, 251 }, { 255, 182, 115 }, { 255, 196, 216 },
    { 139, 232, 251 } } };

// Floating-point remainder that stays non-negative for moments before 2001.
double positiveRemainder(double t, double period)
{
    // fmod keeps the sign of t, so -10 with period 80 gives -10 and becomes 70.
    const double r = std::fmod(t, period);
    return r < 0 ? r + period : r;
}

} // namespace

double secondsSinceReference(const QDateTime& moment)
{
    static const QDateTime reference(QDate(2001, 1, 1), QTime(0, 0), QTimeZone::utc());
    return static_cast<double>(reference.msecsTo(moment)) / 1000.0;
}

QPointF centre(double t)
{
    const double x = positiveRemainder(t, 80);
    const double p = x / 40 <= 1 ? x / 40 : 2 - x / 40;
    // Smoothstep times three segments: t = 20 gives p = 0.5 and u = 1.5, halfway from point 1 to
    // point 2, (0.675, 0.375).
    const double u = 3 * p * p * (3 - 2 * p);
    // At p = 1, u is 3; the cap keeps i + 1 inside the table, with f = 1.
    const int i = std::min(static_cast<int>(u), 2);
    const double f = u - i;
    return centres[i] + f * (centres[i + 1] - centres[i]);
}

Colour colour(double t)
{
    const double v = positiveRemainder(t, 36) / 12;
    const int i = std::min(static_cast<int>(v), 2);
    const double f = v - i;
    const Colour& a = colours[i];
    const Colour& b = colours[i + 1];
    return { a.red + f * (b.red - a.red), a.green + f * (b.green - a.green), a.blue + f * (b.blue - a.blue) };
}

QPointF stillCentre()
{
    return { 0.1, 0.45 };
}

Colour stillColour()
{
    return colours[0];
}

} // namespace kirun::design::LightGlow
