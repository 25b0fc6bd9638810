#pragma once

// The LinkedIn contacts as QML sees them: the model, the shown list and the
// person "Write" hands on.
#include "KirunKit/linkedin/LinkedInContactList.h"
#include "KirunKit/linkedin/LinkedInContactsModel.h"
#include "KirunKit/linkedin/LinkedInPerson.h"

#include <QtQml/qqml.h>

namespace kirun::app {

// `LinkedInContactsModel { app: AppModel }`
struct LinkedInContactsModelForeign
{
    Q_GADGET
    QML_FOREIGN(kirun::LinkedInContactsModel)
    QML_NAMED_ELEMENT(LinkedInContactsModel)
};

// `LinkedInContactList { contacts: …; query: … }`
struct LinkedInContactListForeign
{
    Q_GADGET
    QML_FOREIGN(kirun::LinkedInContactList)
    QML_NAMED_ELEMENT(LinkedInContactList)
};

struct LinkedInPersonForeign
{
    Q_GADGET
    QML_FOREIGN(kirun::LinkedInPerson)
    QML_VALUE_TYPE(linkedInPerson)
};

} // namespace kirun::app
