#pragma once

// The planning presenters as QML sees them.
#include "KirunKit/people/PeopleModel.h"
#include "KirunKit/planning/PersonSearch.h"
#include "KirunKit/planning/ProposalCardModel.h"
#include "KirunKit/planning/ScheduleFormModel.h"
#include "KirunKit/planning/ScheduledLines.h"
#include "KirunKit/planning/ScheduledViewModel.h"

#include <QObject>
#include <QtQml/qqml.h>

namespace kirun::app {

// `ScheduleFormState { calls: …; people: …; preset: …; editingRoom: … }`,
// then open() once the inputs are set.
struct ScheduleFormStateForeign
{
    Q_GADGET
    QML_FOREIGN(kirun::ScheduleFormModel)
    QML_NAMED_ELEMENT(ScheduleFormState)
};

struct PersonSearchForeign
{
    Q_GADGET
    QML_FOREIGN(kirun::PersonSearch)
    QML_NAMED_ELEMENT(PersonSearch)
    QML_UNCREATABLE("A form makes its own search")
};

// `ProposalCardState { app: AppModel; personId: …; personName: …; incoming: … }`
struct ProposalCardStateForeign
{
    Q_GADGET
    QML_FOREIGN(kirun::ProposalCardModel)
    QML_NAMED_ELEMENT(ProposalCardState)
};

// `ScheduledState { link: …; person: …; calls: … }`
struct ScheduledStateForeign
{
    Q_GADGET
    QML_FOREIGN(kirun::ScheduledViewModel)
    QML_NAMED_ELEMENT(ScheduledState)
};

// The people model as the plan-call panel takes it (made by the signed-in window).
struct PeopleModelForeign
{
    Q_GADGET
    QML_FOREIGN(kirun::PeopleModel)
    QML_NAMED_ELEMENT(PeopleModel)
    QML_UNCREATABLE("The people model comes from the signed-in window")
};

struct CopiedFlagForeign
{
    Q_GADGET
    QML_FOREIGN(kirun::CopiedFlag)
    QML_NAMED_ELEMENT(CopiedFlag)
};

} // namespace kirun::app
