#include "KirunKit/design/TypeScale.h"

#include <array>

namespace kirun::design {

namespace {

struct Step
{
    double below;
    double heavy;
    double light;
};

// Thresholds in ascending order; the first row whose bound the size stays
// strictly below gives the result.
constexpr std::array<Step, 7> steps { {
    { 11.5, 11, 11 },
    { 12.5, 12, 12 },
    { 13.5, 14, 12 },
    { 14.5, 14, 14 },
    { 16.5, 17, 14 },
    { 20.5, 17, 17 },
    { 26.5, 22, 22 },
} };

bool isHeavy(int weight)
{
    return weight == FontWeight::semibold || weight == FontWeight::bold || weight == FontWeight::heavy
        || weight == FontWeight::black;
}

} // namespace

double manropeSize(double size, int weight)
{
    const bool heavy = isHeavy(weight);
    for (const Step& step : steps) {
        if (size < step.below)
            return heavy ? step.heavy : step.light;
    }
    return 28;
}

} // namespace kirun::design
