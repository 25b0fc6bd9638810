/*
 * Picks one English sentence for each planning problem, then looks it up in the interface
 * language. The English text itself is the lookup key.
 */
#include "KirunKit/scheduling/PlannerProblemText.h"

#include "KirunKit/design/InterfaceLocale.h"

#include <QtGlobal>

namespace kirun {

QString plannerProblemMessage(PlannerProblem problem)
{
    const char* key = nullptr;
    // Without a default case the compiler can warn when a new problem has no sentence; its key
    // would stay null.
    switch (problem) {
    case PlannerProblem::started:
        key = QT_TRANSLATE_NOOP("Default", "The call has already started — it can no longer be moved or cancelled.");
        break;
    case PlannerProblem::cancelled:
        key = QT_TRANSLATE_NOOP("Default", "The call is already cancelled.");
        break;
    case PlannerProblem::outOfRange:
        key = QT_TRANSLATE_NOOP("Default", "Pick a time in the future, no more than 90 days ahead.");
        break;
    case PlannerProblem::gone:
        key = QT_TRANSLATE_NOOP("Default", "This call is no longer there.");
        break;
    case PlannerProblem::notHost:
        key = QT_TRANSLATE_NOOP("Default", "Only the person who planned the call can change it.");
        break;
    case PlannerProblem::offline:
        key = QT_TRANSLATE_NOOP("Default", "No connection. Check the internet and try again.");
        break;
    case PlannerProblem::other:
        key = QT_TRANSLATE_NOOP("Default", "Something went wrong. Please try again.");
        break;
    }
    // QT_TRANSLATE_NOOP only marks the sentences for extraction, so the translation happens here,
    // and the context has to be the same "Default" they were marked with.
    return interfaceText("Default", key);
}

} // namespace kirun
