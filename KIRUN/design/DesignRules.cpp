/*
 * Gives QML one object through which to reach the design rules, the voice catalog and the glow's
 * colours and positions. Most methods forward directly to a library function; the rest convert
 * types on the way: colour channels, font sizes, resource paths and text positions. The bold
 * toggle is the most involved, since QML counts a selection in UTF-16 units and the rule behind it
 * counts whole characters.
 */
#include "design/DesignRules.h"

#include "KirunKit/app/Catalog.h"
#include "KirunKit/design/AvatarRules.h"
#include "KirunKit/design/Graphemes.h"
#include "KirunKit/design/LightGlow.h"
#include "KirunKit/design/ReadableColumn.h"
#include "KirunKit/design/Snapshot.h"
#include "KirunKit/design/TypeScale.h"
#include "KirunKit/design/VoiceImage.h"

#include <QDateTime>
#include <QFile>
#include <QVariantMap>

#include <algorithm>
#include <cmath>

namespace kirun::design {

namespace {

QColor toColor(const LightGlow::Colour& c)
{
    return QColor::fromRgbF(
        static_cast<float>(c.red / 255), static_cast<float>(c.green / 255), static_cast<float>(c.blue / 255));
}

// Index of the character that holds a UTF-16 position (rounding down) or
// that ends at or after it (rounding up).
qsizetype characterAt(const QList<qsizetype>& boundaries, qsizetype position, bool roundUp)
{
    // Boundaries are sorted offsets. With 0, 1, 3, 4 (a two-unit emoji between two letters),
    // position 2 falls inside the emoji: rounding down gives index 1, where it starts, and
    // rounding up gives index 2, where it ends.
    const auto it = roundUp ? std::lower_bound(boundaries.begin(), boundaries.end(), position)
                            : std::upper_bound(boundaries.begin(), boundaries.end(), position) - 1;
    // A position beyond the text lands on the last boundary. The list must not be empty, or the
    // upper limit would drop below 0.
    return std::clamp<qsizetype>(it - boundaries.begin(), 0, boundaries.size() - 1);
}

} // namespace

bool DesignRules::isSnapshot() const
{
    return design::isSnapshot();
}

double DesignRules::manropeSize(double size, int weight) const
{
    return design::manropeSize(size, weight);
}

QFont DesignRules::manrope(double size, int weight) const
{
    QFont font(QStringLiteral("Manrope"));
    // QFont takes pixel sizes as whole numbers, so the adjusted size is rounded, 15.5 to 16;
    // manropeSize() returns it unrounded.
    font.setPixelSize(static_cast<int>(std::lround(design::manropeSize(size, weight))));
    font.setWeight(static_cast<QFont::Weight>(weight));
    return font;
}

double DesignRules::readableMargin(double width) const
{
    return readableColumnMargin(width);
}

double DesignRules::secondsSinceReference() const
{
    return LightGlow::secondsSinceReference(QDateTime::currentDateTimeUtc());
}

QPointF DesignRules::glowCentre(double t) const
{
    return LightGlow::centre(t);
}

QColor DesignRules::glowColour(double t) const
{
    return toColor(LightGlow::colour(t));
}

QPointF DesignRules::stillGlowCentre() const
{
    return LightGlow::stillCentre();
}

QColor DesignRules::stillGlowColour() const
{
    return toColor(LightGlow::stillColour());
}

QList<Language> DesignRules::languages() const
{
    return Catalog::languages();
}

QList<Voice> DesignRules::voiceChoices(const QString& genderRaw) const
{
    return Catalog::voiceChoices(genderFromRawValue(genderRaw));
}

QString DesignRules::voiceName(const QString& voiceId) const
{
    return Catalog::voiceName(voiceId);
}

QUrl DesignRules::sampleUrl(const QString& voiceId, const QString& speaking) const
{
    return Catalog::sampleURL(voiceId, speaking);
}

QString DesignRules::voiceImageName(const QString& voiceId) const
{
    return design::voiceImageName(voiceId);
}

QUrl DesignRules::voicePortrait(const QString& voiceId) const
{
    const QString name = design::voiceImageName(voiceId);
    const QString path = QStringLiteral("/qt/qml/Kirun/Design/portraits/") + name + QStringLiteral(".svg");
    // The same resource has two spellings: QFile looks it up with a leading ":", while a QUrl
    // needs "qrc:". A voice without a portrait of its own gets the general Voice.svg, so the
    // result is never an empty url.
    if (QFile::exists(QStringLiteral(":") + path))
        return QUrl(QStringLiteral("qrc:") + path);
    return QUrl(QStringLiteral("qrc:/qt/qml/Kirun/Design/portraits/Voice.svg"));
}

QString DesignRules::avatarInitial(const QString& name) const
{
    return design::avatarInitial(name);
}

QUrl DesignRules::avatarPhotoUrl(const QString& address) const
{
    return design::avatarPhotoUrl(address);
}

int DesignRules::graphemeCount(const QString& text) const
{
    return static_cast<int>(design::graphemeCount(text));
}

QString DesignRules::trimToLimit(const QString& text, int max) const
{
    return design::trimToLimit(text, max);
}

// Returns undefined when the rule yields no edit; otherwise the new text and the selection to
// restore, again in UTF-16 positions.
QVariant DesignRules::toggleBold(const QString& text, int selectionStart, int selectionEnd, int max) const
{
    const QList<qsizetype> boundaries = graphemeBoundaries(text);
    // The two ends may arrive in either order. They are then rounded outwards, so a partly
    // selected character counts whole: with boundaries 0, 1, 3, 4 a selection from 2 to 3 becomes
    // characters 1 to 2.
    const qsizetype lo = std::min(selectionStart, selectionEnd);
    const qsizetype hi = std::max(selectionStart, selectionEnd);
    const GraphemeRange range { characterAt(boundaries, lo, false), characterAt(boundaries, hi, true) };
    const auto edit = design::toggleBold(text, range, max);
    if (!edit)
        return {};
    // The returned range counts characters of the edited text, so its offsets have to come from
    // that text's boundaries; those of the old text no longer match once the length has changed.
    const QList<qsizetype> edited = graphemeBoundaries(edit->text);
    return QVariantMap { { QStringLiteral("text"), edit->text },
        { QStringLiteral("selectionStart"), edited.at(edit->range.start) },
        { QStringLiteral("selectionEnd"), edited.at(edit->range.end) } };
}

} // namespace kirun::design

#include "moc_DesignRules.cpp"
