/*
 * Checks, cleans and reads nicknames against one alphabet of ASCII letters, digits and the
 * underscore. Finished text goes to isValid, typed text is reduced to permitted characters by
 * sanitize, and parse takes a nickname out of a pasted link or an "@" form. Results of sanitize
 * and parse can still fail isValid, so callers check them before use.
 */
#include "KirunKit/app/NickRules.h"

#include "KirunKit/api/TextCase.h"
#include "KirunKit/app/DeepLink.h"
#include "KirunKit/design/Graphemes.h"

namespace kirun::NickRules {

namespace {

bool isLowerAsciiLetter(QChar c)
{
    return c >= u'a' && c <= u'z';
}

bool isNickCharacter(QChar c)
{
    return isLowerAsciiLetter(c) || (c >= u'0' && c <= u'9') || c == u'_';
}

} // namespace

bool isValid(QStringView nick)
{
    // Every accepted character is one ASCII code unit, so the length in code
    // units is the length the user sees; anything else fails the alphabet.
    if (nick.size() < minLength || nick.size() > maxLength)
        return false;
    if (!isLowerAsciiLetter(nick.front()))
        return false;
    for (QChar c : nick) {
        if (!isNickCharacter(c))
            return false;
    }
    return true;
}

QString sanitize(QStringView text)
{
    const QString lower = lowerCased(text.toString());
    const QList<qsizetype> bounds = design::graphemeBoundaries(lower);
    QString kept;
    for (qsizetype i = 0; i + 1 < bounds.size() && kept.size() < maxLength; ++i) {
        // A cluster longer than one code unit is dropped whole, so a combining mark takes its base
        // letter with it.
        if (bounds[i + 1] - bounds[i] != 1)
            continue;
        const QChar c = lower[bounds[i]];
        if (c.unicode() < 128 && (c.isLetterOrNumber() || c == u'_'))
            kept.append(c);
    }
    return kept;
}

QString parse(QStringView text)
{
    const QString trimmed = text.trimmed().toString();
    const QString link = trimmed.contains(u"://") ? trimmed : QStringLiteral("https://") + trimmed;
    // When the text is no profile link, the trimmed original is used below, without the added
    // scheme.
    if (const std::optional<QString> fromLink = DeepLink::nick(link))
        return *fromLink;
    QStringView rest(trimmed);
    while (rest.startsWith(u'@'))
        rest = rest.sliced(1);
    return rest.toString().toLower();
}

} // namespace kirun::NickRules
