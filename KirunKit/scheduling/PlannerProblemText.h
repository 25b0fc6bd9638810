#pragma once

#include "KirunKit/scheduling/PlannerProblem.h"

#include <QString>

namespace kirun {

// The sentence a screen shows for a planning problem, in the interface language.
QString plannerProblemMessage(PlannerProblem problem);

} // namespace kirun
