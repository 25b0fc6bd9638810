// A screen reader's road: the person moves through the window only by the
// accessible Press action of what the tree names, and each press does what
// a click does.
#include "AccessibilityAudit.h"
#include "RoadSteps.h"

#include <QAccessible>

namespace kirun::tour {

namespace {

// Finds the control by its objectName (as the person sees it, unless it may
// lie under an open popover, which a screen reader does not mind) and
// presses it through its accessible interface only.
void pressAccessibly(Person& person, const Look& look, bool mayBeCovered = false)
{
    QQuickItem* item
        = mayBeCovered ? person.window().contentItem()->findChild<QQuickItem*>(look.name) : person.see(look);
    QAccessibleInterface* control = test::accessibleOf(item);
    if (!control || !control->actionInterface()
        || !control->actionInterface()->actionNames().contains(QAccessibleActionInterface::pressAction()))
        throw RoadBlocked(look.name.toStdString() + " offers a screen reader no Press");
    control->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
}

} // namespace

void walkWithAScreenReader(Tour& tour)
{
    Person& person = tour.person();
    ensureSignedIn(tour);

    person.step(QStringLiteral("press the sections"));
    pressAccessibly(person, { QStringLiteral("railItem_conversations") });
    person.see({ QStringLiteral("chatList") }, 20s);
    pressAccessibly(person, { QStringLiteral("railItem_page") });
    person.see({ QStringLiteral("pageEditor") }, 20s);
    look(tour, QStringLiteral("Spaces by Press"));

    person.step(QStringLiteral("press add page"));
    pressAccessibly(person, { QStringLiteral("addPage") });
    person.see({ QStringLiteral("newPagePanel") });
    look(tour, QStringLiteral("new page by Press"));
    pressAccessibly(person, { QStringLiteral("cancelNewPage") });
    person.seeGone({ QStringLiteral("newPagePanel") });

    person.step(QStringLiteral("press the account"));
    pressAccessibly(person, { QStringLiteral("railAvatar") });
    person.see({ QStringLiteral("accountPopover") });
    look(tour, QStringLiteral("account by Press"));
    pressAccessibly(person, { QStringLiteral("railAvatar") }, true);
    person.seeGone({ QStringLiteral("accountPopover") });

    person.step(QStringLiteral("press the logo"));
    pressAccessibly(person, { QStringLiteral("railLogo") });
    person.see({ QStringLiteral("macCalls") }, 20s);
}

} // namespace kirun::tour
