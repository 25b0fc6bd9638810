#pragma once

#include "KirunKit/client/ApiCoding.h"

#include <QList>
#include <QMetaType>
#include <QString>
#include <QStringView>
#include <QUrl>

#include <optional>

namespace kirun {

// The gender of a translation voice. On the wire it is its raw value "f" or
// "m"; any other text is not a gender.
enum class Gender { female, male };

inline constexpr Gender allGenders[] = { Gender::female, Gender::male };

QString genderRawValue(Gender gender);
std::optional<Gender> genderFromRawValue(QStringView raw);

// One spoken language: the code used everywhere (accounts, guests, calls),
// its English name and its own name for itself.
struct Language
{
    Q_GADGET
    Q_PROPERTY(QString code MEMBER code CONSTANT)
    Q_PROPERTY(QString name MEMBER name CONSTANT)
    Q_PROPERTY(QString native MEMBER native CONSTANT)

public:
    QString code;
    QString name;
    QString native;

    friend bool operator==(const Language&, const Language&) = default;
};

// One translation voice as the service names it. A voice without a gender
// is offered for either.
struct Voice
{
    Q_GADGET
    Q_PROPERTY(QString id MEMBER id CONSTANT)
    // "f", "m", or empty for a voice of neither list (for QML).
    Q_PROPERTY(QString genderRaw READ genderRaw CONSTANT)

public:
    QString id;
    std::optional<Gender> gender;

    QString genderRaw() const { return gender ? genderRawValue(*gender) : QString(); }

    friend bool operator==(const Voice&, const Voice&) = default;
};

// The fixed tables of languages and voices and the small rules built on them.
// Constant after first use; safe from any thread.
namespace Catalog {

// The twelve spoken languages, in the order of every list and menu.
const QList<Language>& languages();
// The languages offered as interface languages: the same twelve.
const QList<Language>& interfaceLanguages();
// The ten voices, in table order.
const QList<Voice>& voices();

// The language whose code equals `code` exactly (no case folding, no region
// matching); nothing for an empty or unknown code.
std::optional<Language> language(QStringView code);

// The voices offered for a gender: those of that gender plus those of
// neither, in table order; every voice when no gender is given.
QList<Voice> voiceChoices(std::optional<Gender> gender);

// "cedar" for male, "marin" otherwise.
QString defaultVoice(std::optional<Gender> gender);

// The name shown for a voice: its first character upper-cased.
QString voiceName(const QString& voiceId);

// The voice's sample recording, always under the built-in web origin (never
// the configured service address). A speaker of English hears the Russian
// sample, everyone else the English one. The voice id stays one path
// segment whatever it holds.
QUrl sampleURL(const QString& voiceId, QStringView languageCode);

// The built-in web origin of the service, a build setting.
QUrl defaultBaseURL();

} // namespace Catalog

// Wire records code a gender as its raw value; any other text fails to read.
template<> struct ApiCoder<Gender>
{
    static void decode(const QJsonValue& json, Gender& out)
    {
        if (!json.isString())
            codec::throwTypeMismatch("a string", json);
        const auto gender = genderFromRawValue(json.toString());
        if (!gender)
            throw DecodingError(QStringLiteral("Unknown gender \"%1\"").arg(json.toString()));
        out = *gender;
    }
    static QJsonValue encode(Gender value) { return genderRawValue(value); }
};

} // namespace kirun

Q_DECLARE_METATYPE(kirun::Language)
Q_DECLARE_METATYPE(kirun::Voice)
