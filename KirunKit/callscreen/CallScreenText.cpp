/*
 * Chooses the texts of the call screen from plain values passed in, without keeping any state.
 * Each function is a small decision table: the order of its checks sets which text wins when
 * several conditions hold. Texts are looked up in the interface language on each call, so a caller
 * has to ask again when the phase, the clock or the language changes.
 */
#include "KirunKit/callscreen/CallScreenText.h"

#include "KirunKit/app/Catalog.h"
#include "KirunKit/design/InterfaceLocale.h"

namespace kirun::callscreen {

namespace {

QString defaultText(const char* key)
{
    return interfaceText(StringTable::defaultTable, key);
}

} // namespace

StatusNote statusNote(CallModel::PhaseKind phase, bool sameLanguage, bool ready, bool micDenied)
{
    using Kind = CallModel::PhaseKind;
    switch (phase) {
    case Kind::Connecting:
        return { defaultText(QT_TRANSLATE_NOOP("Default", "Connecting…")) };
    case Kind::Waiting:
        return { defaultText(QT_TRANSLATE_NOOP("Default", "You are in the call")) };
    case Kind::Live:
        // The language check comes first: with a shared language there is no translation to wait
        // for, so `ready` does not matter.
        if (sameLanguage)
            return { defaultText(QT_TRANSLATE_NOOP("Default", "Same language, no translation")), true };
        // Translation is still starting, so the note is neutral: neither ok nor failed.
        if (!ready)
            return { interfaceText(StringTable::call, QT_TRANSLATE_NOOP("Call", "Turning translation on")) };
        return { defaultText(QT_TRANSLATE_NOOP("Default", "Translation is on")), true };
    case Kind::Reconnecting:
        return { defaultText(QT_TRANSLATE_NOOP("Default", "Reconnecting…")) };
    case Kind::Failed:
        // A refused microphone gets its own text because trying again would not help until access
        // is granted.
        if (micDenied)
            return { defaultText(QT_TRANSLATE_NOOP("Default", "Microphone access is off")), false, true };
        return { defaultText(QT_TRANSLATE_NOOP("Default", "Could not connect. Try again.")), false, true };
    // These phases have no status line. They are listed rather than left to a default so that a
    // compiler can warn about a newly added phase.
    case Kind::Ended:
    case Kind::Gone:
    case Kind::WrongPassword:
    case Kind::Closed:
        break;
    }
    return {};
}

QString durationText(qint64 seconds)
{
    // Clamps negative input, which would otherwise print minus signs.
    const qint64 s = seconds < 1 ? 0 : seconds;
    // Minutes run on past the hour: 3725 seconds gives "62:05". The %lld format matches qint64, so
    // keep the two together.
    return QString::asprintf("%02lld:%02lld", s / 60, s % 60);
}

QString subtitle(
    const std::optional<QString>& partnerLang, const std::optional<QDateTime>& liveSince, const QDateTime& now)
{
    // An unknown language code ends up like a missing one: both show the hint instead of a name.
    const std::optional<Language> language = partnerLang ? Catalog::language(*partnerLang) : std::nullopt;
    const QString name
        = language ? language->native : defaultText(QT_TRANSLATE_NOOP("Default", "The call starts by itself"));
    if (!liveSince)
        return name;
    // Whole seconds, cut towards zero.
    const qint64 seconds = liveSince->msecsTo(now) / 1000;
    // 75,900 ms since the start become 75 seconds, shown as "01:15". A start later than `now`
    // gives a negative count, which durationText turns into "00:00".
    return name + u" · " + durationText(seconds);
}

QString hearText(bool sameLanguage)
{
    return sameLanguage ? defaultText(QT_TRANSLATE_NOOP("Default", "You hear each other directly"))
                        : defaultText(QT_TRANSLATE_NOOP("Default", "You hear only the translation"));
}

std::optional<KeepNote> keepNote(
    bool partnerJoined, bool isGuest, const std::optional<User>& user, bool keepsTranscript)
{
    // All conditions must hold before anything is said; `user` is tested before it is
    // dereferenced, so keep that order.
    if (!partnerJoined || isGuest || !user || !user->keepTranscripts)
        return std::nullopt;
    if (keepsTranscript)
        return KeepNote { defaultText(
                              QT_TRANSLATE_NOOP("Default", "Both of you allowed keeping the text of this call")),
            QStringLiteral("doc.text") };
    return KeepNote { defaultText(
                          QT_TRANSLATE_NOOP("Default", "The text is not kept: the other person did not allow it")),
        QStringLiteral("doc.text.magnifyingglass") };
}

LinkGoneTexts linkGoneTexts(const QString& status)
{
    // The table is built once but holds only untranslated keys; the lookup waits until a row
    // matches, so a later language change still takes effect.
    static const struct
    {
        const char* status;
        const char* title;
        const char* detail;
    } rows[] = {
        { "ended", QT_TRANSLATE_NOOP("Default", "The conversation has ended"),
            QT_TRANSLATE_NOOP("Default", "A link works while the conversation lasts. Ask for a new one.") },
        { "expired", QT_TRANSLATE_NOOP("Default", "The link has expired"),
            QT_TRANSLATE_NOOP("Default", "An unused link works for 24 hours. Ask for a new one.") },
        { "full", QT_TRANSLATE_NOOP("Default", "Two people are already talking"),
            QT_TRANSLATE_NOOP("Default", "A conversation is for two. Ask for a new link if this is a mistake.") },
        { "cancelled", QT_TRANSLATE_NOOP("Default", "The call was cancelled"),
            QT_TRANSLATE_NOOP("Default", "The organiser cancelled it. Ask for a new link if you still want to talk.") },
        { "scheduled", QT_TRANSLATE_NOOP("Default", "The call hasn't started yet"),
            QT_TRANSLATE_NOOP("Default", "Come back at the start time. Entry opens 10 minutes before it.") },
    };
    for (const auto& row : rows) {
        // The comparison is case-sensitive: "Ended" matches no row and falls through to the text
        // below.
        if (status == QLatin1String(row.status))
            return { defaultText(row.title), defaultText(row.detail) };
    }
    return { defaultText(QT_TRANSLATE_NOOP("Default", "There is no such link")),
        defaultText(QT_TRANSLATE_NOOP("Default", "Check that the link was copied in full, or ask for a new one.")) };
}

} // namespace kirun::callscreen
