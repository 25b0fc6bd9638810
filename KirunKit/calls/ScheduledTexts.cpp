/*
 * Builds the wording of the confirmation for a planned call or a ready link. Whether the link has
 * a start time decides most of it: the title, the line with name and time, the partner's local
 * time and the default invitation. Everything is worked out once in make; mailBody later joins the
 * stored invitation to the full URL, so it should be given the link the texts were made from.
 */
#include "KirunKit/calls/ScheduledTexts.h"

#include "KirunKit/app/CallLinks.h"
#include "KirunKit/design/InterfaceLocale.h"
#include "KirunKit/scheduling/CallTimeText.h"

using namespace Qt::StringLiterals;

namespace kirun {

namespace {

// The key is also the source text; QT_TRANSLATE_NOOP at the call sites marks it for extraction,
// while the lookup happens here at run time.
QString defaultText(const char* key)
{
    return interfaceText(StringTable::defaultTable, key);
}

} // namespace

ScheduledTexts ScheduledTexts::make(const RoomLink& link, const std::optional<QString>& name, bool hasApp,
    const std::optional<QString>& theirZone, const std::optional<QString>& userName, const QTimeZone& zone,
    const QString& localeID)
{
    ScheduledTexts texts;
    texts.linkText = displayURL(link);
    texts.hint = link.startsAt.has_value();
    texts.title = link.startsAt ? defaultText(QT_TRANSLATE_NOOP("Default", "Call scheduled"))
                                : defaultText(QT_TRANSLATE_NOOP("Default", "Link is ready"));
    if (link.startsAt) {
        const QString when = WhenText::longText(*link.startsAt, localeID, zone);
        texts.whoWhen = name ? *name + u" · "_s + when : when;
        if (theirZone) {
            // Without a usable clock time the line stays empty; without a city only the time is
            // shown.
            if (const std::optional<QString> time = ClockText::time(*link.startsAt, *theirZone, localeID)) {
                const std::optional<QString> city = ClockText::city(*theirZone, localeID);
                texts.theirTime = defaultText(QT_TRANSLATE_NOOP("Default", "their time %1"))
                                      .arg(city ? *time + u", "_s + *city : *time);
            }
        }
    }
    // The note names the person, so having the app is not enough: a name is needed before it is
    // dereferenced below.
    texts.plannerNote = hasApp && name.has_value();
    if (texts.plannerNote)
        texts.note = defaultText(
            QT_TRANSLATE_NOOP("Default", "The call is in %1's planner too. We will remind you both 10 minutes before."))
                         .arg(*name);
    // The link's own text wins over both built-in wordings, even for a link with a start.
    if (link.inviteText) {
        texts.invitation = *link.inviteText;
    } else if (!link.startsAt) {
        texts.invitation = defaultText(QT_TRANSLATE_NOOP("Default", "Let's talk in KIRUN, with live translation"));
    } else {
        const QString zoneID = QString::fromUtf8(zone.id());
        // The three values go into one arg call, which fills the markers in a single pass, so a
        // "%2" inside a user's name is not replaced by the time.
        texts.invitation = interfaceText(StringTable::mac,
            QT_TRANSLATE_NOOP(
                "Mac", "%1 invites you to talk with live translation: %2 (%3). Everyone speaks their own language."))
                               .arg(userName.value_or(u"KIRUN"_s), WhenText::longText(*link.startsAt, localeID, zone),
                                   ClockText::city(zoneID, localeID).value_or(zoneID));
    }
    return texts;
}

QString ScheduledTexts::mailBody(const RoomLink& link) const
{
    return invitation + u"\n\n"_s + link.url;
}

QString callLinkText(const QString& url)
{
    return QString(url).remove(u"https://"_s);
}

} // namespace kirun
