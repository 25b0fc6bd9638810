#pragma once

#include "KirunKit/app/Catalog.h"

#include <QColor>
#include <QFont>
#include <QObject>
#include <QPointF>
#include <QString>
#include <QUrl>
#include <QVariant>
#include <QtQml/qqml.h>
#include <QtQml/qqmlregistration.h>

namespace kirun::design {

// The design system's rules for QML: the type scale, the readable column,
// the light backdrop's glow, voice portraits, counting in user-perceived
// characters and the snapshot switch. Pure functions; the rules themselves
// live in KirunKit/design.
class DesignRules : public QObject
{
    Q_OBJECT
    QML_NAMED_ELEMENT(Design)
    QML_SINGLETON
    Q_PROPERTY(bool isSnapshot READ isSnapshot CONSTANT)

public:
    using QObject::QObject;

    bool isSnapshot() const;

    // Type scale: the size a Manrope text is drawn at, and the font itself.
    Q_INVOKABLE double manropeSize(double size, int weight) const;
    Q_INVOKABLE QFont manrope(double size, int weight) const;

    Q_INVOKABLE double readableMargin(double width) const;

    // The glow of LightGlassBackground at t seconds since 2001-01-01 UTC.
    Q_INVOKABLE double secondsSinceReference() const;
    Q_INVOKABLE QPointF glowCentre(double t) const;
    Q_INVOKABLE QColor glowColour(double t) const;
    Q_INVOKABLE QPointF stillGlowCentre() const;
    Q_INVOKABLE QColor stillGlowColour() const;

    // The catalog as the pickers draw it: every language, and the voices
    // offered for a gender ("f", "m", or "" for all).
    Q_INVOKABLE QList<kirun::Language> languages() const;
    Q_INVOKABLE QList<kirun::Voice> voiceChoices(const QString& genderRaw) const;
    Q_INVOKABLE QString voiceName(const QString& voiceId) const;
    Q_INVOKABLE QUrl sampleUrl(const QString& voiceId, const QString& speaking) const;

    Q_INVOKABLE QString voiceImageName(const QString& voiceId) const;
    // The bundled picture of that name (a neutral portrait when none exists).
    Q_INVOKABLE QUrl voicePortrait(const QString& voiceId) const;

    // The avatar's letter and the photo address it may load (empty: none).
    Q_INVOKABLE QString avatarInitial(const QString& name) const;
    Q_INVOKABLE QUrl avatarPhotoUrl(const QString& address) const;

    // Characters as people count them (grapheme clusters).
    Q_INVOKABLE int graphemeCount(const QString& text) const;
    Q_INVOKABLE QString trimToLimit(const QString& text, int max) const;
    // The "B" action on an editor: selection in UTF-16 positions as the
    // editor reports them. Returns { text, selectionStart, selectionEnd } in
    // UTF-16 positions of the new text, or null when nothing changes.
    Q_INVOKABLE QVariant toggleBold(const QString& text, int selectionStart, int selectionEnd, int max) const;
};

// The catalog's values in QML: `required property language modelData`.
struct LanguageForeign
{
    Q_GADGET
    QML_FOREIGN(kirun::Language)
    QML_VALUE_TYPE(language)
};

struct VoiceForeign
{
    Q_GADGET
    QML_FOREIGN(kirun::Voice)
    QML_VALUE_TYPE(voice)
};

} // namespace kirun::design
