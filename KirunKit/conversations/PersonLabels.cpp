/*
 * Words what is shown about a person: the space badge, the avatar, language names, the subtitle,
 * refused requests and durations. Language names and durations come from ICU in the given locale,
 * fixed sentences from the interface's string tables. TranslatePair::make and titleSubtitle both
 * build on languageName: without a name the pair is dropped, while the subtitle just leaves the
 * language out.
 */
#include "KirunKit/conversations/PersonLabels.h"

#include "KirunKit/design/IcuText.h"
#include "KirunKit/design/InterfaceLocale.h"

#include <unicode/locid.h>
#include <unicode/measfmt.h>
#include <unicode/measunit.h>
#include <unicode/measure.h>
#include <unicode/unistr.h>

#include <vector>

using namespace Qt::StringLiterals;

namespace kirun {

namespace {

using IcuText::fromIcu;
using IcuText::toIcu;

} // namespace

std::optional<SpaceBadgeKind> SpaceBadgeKind::of(const Person& person)
{
    if (!person.hasAccount())
        return std::nullopt;
    if (!person.page)
        return SpaceBadgeKind { Kind::Personal, {} };
    // A missing "mine" counts as not the user's own. Only the user's own page passes its name on
    // to the badge.
    if (person.page->mine.value_or(false))
        return SpaceBadgeKind { Kind::Mine, person.page->name.value_or(QString()) };
    return SpaceBadgeKind { Kind::Theirs, {} };
}

std::optional<TranslatePair> TranslatePair::make(
    const std::optional<QString>& mine, const std::optional<QString>& theirs, const QString& localeID)
{
    // Codes are compared without case, so "en" and "EN" speak the same language and make no pair.
    if (!mine || !theirs || mine->toLower() == theirs->toLower())
        return std::nullopt;
    std::optional<QString> mineName = PersonLabels::languageName(*mine, localeID);
    std::optional<QString> theirName = PersonLabels::languageName(*theirs, localeID);
    if (!mineName || !theirName)
        return std::nullopt;
    return TranslatePair { *mineName, *theirName };
}

namespace PersonLabels {

std::optional<QString> languageName(const QString& code, const QString& localeID)
{
    const std::optional<icu::Locale> in = IcuText::locale(localeID);
    if (code.isEmpty() || !in)
        return std::nullopt;
    UErrorCode status = U_ZERO_ERROR;
    const icu::Locale target = icu::Locale::forLanguageTag(code.toStdString(), status);
    // A tag can parse without naming a language, as "und" does, so the empty language is checked
    // besides the status.
    if (U_FAILURE(status) || target.isBogus() || QByteArray(target.getLanguage()).isEmpty())
        return std::nullopt;
    icu::UnicodeString display;
    target.getDisplayLanguage(*in, display);
    const QString shown = fromIcu(display);
    // ICU answers with the code itself when the locale has no name for it.
    if (shown.isEmpty() || shown.compare(code, Qt::CaseInsensitive) == 0
        || shown.compare(QString::fromLatin1(target.getLanguage()), Qt::CaseInsensitive) == 0)
        return std::nullopt;
    // The first user-perceived character upper-cased by the locale's rules.
    icu::UnicodeString head = toIcu(shown.left(shown.at(0).isHighSurrogate() ? 2 : 1));
    // The locale matters here: in Turkish "i" becomes "İ", not "I".
    head.toUpper(*in);
    // Upper-casing can change the length, so the rest is cut by the units taken from the original:
    // two for a surrogate pair, else one.
    return fromIcu(head) + shown.mid(shown.at(0).isHighSurrogate() ? 2 : 1);
}

QString titleSubtitle(const Person& person, const QString& localeID)
{
    const std::optional<QString> language = person.lang ? languageName(*person.lang, localeID) : std::nullopt;
    if (person.hasAccount())
        return language.value_or(QString());
    const QString without = interfaceText(StringTable::defaultTable, QT_TRANSLATE_NOOP("Default", "without KIRUN"));
    return language ? *language + u" · "_s + without : without;
}

AvatarLook avatarLook(const Person& person)
{
    // Someone else's page gives a square avatar under the page's name, or the person's name when
    // the page has none; the user's own page is drawn like no page.
    if (person.page && !person.page->mine.value_or(false))
        return { person.page->name.value_or(person.name), true };
    return { person.name, false };
}

std::optional<QString> requestErrorText(const QString& name, const APIError& error)
{
    // The service may have taken it: sending again could deliver it twice.
    if (error.mayHaveActed())
        return interfaceText(StringTable::defaultTable,
            QT_TRANSLATE_NOOP("Default", "This may not have been sent. If it was, it will show here soon."));
    const char* key = nullptr;
    // All three must match: a 429 with another message leaves the key null and the function
    // returns no sentence.
    if (error.kind() == APIError::Kind::http && error.status() == 429 && error.message() == u"request_limit") {
        key = QT_TRANSLATE_NOOP("Default", "You've sent 3 messages. Wait for %1 to answer.");
    } else if (error.kind() == APIError::Kind::forbidden) {
        const QString& code = error.message();
        if (code == u"strangers_off")
            key = QT_TRANSLATE_NOOP("Default", "%1 accepts messages only from people they know.");
        else if (code == u"request_declined")
            key = QT_TRANSLATE_NOOP("Default", "%1 can't receive your messages now.");
        else if (code == u"request_text_only" || code == u"not_my_person")
            key = QT_TRANSLATE_NOOP("Default", "Voice messages and calls open once %1 answers.");
    }
    if (!key)
        return std::nullopt;
    // Each key chosen above contains %1, which takes the person's name.
    return interfaceText(StringTable::defaultTable, key).arg(name);
}

QString minutesText(qint64 minutes, const QString& localeID)
{
    const std::optional<icu::Locale> locale = IcuText::locale(localeID);
    if (!locale)
        return {};
    UErrorCode status = U_ZERO_ERROR;
    icu::MeasureFormat format(*locale, UMEASFMT_WIDTH_SHORT, status);
    if (U_FAILURE(status))
        return {};
    const qint64 hours = minutes / 60;
    const qint64 rest = minutes % 60;
    std::vector<icu::Measure> measures;
    // Zero parts are left out, except that zero minutes stay when there are no hours: 90 gives 1
    // hour and 30 minutes, 120 gives 2 hours alone, 0 gives 0 minutes. Each Measure takes
    // ownership of the unit created for it.
    if (hours != 0)
        measures.emplace_back(icu::Formattable(int64_t(hours)), icu::MeasureUnit::createHour(status), status);
    if (rest != 0 || hours == 0)
        measures.emplace_back(icu::Formattable(int64_t(rest)), icu::MeasureUnit::createMinute(status), status);
    // ICU calls do nothing once the status has failed, so this one check covers all the units and
    // measures made above.
    if (U_FAILURE(status))
        return {};
    icu::UnicodeString out;
    icu::FieldPosition position;
    // The parts are formatted in one call so that ICU joins them by the locale's own rules.
    format.formatMeasures(measures.data(), int32_t(measures.size()), out, position, status);
    if (U_FAILURE(status))
        return {};
    return fromIcu(out);
}

} // namespace PersonLabels

} // namespace kirun

#include "moc_PersonLabels.cpp"
