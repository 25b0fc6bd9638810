/*
 * Flattens a Person into plain values for QML; the subtitle is worded in the given locale at that
 * moment, so a language change needs a new face.
 */
#include "KirunKit/conversations/PersonFace.h"

#include "KirunKit/conversations/PersonLabels.h"

namespace kirun {

PersonFace PersonFace::of(const Person& person, const QString& localeID)
{
    PersonFace face;
    face.chatKey = person.chatKey();
    face.title = person.title();
    face.name = person.name;
    face.guest = !person.hasAccount();
    const PersonLabels::AvatarLook look = PersonLabels::avatarLook(person);
    face.avatarName = look.name;
    face.avatarUrl = person.avatarUrl().value_or(QString());
    face.avatarSquare = look.square;
    // For a guest there is no badge, so the number stays -1 and the name empty.
    if (const std::optional<SpaceBadgeKind> badge = SpaceBadgeKind::of(person)) {
        face.badge = int(badge->kind);
        face.badgeName = badge->name;
    }
    face.subtitle = PersonLabels::titleSubtitle(person, localeID);
    return face;
}

} // namespace kirun

#include "moc_PersonFace.cpp"
