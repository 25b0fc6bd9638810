#include "KirunKit/scheduling/PlannerProblem.h"

#include "KirunKit/client/APIError.h"

namespace kirun {

PlannerProblem plannerProblem(const APIError& error)
{
    const QString& code = error.message();
    switch (error.kind()) {
    case APIError::Kind::notFound:
        return code == u"not_found" ? PlannerProblem::gone : PlannerProblem::other;
    case APIError::Kind::forbidden:
        return code == u"not_host" ? PlannerProblem::notHost : PlannerProblem::other;
    case APIError::Kind::conflict:
        if (code == u"started")
            return PlannerProblem::started;
        return code == u"cancelled" ? PlannerProblem::cancelled : PlannerProblem::other;
    case APIError::Kind::invalid:
        return code == u"starts_at_out_of_range" ? PlannerProblem::outOfRange : PlannerProblem::other;
    case APIError::Kind::network:
        return PlannerProblem::offline;
    default:
        return PlannerProblem::other;
    }
}

PlannerProblem plannerProblem(std::exception_ptr error) noexcept
{
    // Whatever was thrown (a library's own type, a plain value) is a problem
    // to word, never a second failure in the handler of the first.
    try {
        if (error)
            std::rethrow_exception(error);
    } catch (const APIError& apiError) {
        return plannerProblem(apiError);
    } catch (...) { // NOLINT(bugprone-empty-catch): any other kind is "other"
    }
    return PlannerProblem::other;
}

} // namespace kirun
