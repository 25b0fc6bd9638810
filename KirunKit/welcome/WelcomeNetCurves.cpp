/*
 * Computes the illustration's opacities, scales and sizes from the values passed in. The fades
 * fold time into one loop with loopPhase, cut ramps out of it with clamp01 and round their ends
 * with smooth; a rise times one minus a later rise fades in and out.
 */
#include "KirunKit/welcome/WelcomeNetCurves.h"

#include <QTimeZone>

#include <cmath>
#include <numbers>

namespace kirun::WelcomeNet {

double clockAt(const QDateTime& time)
{
    static const QDateTime reference(QDate(2001, 1, 1), QTime(0, 0), QTimeZone::utc());
    return double(reference.msecsTo(time)) / 1000;
}

double smooth(double v)
{
    return v * v * (3 - 2 * v);
}

double clamp01(double v)
{
    return v < 0 ? 0 : (v > 1 ? 1 : v);
}

double loopPhase(double elapsed)
{
    // fmod keeps the sign: -2.25 s gives -0.25, which wraps to 0.75.
    const double p = std::fmod(elapsed, loopSeconds) / loopSeconds;
    return p < 0 ? p + 1 : p;
}

double talkOpacity(double elapsed)
{
    const double p = loopPhase(elapsed);
    return smooth(clamp01((p - 0.06) / 0.04)) * (1 - smooth(clamp01((p - 0.28) / 0.05)));
}

BubbleFade bubbleFade(double elapsed)
{
    const double p = loopPhase(elapsed);
    const double a = clamp01((p - 0.04) / 0.05);
    const double b = clamp01((p - 0.26) / 0.05);
    return { smooth(a) * (1 - smooth(b)), p < 0.26 ? smooth(a) : 1 };
}

Pulse pulse(double clock, double offset)
{
    // The added period keeps the dividend positive at clock 0: offset 1.7 gives 0.5, so scale 1.35
    // and opacity 0.35.
    const double u = std::fmod(clock + pulseSeconds - offset, pulseSeconds) / pulseSeconds;
    return { 1 + 0.7 * u, 0.7 * (1 - u) };
}

double barScale(double clock, double period, double phase, bool still)
{
    if (still)
        return 0.8;
    // Swings between 0.4, when clock equals phase, and 1 half a period later.
    return 0.4 + 0.6 * (0.5 - 0.5 * std::cos(2 * std::numbers::pi * (clock - phase) / period));
}

double stillTalkOpacity(const Talk& talk)
{
    return talk.start == 0 ? 1 : 0;
}

BubbleFade stillBubbleFade(const Bubble& bubble)
{
    const bool shown = bubble.delay == 0 || bubble.delay == 1.2;
    return { shown ? 1.0 : 0.0, 1 };
}

HubGeometry hubGeometry(double size)
{
    const double markWidth = 0.658 * size;
    return { 0.856 * size, markWidth, 0.264 * size + 0.5 * markWidth * 228 / 320, 0.027 * size, 0.02 * size,
        0.007 * size };
}

} // namespace kirun::WelcomeNet
