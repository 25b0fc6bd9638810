/*
 * Builds the texts and flags shown after a call is planned, and runs the short "copied" state
 * beside them. ScheduledLines::make is one pass over its arguments with no stored state: the
 * link's start picks the wording and the date or name line, and the person's id picks between the
 * planner note and the invitation hint. CopiedFlag stands apart, as its state changes by timer
 * after each copy.
 */
#include "KirunKit/planning/ScheduledLines.h"

#include "KirunKit/app/CallLinks.h"
#include "KirunKit/conversations/PersonLabels.h"
#include "KirunKit/design/InterfaceLocale.h"
#include "KirunKit/scheduling/CallTimeText.h"

#include <QTimer>
#include <QUrl>

using namespace Qt::StringLiterals;

namespace kirun {

namespace {

// QT_TRANSLATE_NOOP at the callers only marks a literal for extraction; the lookup happens here,
// when the line is built.
QString defaultText(const char* key)
{
    return interfaceText(StringTable::defaultTable, key);
}

} // namespace

ScheduledLines ScheduledLines::make(const RoomLink& link, const std::optional<Person>& person,
    const std::optional<QString>& theirZone, const QTimeZone& zone, const QString& localeID,
    const QString& systemLocaleID)
{
    ScheduledLines lines;
    lines.reminder = link.startsAt.has_value();
    lines.joinable = !link.startsAt;
    lines.title = link.startsAt ? defaultText(QT_TRANSLATE_NOOP("Default", "Call scheduled"))
                                : defaultText(QT_TRANSLATE_NOOP("Default", "Link is ready"));
    if (link.startsAt) {
        const QString when = WhenText::longText(*link.startsAt, localeID, zone);
        lines.dateLine = person ? person->name + u" · "_s + when : when;
        if (theirZone) {
            // Both times go through the same formatter, so comparing the texts compares what the
            // clocks show. Two zones with different ids but the same reading give no second time.
            const std::optional<QString> theirs = ClockText::time(*link.startsAt, *theirZone, localeID);
            const std::optional<QString> mine = ClockText::time(*link.startsAt, QString::fromUtf8(zone.id()), localeID);
            if (theirs && theirs != mine) {
                const std::optional<QString> city = ClockText::city(*theirZone, localeID);
                lines.theirTime = defaultText(QT_TRANSLATE_NOOP("Default", "their time %1"))
                                      .arg(city ? *theirs + u", "_s + *city : *theirs);
            }
        }
    } else if (person) {
        lines.nameLine = person->name;
    }
    // The id decides, so a person without one falls to the hint below, and no person at all gets
    // neither line.
    lines.plannerNote = person && person->id;
    if (lines.plannerNote) {
        lines.note = defaultText(
            QT_TRANSLATE_NOOP("Default", "The call is in %1's planner too. We will remind you both 10 minutes before."))
                         .arg(person->name);
    } else if (person) {
        lines.noKirunLine = defaultText(QT_TRANSLATE_NOOP("Default", "%1 has no KIRUN yet — send them the invitation"))
                                .arg(person->name);
        if (person->lang) {
            if (const std::optional<QString> language = PersonLabels::languageName(*person->lang, systemLocaleID))
                lines.textLanguage = defaultText(QT_TRANSLATE_NOOP("Default", "Text language: %1")).arg(*language);
        }
    }
    lines.invitation = link.inviteText
        ? *link.inviteText
        : defaultText(QT_TRANSLATE_NOOP("Default", "Let's talk in KIRUN, with live translation"));
    lines.linkText = displayURL(link);
    // Strict parsing rejects a malformed address instead of repairing it, and a text without a
    // scheme counts as relative.
    const QUrl url(link.url, QUrl::StrictMode);
    lines.canShare = url.isValid() && !url.isRelative();
    return lines;
}

void CopiedFlag::markCopied()
{
    setCopied(true);
    // With copies at 0 and 1000 ms the flag drops at 1500; the second timer at 2500 then finds it
    // already false and setCopied emits nothing.
    QTimer::singleShot(shownMs, this, [this] { setCopied(false); });
}

void CopiedFlag::setCopied(bool copied)
{
    if (copied == m_copied)
        return;
    m_copied = copied;
    Q_EMIT copiedChanged();
}

} // namespace kirun

#include "moc_ScheduledLines.cpp"
