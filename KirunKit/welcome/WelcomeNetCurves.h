#pragma once

#include <QDateTime>
#include <QPointF>
#include <QString>

#include <array>

// The welcome illustration's motion as pure functions of an absolute clock:
// seconds since 2001-01-01 00:00:00 UTC, so every loop is a phase of that
// clock rather than of the time since the screen appeared. All geometry lies
// in a fixed 480 × 440 field, y growing downwards.
namespace kirun::WelcomeNet {

inline constexpr double fieldWidth = 480;
inline constexpr double fieldHeight = 440;
inline constexpr QPointF hubCentre { 240, 220 };
inline constexpr double hubSize = 128;
inline constexpr double loopSeconds = 9;
inline constexpr double pulseSeconds = 3.4;

// Seconds since 2001-01-01 00:00:00 UTC.
double clockAt(const QDateTime& time);

// smoothstep: v² (3 − 2v).
double smooth(double v);
// v limited to 0…1.
double clamp01(double v);
// The loop phase of an elapsed time: 0…1 every 9 s; negative times wrap.
double loopPhase(double elapsed);

// A talk's path opacity `elapsed` seconds after its start: lit from 0.54 s to
// 0.9 s, fading from 2.52 s to 2.97 s.
double talkOpacity(double elapsed);

// A bubble `elapsed` seconds after its delay: its opacity, and how far it has
// grown into place (1 once the fade-in phase is over).
struct BubbleFade
{
    double opacity;
    double grow;
};
BubbleFade bubbleFade(double elapsed);

// One of the hub's two pulse rings: its scale (1 to 1.7) and opacity.
struct Pulse
{
    double scale;
    double opacity;
};
Pulse pulse(double clock, double offset);

// An equaliser bar's vertical scale: 0.8 when still.
double barScale(double clock, double period, double phase, bool still);

struct Person
{
    QPointF centre;
    const char* portrait;
    bool badge;
};
inline constexpr std::array<Person, 5> people { {
    { { 96, 92 }, "PersonA", true },
    { { 388, 82 }, "PersonB", false },
    { { 424, 268 }, "PersonC", true },
    { { 240, 396 }, "PersonD", false },
    { { 58, 272 }, "PersonE", true },
} };

struct Talk
{
    std::array<QPointF, 3> path;
    double start;
};
inline constexpr std::array<Talk, 3> talks { {
    { { { { 96, 92 }, { 240, 220 }, { 388, 82 } } }, 0 },
    { { { { 240, 396 }, { 240, 220 }, { 424, 268 } } }, 3 },
    { { { { 58, 272 }, { 240, 220 }, { 96, 92 } } }, 6 },
} };

struct Bubble
{
    const char16_t* text;
    QPointF at; // top-leading corner
    int corner; // the corner with the small radius: 0 top-left, 1 top-right, 3 bottom-left
    bool said; // the speaker's own words, else the translation heard
    double delay;
};
inline constexpr std::array<Bubble, 6> bubbles { {
    { u"Привет!", { 120, 20 }, 3, true, 0 },
    { u"Hello!", { 300, 128 }, 1, false, 1.2 },
    { u"¡Hola!", { 268, 392 }, 0, true, 3.0 },
    { u"你好！", { 372, 314 }, 1, false, 4.2 },
    { u"Merhaba!", { 20, 318 }, 0, true, 6.0 },
    { u"Здравствуйте!", { 136, 124 }, 0, false, 7.2 },
} };

struct Bar
{
    double height; // × hub size
    double period;
    double phase;
};
inline constexpr std::array<Bar, 5> bars { {
    { 0.071, 0.9, 0 },
    { 0.125, 1.2, -0.3 },
    { 0.179, 1.0, -0.6 },
    { 0.125, 1.3, -0.2 },
    { 0.071, 0.8, -0.5 },
} };
inline constexpr std::array<double, 2> pulseOffsets { 0, 1.7 };

// With reduced motion the picture stands still: only talks starting at 0 show,
// fully lit, and only the bubbles of the first talk (delays 0 and 1.2).
double stillTalkOpacity(const Talk& talk);
BubbleFade stillBubbleFade(const Bubble& bubble);

// The hub's parts for a hub of side `size`.
struct HubGeometry
{
    double core; // side of the navy core
    double markWidth;
    double markCentreY; // the mark's centre, from the hub's top
    double barWidth;
    double barSpacing;
    double barsRaise; // how far the equaliser sits above the centre
};
HubGeometry hubGeometry(double size);

} // namespace kirun::WelcomeNet
