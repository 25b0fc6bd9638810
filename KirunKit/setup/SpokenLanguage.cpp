#include "KirunKit/setup/SpokenLanguage.h"

#include "KirunKit/design/Graphemes.h"

#include <unicode/locid.h>
#include <unicode/unistr.h>

namespace kirun::SpokenLanguage {

namespace {

QString fromIcu(const icu::UnicodeString& text)
{
    return QString(reinterpret_cast<const QChar*>(text.getBuffer()), text.length());
}

icu::UnicodeString toIcu(const QString& text)
{
    return icu::UnicodeString(reinterpret_cast<const char16_t*>(text.constData()), int32_t(text.size()));
}

// The text without its last `count` user-perceived characters.
QString dropLast(const QString& text, qsizetype count)
{
    const QList<qsizetype> boundaries = design::graphemeBoundaries(text);
    const qsizetype keep = std::max<qsizetype>(0, boundaries.size() - 1 - count);
    return text.left(boundaries.at(keep));
}

bool endsWith(const QString& text, const QString& ending)
{
    // Compared by whole characters, so a combining mark after the ending
    // does not count as the ending.
    const QList<qsizetype> boundaries = design::graphemeBoundaries(text);
    const qsizetype endingCount = design::graphemeCount(ending);
    if (boundaries.size() - 1 < endingCount)
        return false;
    return text.mid(boundaries.at(boundaries.size() - 1 - endingCount)) == ending;
}

} // namespace

QString name(const QString& code, const QString& locale)
{
    const icu::Locale target(code.toUtf8().constData());
    const icu::Locale in(locale.toUtf8().constData());
    icu::UnicodeString display;
    target.getDisplayLanguage(in, display);
    const QString shown = fromIcu(display);
    // ICU answers with the code itself when the locale has no name for it.
    if (shown.isEmpty() || shown.compare(code, Qt::CaseInsensitive) == 0)
        return code;

    const QString language = QString::fromLatin1(in.getLanguage());
    if (language.isEmpty())
        return shown;
    const QString lower = fromIcu(toIcu(shown).toLower(in));
    if (language == u"ru") {
        if (endsWith(lower, QStringLiteral("ий")))
            return QStringLiteral("по-") + dropLast(lower, 2) + QStringLiteral("и");
        return lower;
    }
    if (language == u"uk") {
        if (endsWith(lower, QStringLiteral("а")))
            return dropLast(lower, 1) + QStringLiteral("ою");
        return lower;
    }
    return shown;
}

} // namespace kirun::SpokenLanguage
