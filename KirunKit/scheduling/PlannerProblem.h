#pragma once

#include <exception>

namespace kirun {

class APIError;

// Why planning, changing or cancelling a call, or opening a planned room,
// failed, in the few kinds the screens word. A plain value, not an error.
enum class PlannerProblem { started, cancelled, outOfRange, gone, notHost, offline, other };

// The kind of a raised error; the service's codes are compared exactly.
PlannerProblem plannerProblem(const APIError& error);
// Never throws, whatever the error holds.
PlannerProblem plannerProblem(std::exception_ptr error) noexcept;

} // namespace kirun
