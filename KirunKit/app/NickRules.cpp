#include "KirunKit/app/NickRules.h"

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

} // namespace kirun::NickRules
