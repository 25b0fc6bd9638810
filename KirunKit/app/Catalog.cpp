/*
 * Builds the language and voice tables on first call and hands out references to them, which the
 * lookups scan from the front, so their results keep table order. Gender goes to and from its
 * one-letter text through two converters that undo each other. The sample address is composed from
 * the voice id alone, without consulting the voice table, so an unlisted id still yields an
 * address.
 */
#include "KirunKit/app/Catalog.h"

#include "KirunKit/core/BuildConfig.h"

#include <QTextBoundaryFinder>

using namespace Qt::StringLiterals;

namespace kirun {

QString genderRawValue(Gender gender)
{
    return gender == Gender::female ? u"f"_s : u"m"_s;
}

// Matching is exact, so "F" or "female" gives nothing.
std::optional<Gender> genderFromRawValue(QStringView raw)
{
    if (raw == u"f")
        return Gender::female;
    if (raw == u"m")
        return Gender::male;
    return std::nullopt;
}

namespace Catalog {

const QList<Language>& languages()
{
    static const QList<Language> table {
        { u"en"_s, u"English"_s, u"English"_s },
        { u"ru"_s, u"Russian"_s, u"Русский"_s },
        { u"es"_s, u"Spanish"_s, u"Español"_s },
        { u"pt"_s, u"Portuguese"_s, u"Português"_s },
        { u"fr"_s, u"French"_s, u"Français"_s },
        { u"de"_s, u"German"_s, u"Deutsch"_s },
        { u"it"_s, u"Italian"_s, u"Italiano"_s },
        { u"tr"_s, u"Turkish"_s, u"Türkçe"_s },
        { u"uk"_s, u"Ukrainian"_s, u"Українська"_s },
        { u"zh"_s, u"Chinese"_s, u"中文"_s },
        { u"ja"_s, u"Japanese"_s, u"日本語"_s },
        { u"ar"_s, u"Arabic"_s, u"العربية"_s },
    };
    return table;
}

const QList<Language>& interfaceLanguages()
{
    return languages();
}

const QList<Voice>& voices()
{
    // defaultVoice returns "marin" and "cedar" as literals, so renaming or removing either entry
    // here means changing it there too.
    static const QList<Voice> table {
        { u"marin"_s, Gender::female },
        { u"coral"_s, Gender::female },
        { u"sage"_s, Gender::female },
        { u"shimmer"_s, Gender::female },
        { u"cedar"_s, Gender::male },
        { u"ash"_s, Gender::male },
        { u"echo"_s, Gender::male },
        { u"verse"_s, Gender::male },
        { u"ballad"_s, Gender::male },
        { u"alloy"_s, std::nullopt },
    };
    return table;
}

std::optional<Language> language(QStringView code)
{
    for (const Language& entry : languages()) {
        if (entry.code == code)
            return entry;
    }
    return std::nullopt;
}

QList<Voice> voiceChoices(std::optional<Gender> gender)
{
    QList<Voice> choices;
    for (const Voice& voice : voices()) {
        // A missing gender on either side counts as a match: male yields cedar, ash, echo, verse,
        // ballad and alloy.
        if (!gender || !voice.gender || *voice.gender == *gender)
            choices.append(voice);
    }
    return choices;
}

QString defaultVoice(std::optional<Gender> gender)
{
    // An empty optional never equals a value, so no gender falls through to "marin".
    return gender == Gender::male ? u"cedar"_s : u"marin"_s;
}

QString voiceName(const QString& voiceId)
{
    if (voiceId.isEmpty())
        return voiceId;
    // The first user-perceived character, so a letter with a combining mark
    // is upper-cased as one.
    QTextBoundaryFinder graphemes(QTextBoundaryFinder::Grapheme, voiceId);
    const qsizetype firstEnd = graphemes.toNextBoundary();
    // The finder returns -1 when it has no further boundary; falling back to 1 keeps both slices
    // in range, since the id is not empty here.
    const qsizetype split = firstEnd > 0 ? firstEnd : 1;
    return voiceId.first(split).toUpper() + voiceId.sliced(split);
}

QUrl sampleURL(const QString& voiceId, QStringView languageCode)
{
    const QString sampleLanguage = languageCode == u"en" ? u"ru"_s : u"en"_s;
    // For "marin" and a speaker of "de" this is "marin-en.m4a".
    const QString file = voiceId + u'-' + sampleLanguage + u".m4a"_s;
    QUrl url = defaultBaseURL();
    // Read encoded because setPath below takes encoded text: its tolerant mode keeps existing
    // percent escapes, where the default mode would encode each "%" again.
    QString base = url.path(QUrl::FullyEncoded);
    if (!base.endsWith(u'/'))
        base += u'/';
    // Percent-encoding the file name keeps a "/", "?" or "#" in a voice id
    // from leaving the samples folder or becoming a query.
    url.setPath(base + u"static/voices/"_s + QString::fromLatin1(QUrl::toPercentEncoding(file)), QUrl::TolerantMode);
    url.setQuery(QString());
    url.setFragment(QString());
    return url;
}

QUrl defaultBaseURL()
{
    return QUrl(QString::fromUtf8(build::defaultBaseURL));
}

} // namespace Catalog

} // namespace kirun

#include "moc_Catalog.cpp"
